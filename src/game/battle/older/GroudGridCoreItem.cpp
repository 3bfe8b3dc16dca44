/*
 * Shows a description box while the pointer is over a seated core. The core is looked up through
 * the linked box's seat on each hover, so the text follows the current seating.
 */
#include "game/battle/older/GroudGridCoreItem.h"

#include "engine/core/Node.h"
#include "engine/ui/WorldSprites.h"
#include "game/battle/older/GroudGridBoxItem.h"
#include "game/battle/older/OlderBoardLinks.h"
#include "game/state/records/GameCoreEffectInst.h"

namespace {
constexpr const char* kWho = "GroudGridCoreItem";
}

void GroudGridCoreItem::OnPointerEnter(const engine::PointerEvent&) {
  // GroudSortID is a core seat only on row 0; on other rows the same number is just a place in the
  // row.
  if (!GroudItem || GroudItem->GroudLineNum != 0) return;
  const CoreEffectEnum sitting = older_links::SeatedCore(GroudItem->GroudSortID, kWho);
  if (sitting == CoreEffectEnum::none) return;
  const GameCoreEffectInst* copy = older_links::FirstCopy(sitting, kWho);
  if (!copy) return;
  if (CorePopDesText) CorePopDesText->SetText(copy->EffDes());
  if (CorePopBox) CorePopBox->SetActive(true);
}

// Hides the box without looking at the seat, so it also closes when the core was removed during
// the hover.
void GroudGridCoreItem::OnPointerExit(const engine::PointerEvent&) {
  if (CorePopBox) CorePopBox->SetActive(false);
}

void GroudGridCoreItem::Bind(engine::Binder<GroudGridCoreItem>& b) {
  b.Field("GroudItem", &GroudGridCoreItem::GroudItem)
      .Field("CorePopBox", &GroudGridCoreItem::CorePopBox)
      .Field("CorePopDesText", &GroudGridCoreItem::CorePopDesText);
}
