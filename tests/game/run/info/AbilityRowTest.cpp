/*
 * Builds an ability row from bare nodes and checks how SetInfo fills it: the item's rarity picks
 * one of five backgrounds, the name is copied, and the stack count appears as text from two
 * upwards. The same row serves all cases, so each call must also undo what the one before it
 * showed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/UiText.h"
#include "game/run/RegisterRunTypes.h"
#include "game/run/info/NextMonAlilityItem.h"
#include "game/state/records/MonsterAbilityItem.h"

namespace {

// An ability row with its five rarity backgrounds, filled for a rarity and a stack count.
TEST(NextMonAlilityItem, ShowsTheBackgroundOfItsRarityAndTheStacksAboveOne) {
  engine::RegisterUiTypes();
  RegisterRunTypes();
  engine::World world;
  auto* row = world.CreateNode("Row")->AddComponent<NextMonAlilityItem>();
  // Index i is the background of rarity i + 1, so rarity 3 shows BG2.
  for (int i = 0; i < 5; ++i) row->AbilityBGList.push_back(world.CreateNode("BG" + std::to_string(i), &row->GetNode()));
  row->CardSkillText = world.CreateNode("Name", &row->GetNode())->AddComponent<engine::UiText>();
  row->NumText = world.CreateNode("Num", &row->GetNode())->AddComponent<engine::UiText>();

  struct Case {
    int rare;
    int stacks;
    int shownBackground;  // -1: none
    std::string count;
  };
  // Rarity 0 would read before the list, rarity 6 past it: neither shows a background.
  for (const Case& c :
       {Case{1, 1, 0, ""}, Case{3, 2, 2, "x2"}, Case{5, 4, 4, "x4"}, Case{0, 1, -1, ""}, Case{6, 3, -1, "x3"}}) {
    SCOPED_TRACE(c.rare);
    auto item = std::make_shared<MonsterAbilityItem>();
    item->AbilityName = "name";
    item->AbilityBaseRare = c.rare;
    // After rarity 5 the row gets rarity 0, so the fifth background must be switched off without
    // another taking its place.
    row->SetInfo(item, c.stacks);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(row->AbilityBGList[static_cast<std::size_t>(i)]->ActiveSelf(), i == c.shownBackground) << i;
    // A single stack leaves the text empty instead of "x1".
    EXPECT_EQ(row->NumText->text, c.count);
    EXPECT_EQ(row->CardSkillText->text, "name");
  }
}

}  // namespace
