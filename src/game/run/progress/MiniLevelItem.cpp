/*
 * Draws one level mark by comparing its number with the count of won fights and switching on the
 * matching image.
 */
#include "game/run/progress/MiniLevelItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

#include <cstddef>

#include "engine/core/Node.h"
#include "engine/ui/UiText.h"
#include "game/state/BaseData.h"

namespace {

void Show(const engine::Handle<engine::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

// An index past the end of the list shows nothing, so a short list is allowed.
void ShowImage(const std::vector<engine::Handle<engine::Node>>& images, std::size_t index) {
  if (index < images.size()) Show(images[index], true);
}

}  // namespace

void MiniLevelItem::InitLevelItem(int level) {
  const int won = BaseData::MonsterKillNum;
  // Everything is reset first because the same item can be set up again with another result.
  Show(LevelDoneImage, false);
  if (LevelNumText) LevelNumText->SetColor({1, 1, 1, 1});
  for (const auto& image : LevelImageList) Show(image, false);
  // With 3 fights won, levels 0 to 2 are done, 3 is current and 4 onwards are still to come.
  if (level < won) {
    ShowImage(LevelImageList, 0);
    Show(LevelDoneImage, true);
  } else if (level == won) {
    ShowImage(LevelImageList, 1);
  } else {
    if (LevelNumText) LevelNumText->SetColor({0, 0, 0, 1});
    ShowImage(LevelImageList, 2);
  }
}

void MiniLevelItem::Bind(engine::Binder<MiniLevelItem>& b) {
  b.Field("LevelImageList", &MiniLevelItem::LevelImageList)
      .Field("LevelDoneImage", &MiniLevelItem::LevelDoneImage)
      .Field("LevelNumText", &MiniLevelItem::LevelNumText)
      .Method("InitLevelItem", &MiniLevelItem::InitLevelItem);
}
