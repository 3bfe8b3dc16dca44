/*
 * Plays a battle with the older card box beside it, to check that a deleted supporter is left out
 * of the next fight and can be taken again later. The deletion changes the card tables and seats
 * of BaseData, and the scene fills its stage from the run's cards when the fight starts. The test
 * therefore deletes first, runs the scene up to the attack state and compares the stage with the
 * remaining cards.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/TemplateRef.h"
#include "game/battle/BattleSceneFixture.h"
#include "game/run/older/CardBoxControll.h"
#include "game/state/records/WarriorInstInfo.h"

namespace {

using S = GroudGameState;

std::vector<std::string> CardsOnStage() {
  std::vector<std::string> ids;
  // The stage is keyed by instance, so the card id comes from BaseModelID. Sorting makes the
  // comparison independent of stage order, and a warrior standing there twice would still show as
  // a duplicate.
  for (const auto& [id, warrior] : BaseData::WarrInstInfoDic) {
    (void)id;
    if (warrior) ids.push_back(warrior->BaseModelID);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

// The shipped battle scene with the box built from its template beside it: a supporting warrior
// deleted between fights neither stops the next fight nor stays out of a later take.
TEST_F(BattleSceneTest, AFightAfterADeletionStartsAndTheDeletedWarriorCanJoinAgain) {
  StartBattle();
  std::vector<std::string> helpers;
  for (const auto& [id, card] : BaseData::WarrModelBaseDic)
    if (card->RoleType == WarrRoleEnum::helper && helpers.size() < 2) helpers.push_back(id);
  ASSERT_EQ(helpers.size(), 2u);
  PrepareRun("ZHA0001-B", helpers);
  ASSERT_EQ(BaseData::GameHelperWarrInfo1->uniqueID, helpers[0]);

  engine::Node* node = engine::TemplateRef{"Prefabs/run/older/CardBox"}.Instantiate(nullptr, "CardBox");
  ASSERT_NE(node, nullptr);
  auto* box = node->GetComponent<CardBoxControll>();
  box->GroudCtl = dynamic_cast<BallGroudModeControll*>(ctl);
  box->InItCardList();
  box->DelWarrCard(helpers[0]);
  box->SureDelCard();
  ASSERT_FALSE(BaseData::WarrHaveCardDic.contains(helpers[0]));
  EXPECT_EQ(BaseData::GameHelperWarrInfo1, nullptr);

  CloseGuide();
  ASSERT_TRUE(RunUntil([] { return BaseData::GroudState == S::WarriorDoAttack; }, 60 * 10));
  std::vector<std::string> expected{"ZHA0001-B", helpers[1]};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(CardsOnStage(), expected);
  EXPECT_EQ(log.Count("is not owned"), 0);

  // CardInBox needs the card on offer, so it is put there by hand, as a clone that leaves the
  // table row untouched.
  BaseData::WarrTmpCardBaseDic.Set(helpers[0], BaseData::WarrModelBaseDic.at(helpers[0])->Clone());
  ctl->CardInBox(helpers[0]);
  EXPECT_TRUE(BaseData::WarrHaveCardDic.contains(helpers[0]));
  EXPECT_TRUE(BaseData::WarrCardBaseDic.contains(helpers[0]));
  EXPECT_TRUE(BaseData::CheckWarrInPos(helpers[0]));
}

}  // namespace
