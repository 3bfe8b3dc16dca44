/*
 * Forwards pointer enter and exit from a season icon to its card, which owns the hover box, so the
 * icon keeps no display state; an icon without a card does nothing.
 */
#include "game/run/older/WarriorCardSeasonItem.h"

#include "engine/ui/UiImage.h"
#include "game/run/older/WarriorCardItem.h"

void WarriorCardSeasonItem::MouseEnter() {
  if (CardItemCtl) CardItemCtl->CardSeasonMouseEnter(SeasonType);
}

void WarriorCardSeasonItem::MouseExit() {
  if (CardItemCtl) CardItemCtl->CardSeasonMouseExit();
}

void WarriorCardSeasonItem::Bind(engine::Binder<WarriorCardSeasonItem>& b) {
  using W = WarriorCardSeasonItem;
  b.Field("SeansonImage", &W::SeansonImage)
      .Field("CardItemCtl", &W::CardItemCtl)
      .Method("MouseEnter", &W::MouseEnter)
      .Method("MouseExit", &W::MouseExit);
}
