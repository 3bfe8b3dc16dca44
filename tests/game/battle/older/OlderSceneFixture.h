#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../BattleFixture.h"
#include "engine/ui/UiTestDriver.h"
#include "game/battle/older/GroudGridBoxItem.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameCoreEffectInst.h"

// The older board's own scene loaded beside the fixture's disabled battle controller, with the four
// core seats empty and the game paused before a fight.
class OlderSceneTest : public BattleWorldTest {
 protected:
  void SetUp() override {
    BattleWorldTest::SetUp();
    world->LoadSceneNow("older_board");
    BaseData::SetGameCoreList.assign(4, CoreEffectEnum::none);
    BaseData::_TimeIsPause = true;
    BaseData::GroudState = GroudGameState::WarrEnter;
    driver = std::make_unique<engine::UiTestDriver>(*world);
  }

  GroudGridBoxItem& Box(const std::string& name) {
    engine::Node* n = world->Find("Board")->FindChild(name);
    EXPECT_NE(n, nullptr) << name;
    return *n->GetComponent<GroudGridBoxItem>();
  }

  // One owned copy of a kind, seated where told (-1: no seat).
  GameCoreEffectInst& Own(CoreEffectEnum kind, int seat = -1) {
    auto copy = BaseData::GetNewCoreInst(**BaseData::GameCoreEffectBaseDic.Find(kind), seat);
    copy->SitSeason = seat;
    BaseData::GameCoreHaveDic.Set(kind, {copy});
    if (seat >= 0) BaseData::SetGameCoreList[static_cast<std::size_t>(seat)] = kind;
    return *copy;
  }
  static int SitOf(CoreEffectEnum kind) { return BaseData::GameCoreHaveDic.at(kind).front()->SitSeason; }

  std::unique_ptr<engine::UiTestDriver> driver;
};
