/*
 * Checks the effect values of tea shop upgrades, worked out from a catalogue row and the bought
 * level as minimum + step * level, number by number. AddUpgrade puts both into BaseData,
 * CheckGameCapableActive tells whether the upgrade is bought, and GetGameCapableActiveEffect
 * returns the values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/state/economy/EconomyWorld.h"

namespace {

using namespace economy_world;

class TeaShopValuesTest : public StateTest {};

TEST_F(TeaShopValuesTest, ValuesGrowByTheStepPerBoughtLevel) {
  struct Case {
    std::vector<int> min, up;
    int level;
    std::vector<int> values;
  };
  // Level 0 is already a purchase and gives the bare minimum. At level 3, {5, 100} with steps {2,
  // 25} becomes 5 + 2 * 3 = 11 and 100 + 25 * 3 = 175.
  const Case cases[] = {
      {{30}, {10}, 0, {30}},
      {{30}, {10}, 3, {60}},
      {{5, 100}, {2, 25}, 0, {5, 100}},
      {{5, 100}, {2, 25}, 3, {11, 175}},
      {{-10}, {-5}, 3, {-25}},
      // A shorter step list adds nothing to the values it has no step for.
      {{5, 100}, {2}, 3, {11, 100}},
      {{}, {}, 2, {}},
  };
  for (const Case& c : cases) {
    // The cases reuse one upgrade id, so the state is reset to keep an earlier row or level out of
    // the next case.
    BaseDataState::ResetToInitialValues();
    AddUpgrade(CapableItemEnum::AddDefence, c.min, c.up, c.level);
    EXPECT_TRUE(BaseData::CheckGameCapableActive(CapableItemEnum::AddDefence));
    EXPECT_EQ(BaseData::GetGameCapableActiveEffect(CapableItemEnum::AddDefence), c.values) << "level " << c.level;
  }
}

TEST_F(TeaShopValuesTest, NotBoughtOrWithoutACatalogueRowGivesNoValues) {
  // Level -1 stands for not bought, since 0 is the first bought level.
  AddUpgrade(CapableItemEnum::LifeSteal, {30}, {10}, -1);
  EXPECT_FALSE(BaseData::CheckGameCapableActive(CapableItemEnum::LifeSteal));
  EXPECT_TRUE(BaseData::GetGameCapableActiveEffect(CapableItemEnum::LifeSteal).empty());
  // Bought in an older save, but the catalogue lost the row.
  BaseData::CapableActiveDic.Set(CapableItemEnum::HealHeart, 2);
  EXPECT_TRUE(BaseData::CheckGameCapableActive(CapableItemEnum::HealHeart));
  EXPECT_TRUE(BaseData::GetGameCapableActiveEffect(CapableItemEnum::HealHeart).empty());
}

TEST_F(TeaShopValuesTest, HighLevelsSaturate) {
  // 2000000000 + 5 * 1000000000 is 7000000000, too large for an int, so the result stops at the
  // maximum.
  AddUpgrade(CapableItemEnum::UPWarrAttack, {2000000000}, {1000000000}, 5);
  EXPECT_EQ(BaseData::GetGameCapableActiveEffect(CapableItemEnum::UPWarrAttack), std::vector<int>{2147483647});
}

}  // namespace
