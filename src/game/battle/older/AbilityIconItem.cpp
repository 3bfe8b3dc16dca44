/*
 * Looks up one monster ability in the shared ability table and writes its texts into the icon's
 * labels. The hover box's text is filled in here in advance, so the mouse handlers only switch the
 * box on and off.
 */
#include "game/battle/older/AbilityIconItem.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/UiText.h"
#include "game/battle/hud/HudText.h"
#include "game/state/BaseData.h"
#include "game/state/records/MonsterAbilityItem.h"

void AbilityIconItem::InitData(MonsterAbilityEnum abil) {
  AbilityItem = abil;
  const auto* row = BaseData::MonsterAbilityDic.Find(abil);
  // The lookup gives a pointer to the stored entry, which can itself be null, so both levels are
  // tested before the labels are touched.
  if (!row || !*row) {
    engine::Log::Warningf("AbilityIconItem: ability {} is not in the ability table; icon left blank",
                          EnumToString(abil));
    return;
  }
  hud_text::Set(MinNameText, (*row)->AbilityName);
  hud_text::Set(NameText, (*row)->AbilityName);
  hud_text::Set(DesText, (*row)->EffDes());
}

void AbilityIconItem::AbilityMouseEnter() {
  if (PopBox) PopBox->SetActive(true);
}

void AbilityIconItem::AbilityMouseExit() {
  if (PopBox) PopBox->SetActive(false);
}

void AbilityIconItem::Bind(engine::Binder<AbilityIconItem>& b) {
  b.Field("MinNameText", &AbilityIconItem::MinNameText)
      .Field("NameText", &AbilityIconItem::NameText)
      .Field("DesText", &AbilityIconItem::DesText)
      .Field("PopBox", &AbilityIconItem::PopBox)
      .Method("AbilityMouseEnter", &AbilityIconItem::AbilityMouseEnter)
      .Method("AbilityMouseExit", &AbilityIconItem::AbilityMouseExit);
}
