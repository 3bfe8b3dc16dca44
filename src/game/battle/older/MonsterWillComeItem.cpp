/*
 * Fills the card of a coming monster: name, attack, health and attack time from MonInfo, and a row
 * of ability icons from the monster now on the stage. InitMon can be run again, as it clears the
 * old icons before it makes new ones. Each icon is created from a template and then fills itself
 * in through AbilityIconItem::InitData.
 */
#include "game/battle/older/MonsterWillComeItem.h"

#include <cstdint>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/UiText.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/hud/HudText.h"
#include "game/battle/older/AbilityIconItem.h"
#include "game/state/records/MonsterBaseInfo.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/rules/MonsterRules.h"

namespace {

// Hundredths of a second written exactly, shortest form: 250 -> "2.5", 5 -> "0.05", 100 -> "1".
// (A float product would show 5 x 0.01 as 0.049999997.)
std::string Hundredths(int n) {
  // Widened first, because negating the lowest int would overflow.
  const std::int64_t v = n;
  const std::int64_t a = v < 0 ? -v : v;
  // The sign is written separately, since the whole part can be 0: -5 gives "-0.05".
  std::string text = (v < 0 ? "-" : "") + std::to_string(a / 100);
  const int frac = static_cast<int>(a % 100);
  if (frac == 0) return text;
  // A trailing zero is dropped: 250 leaves 50, written as 5, for "2.5".
  if (frac % 10 == 0) return text + "." + std::to_string(frac / 10);
  // A single digit needs the zero in front: 5 gives "0.05", while 125 gives "1.25".
  return text + (frac < 10 ? ".0" : ".") + std::to_string(frac);
}

}  // namespace

void MonsterWillComeItem::InitMon() {
  // Without a row the card keeps its former texts and icons.
  if (!MonInfo) return;
  hud_text::Set(MonNameText, MonInfo->MonsterName);
  hud_text::Set(AtteText, std::to_string(MonInfo->CalAttack()));
  hud_text::Set(HPText, std::to_string(MonInfo->CalMonBaseHP()));
  hud_text::Set(AttackWillTimeText, Hundredths(MonInfo->MonsterAttackTime) + "秒");
  // Cleared before the stage is asked, so the row is left empty when no monster stands there.
  if (GoodBuffListTran) GoodBuffListTran->DestroyChildren();
  // The icons follow the monster that fights now, not the row on the card.
  const MonsterInstInfo* standing = StageMonster::Record();
  if (!standing) return;
  if (!GoodBuffListTran) {
    engine::Log::Warningf("MonsterWillComeItem '{}': no GoodBuffListTran; no ability icons", GetNode().Path());
    return;
  }
  for (const MonsterAbilityEntry& entry : standing->AbilityList) {
    engine::Node* node = GoodBuffItemPre.Instantiate(GoodBuffListTran.Get(), EnumToString(entry.ability));
    if (!node) continue;
    AbilityIconItem* icon = node->GetComponent<AbilityIconItem>();
    if (!icon) {
      engine::Log::Errorf("MonsterWillComeItem: the template \"{}\" has no AbilityIconItem", GoodBuffItemPre.path);
      // A node without the component could not be filled in, so it is removed from the list and
      // the next ability is tried.
      GetWorld().Destroy(node);
      continue;
    }
    icon->InitData(entry.ability);
  }
}

void MonsterWillComeItem::Bind(engine::Binder<MonsterWillComeItem>& b) {
  using M = MonsterWillComeItem;
  b.Field("Skele", &M::Skele)
      .Field("MonNameText", &M::MonNameText)
      .Field("AtteText", &M::AtteText)
      .Field("HPText", &M::HPText)
      .Field("AttackWillTimeText", &M::AttackWillTimeText)
      .Field("SkillTran", &M::SkillTran)
      .Field("SkeletonTran", &M::SkeletonTran)
      .Field("SkillPre", &M::SkillPre)
      .Field("GroudCtl", &M::GroudCtl)
      .Field("SeasonTextList", &M::SeasonTextList)
      .Field("GoodBuffItemPre", &M::GoodBuffItemPre)
      .Field("GoodBuffListTran", &M::GoodBuffListTran)
      .Method("InitMon", &M::InitMon);
}
