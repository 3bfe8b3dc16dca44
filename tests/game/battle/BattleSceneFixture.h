/*
 * Prepares each test's registered types, asset mount and world, then lets the test load the battle
 * scene and step it. SetUp stops before the scene is loaded, so StartBattle comes first: it fills
 * ctl, which PrepareRun uses, and loads the pages CloseGuide looks up. RunUntil then advances the
 * frames and notes the state after each one, so a test can check the path as well as the end.
 * BaseData is static and outlives a test, which is why it is reset at both ends.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../engine/io/TempDir.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/FileSystem.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/view/ViewTypes.h"
#include "game/battle/RegisterBattleTypes.h"
#include "game/battle/actors/MainTheaterControll.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/BallGroudBaseView.h"
#include "game/data/GameUtilTools.h"
#include "game/data/LanguageWidgetTypes.h"
#include "game/display/BGMManager.h"
#include "game/display/GUIManager.h"
#include "game/display/GameUIController.h"
#include "game/display/ViewRoutingTypes.h"
#include "game/run/RegisterRunTypes.h"
#include "game/state/BaseData.h"
#include "game/state/GameTimeController.h"
#include "game/state/records/WarrBaseInfo.h"

// The shipped battle scene, headless: the packaged assets and a temporary player folder mounted, the
// null audio device, a seeded generator and fixed 1/60 s frames.
class BattleSceneTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  void SetUp() override {
    BaseDataState::ResetToInitialValues();
    _GameUtilTools::ClearLoadErrors();
    // A fixed seed makes the random draws repeat from run to run.
    engine::Random::Seed(20261226);
    engine::RegisterUiTypes();
    engine::RegisterAnimTypes();
    engine::RegisterViewTypes();
    engine::RegisterAudioTypes();
    GameTimeController::RegisterType();
    RegisterLanguageWidgetTypes();
    RegisterViewRoutingTypes();
    RegisterBGMManagerType();
    RegisterBattleTypes();
    RegisterRunTypes();
    const auto assets = std::filesystem::path(OPERA_SOURCE_DIR) / "assets";
    // A file a test writes to the player folder is read in place of the shipped one at the same
    // relative path.
    fs = engine::FileSystem::Mount({assets, user.path()});
    // If this fails, gtest skips the test body, so no test runs without a mount.
    ASSERT_TRUE(fs);
    device = std::make_unique<engine::NullAudioDevice>();
    world = std::make_unique<engine::World>();
    world->SetAssetRoot(assets.string());
    world->SetBuildScenes({"startRoud", "battle"});
  }

  void TearDown() override {
    // The world goes before the device and the mount it ran on. The reset of BaseData comes last,
    // so it also wipes whatever the teardown of the nodes wrote there.
    world.reset();
    device.reset();
    fs.reset();
    BaseDataState::ResetToInitialValues();
  }

  // Loads the battle scene and runs its first frame (the battle start).
  void StartBattle() {
    world->LoadSceneNow("battle");
    world->Step(kDt);
    ctl = world->Find("MainControll")->GetComponent<BallGroudBaseControll>();
    ASSERT_NE(ctl, nullptr);
  }

  // What the run-start page would do: a lead and its first warriors, then the guide's close.
  void PrepareRun(const std::string& lead, const std::vector<std::string>& helpers = {}) {
    for (const std::string& id : std::vector<std::string>{lead}) {
      ASSERT_TRUE(BaseData::WarrModelBaseDic.contains(id)) << id;
      // CardInBox looks the id up in the card lists, so a copy is put in the temporary list first.
      // Being a clone, it leaves the table's own row unchanged by the run.
      BaseData::WarrTmpCardBaseDic.Set(id, BaseData::WarrModelBaseDic.at(id)->Clone());
      ctl->CardInBox(id);
      BaseData::GameDpsWarrInfo = BaseData::WarrCardBaseDic.at(id);
    }
    for (const std::string& id : helpers) {
      BaseData::WarrTmpCardBaseDic.Set(id, BaseData::WarrModelBaseDic.at(id)->Clone());
      ctl->CardInBox(id);
    }
    BaseData::NowGameBaseOpear = BaseData::GameDpsWarrInfo->WarrOpearName;
    if (ctl->GameUICtl)
      ctl->GameUICtl->HideUIPage(GUIManager::ViewCategory::GamePlay, GUIManager::VieName::FirstWarrChooseView);
  }

  void CloseGuide() {
    auto* guide = world->Find("Pages")->FindChild("GuideView")->GetComponent<GuideControll>();
    ASSERT_NE(guide, nullptr);
    guide->ExitGuide();
  }

  // Steps until pred holds, at most maxFrames; false when it never did.
  bool RunUntil(const std::function<bool()>& pred, int maxFrames) {
    // The condition is tested before each step, so one that already holds costs no frame and
    // records no state. The test after the loop covers the last step.
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      world->Step(kDt);
      states.push_back(BaseData::GroudState);
    }
    return pred();
  }

  bool ViewVisible(GUIManager::VieName name) const {
    auto* gui = world->Find("MainControll")->GetComponent<GUIManager>();
    return gui && gui->IsViewVisiblePage(GUIManager::ViewCategory::GamePlay, name);
  }

  TempDir user;
  std::unique_ptr<engine::FileSystem> fs;
  std::unique_ptr<engine::NullAudioDevice> device;
  std::unique_ptr<engine::World> world;
  // Captures from the fixture's construction on, so counts include what SetUp and the battle start
  // logged.
  engine::LogCapture log;
  // Owned by the world; null until StartBattle.
  BallGroudBaseControll* ctl = nullptr;
  std::vector<GroudGameState> states;
};
