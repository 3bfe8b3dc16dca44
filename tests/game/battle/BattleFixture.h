#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/RegisterAnimTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/RegisterUiTypes.h"
#include "game/battle/RegisterBattleTypes.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/BallGroudBaseView.h"
#include "game/data/DataFixture.h"
#include "game/data/GameUtilTools.h"
#include "game/data/LanguageWidgetTypes.h"
#include "game/state/BaseData.h"
#include "game/state/GameTimeController.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/records/WarrBaseInfo.h"

// A battle world built by hand over the shipped tables: a game clock, a disabled battle controller
// on "MainControll" with its view (their own flow never runs), and a monster record standing on the
// stage through the rules' hooks. Hits handed to the monster are written down.
class BattleWorldTest : public DataTest {
 public:
  struct Hit {
    std::string warrID;
    int num;
    int hurtType;
    DamageTypeEnum type;
  };

  BattleWorldTest() : DataTest(ShippedAssets()) {}

  void SetUp() override {
    DataTest::SetUp();
    engine::RegisterUiTypes();
    engine::RegisterAnimTypes();
    GameTimeController::RegisterType();
    RegisterLanguageWidgetTypes();
    RegisterBattleTypes();
    BaseData::InItData();
    world = std::make_unique<engine::World>();
    world->SetAssetRoot(ShippedAssets().string());
    clock = world->CreateNode("GameTime")->AddComponent<GameTimeController>();
    engine::Node* main = world->CreateNode("MainControll");
    controller = main->AddComponent<BallGroudModeControll>();
    controller->SetEnabled(false);
    view = world->CreateNode("GroudView")->AddComponent<BallGroudBaseView>();
    view->SetEnabled(false);
    controller->GroudView = view;
    view->GroudCtl = controller;
    // A scene loaded by a test joins them rather than replacing them.
    world->KeepOnSceneLoad(main);
    world->KeepOnSceneLoad(&view->GetNode());
    StageMonster::SetRecordReader([this](const StageMonster::Object&) { return monster.get(); });
    StageMonster::SetHurtHandler(
        [this](const StageMonster::Object&, const std::string& id, int num, int hurtType, DamageTypeEnum type) {
          hits.push_back({id, num, hurtType, type});
        });
  }

  void TearDown() override {
    world.reset();
    StageMonster::ClearHooks();
    DataTest::TearDown();
  }

  // A card of the table as the run holds it, seated in the lead slot.
  std::shared_ptr<WarrBaseInfo> SeatLead(const std::string& id) {
    auto card = _GameUtilTools::DeepCopy(*BaseData::WarrModelBaseDic.at(id));
    BaseData::WarrCardBaseDic.Set(id, card);
    BaseData::GameDpsWarrInfo = card;
    return card;
  }

  // The first monster of the table standing on the stage (as a record only).
  MonsterInstInfo& StandMonster() {
    monster = std::make_shared<MonsterInstInfo>();
    monster->InitMons(*BaseData::MonerDic.First()->second, 0);
    BaseData::MonsterObjectDic.Set("Mons2000", StageMonster::Object());
    return *monster;
  }
  void MonsterLeaves() {
    BaseData::MonsterObjectDic.Clear();
    monster.reset();
  }

  engine::Node* Anchor(const std::string& name, engine::Vec3 at) {
    engine::Node* n = world->CreateNode(name);
    n->SetWorldPosition(at);
    return n;
  }

  void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) world->Step(dt);
  }

  std::unique_ptr<engine::World> world;
  GameTimeController* clock = nullptr;
  BallGroudModeControll* controller = nullptr;
  BallGroudBaseView* view = nullptr;
  std::shared_ptr<MonsterInstInfo> monster;
  std::vector<Hit> hits;
};
