/*
 * Writes one damage row: the amount comes from the caller, while the percentage and bar length are
 * worked out from the whole tally of that side.
 */
#include "game/run/winlose/DamageInfoItem.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/hud/HudText.h"
#include "game/data/EnumExtensions.h"
#include "game/run/choices/DamageShares.h"
#include "game/state/BaseData.h"

void DamageInfoItem::InitDamageInfoItem(DamageTypeEnum damageType, int damage, int persontype) {
  if (persontype != 1 && persontype != 2) return;
  const DamageTally& tally = persontype == 1 ? BaseData::WarrThisTurnDamageDic : BaseData::MonsterThisTurnDamageDic;
  // Stands in when the kind is missing from the tally's shares, so the row then reads 0% with an
  // empty bar. Otherwise a damage of 30 with a share of 25 percent ends in "30 25%".
  run_choices::DamageShare share{damageType, damage, 0, 0.0f};
  for (const auto& s : run_choices::DamageShares(tally))
    if (s.type == damageType) share = s;
  hud_text::Set(DamageText, EnumExtensions::ToChinese(damageType) + " " + std::to_string(damage) + " " +
                                std::to_string(share.percent) + "%");
  if (DamageFillIcon) DamageFillIcon->fillAmount = share.fill;
}

void DamageInfoItem::Bind(engine::Binder<DamageInfoItem>& b) {
  b.Field("DamageText", &DamageInfoItem::DamageText).Field("DamageFillIcon", &DamageInfoItem::DamageFillIcon);
}
