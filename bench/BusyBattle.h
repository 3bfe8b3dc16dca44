#pragma once
// A busy fight in the shipped battle scene, headless: the lead and three helpers seated, ten chorus
// members, about 200 flying characters kept in the air, the audience.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/FileSystem.h"
#include "engine/render/TextureLibrary.h"
#include "game/battle/actors/MainTheaterControll.h"
#include "game/battle/actors/MonsterGroudControll.h"
#include "game/battle/actors/WarriorGroudControll.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/BallGroudBaseView.h"
#include "game/data/GameUtilTools.h"
#include "game/display/GUIManager.h"
#include "game/display/GameUIController.h"
#include "game/state/BaseData.h"
#include "game/state/GameTimeController.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/title/GameShell.h"
#include "game/title/RegisterGameTypes.h"

namespace busybattle {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kFlying = 200;

class BusyFight {
 public:
  // With a texture library, the game's sprites and skeletons load through it, to be drawn.
  explicit BusyFight(engine::TextureLibrary* textures = nullptr) {
    engine::Log::InitForTests();
    // The program's own list, so the bench loads the scene as the game does.
    RegisterGameTypes();
    engine::Random::Seed(7);
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-battle-XXXXXX").string();
    user_ = mkdtemp(pattern.data());
    const auto assets = std::filesystem::path(OPERA_SOURCE_DIR) / "assets";
    std::vector<std::filesystem::path> generated;
    if (std::filesystem::is_directory(OPERA_GENERATED_ASSETS_DIR)) generated.push_back(OPERA_GENERATED_ASSETS_DIR);
    fs_ = engine::FileSystem::Mount({assets, user_, generated});
    if (textures) ConnectGameResources(*textures);
    world_ = std::make_unique<engine::World>();
    world_->SetAssetRoot(assets.string());
    world_->LoadSceneNow("battle");
    world_->Step(kDt);
    ctl_ = world_->Find("MainControll")->GetComponent<BallGroudBaseControll>();
    Own("ZHA0001-B");
    BaseData::GameDpsWarrInfo = BaseData::WarrCardBaseDic.at("ZHA0001-B");
    BaseData::NowGameBaseOpear = BaseData::GameDpsWarrInfo->WarrOpearName;
    // The run-start page has chosen the lead and closes, as it does in a run.
    if (ctl_->GameUICtl)
      ctl_->GameUICtl->HideUIPage(GUIManager::ViewCategory::GamePlay, GUIManager::VieName::FirstWarrChooseView);
    int helpers = 0;
    for (const auto& [id, card] : BaseData::WarrModelBaseDic)
      if (card->RoleType == WarrRoleEnum::helper && helpers < 3) {
        Own(id);
        ++helpers;
      }
    BaseData::MidHeartMaxNum = 1 << 28;
    ctl_->TurnStartFn();
    for (int i = 0; i < 600 && BaseData::GroudState != GroudGameState::WarriorDoAttack; ++i) world_->Step(kDt);
    mon_ = BaseData::MonsterObjectDic.First()->second.Get();
    mon_->MonInfo->MonTotalHP = mon_->MonInfo->MonNowHP = 1 << 30;
    BaseData::MidHeartNowNum = BaseData::MidHeartTotalMaxNum();
    MainTheaterControll& stage = *ctl_->GroudView->MainTheaterCtl;
    while (BaseData::ChorusPreDic.size() < 10) stage.ChorusOneIn(0);
    for (int i = 0; i < 12; ++i) ctl_->ShowSeePerson(i % 2 == 0);
  }
  ~BusyFight() {
    world_.reset();
    DisconnectGameResources();
    fs_.reset();
    std::error_code ec;
    std::filesystem::remove_all(user_, ec);
  }

  // Keeps about 200 characters in the air, half of each side, and the audience standing.
  void TopUp() {
    const BallGroudBaseView& view = *ctl_->GroudView;
    WarriorGroudControll* lead = BaseData::GameDpsWarrInst.Get();
    while (view.FlyAttackParent->ChildCount() < kFlying / 2 && lead) lead->WarrSingerAttack();
    while (view.FlyMonAttackParent->ChildCount() < kFlying / 2) mon_->MonSingerAttack();
    while (ctl_->SeePersonTalkItemList.size() < 12) ctl_->ShowSeePerson(true);
    BaseData::MidHeartNowNum = BaseData::MidHeartTotalMaxNum();
    mon_->MonInfo->MonNowHP = 1 << 30;
    // The chorus may have been knocked back by the hits.
    MainTheaterControll& stage = *ctl_->GroudView->MainTheaterCtl;
    while (BaseData::ChorusPreDic.size() < 10) stage.ChorusOneIn(0);
  }

  // Every object of the busy stage, for the bare loop.
  std::vector<engine::Node*> Objects() const {
    const BallGroudBaseView& view = *ctl_->GroudView;
    std::vector<engine::Node*> out;
    for (engine::Node* parent : {view.FlyAttackParent.Get(), view.FlyMonAttackParent.Get(), view.SeePersonParent.Get(),
                                 view.MainTheaterCtl->ChorusParentTran.Get(), view.WarrTran.Get()})
      for (engine::Node* n : parent->Children()) out.push_back(n);
    for (const auto& seat : {view.MainTheaterCtl->DpsTran, view.MainTheaterCtl->Helper1Tran,
                             view.MainTheaterCtl->Helper2Tran, view.MainTheaterCtl->Helper3Tran})
      for (engine::Node* n : seat->Children()) out.push_back(n);
    out.push_back(&mon_->GetNode());
    return out;
  }

  engine::World& World() { return *world_; }
  const engine::FileSystem& Files() const { return *fs_; }
  bool Fighting() const { return BaseData::GroudState == GroudGameState::WarriorDoAttack && !ctl_->IsGameOVer; }

 private:
  void Own(const std::string& id) {
    BaseData::WarrTmpCardBaseDic.Set(id, BaseData::WarrModelBaseDic.at(id)->Clone());
    ctl_->CardInBox(id);
  }

  std::filesystem::path user_;
  std::unique_ptr<engine::FileSystem> fs_;
  engine::NullAudioDevice device_;
  std::unique_ptr<engine::World> world_;
  BallGroudBaseControll* ctl_ = nullptr;
  MonsterGroudControll* mon_ = nullptr;
};

}  // namespace busybattle
