#include "Kits.h"

#include <cstddef>
#include <map>

namespace {

using C = CoreEffectEnum;

// Cores in the order a player would take them when offered; a sensible player takes common
// attack, heart and speed cores, a strong run lands the rare ones.
const std::vector<C> kSensibleCores = {C::UPAttackNumLevel2, C::UPCoreHP2,         C::UPAttackSpeedLevel2,
                                       C::UPBigAttack2,      C::UpDefnce1,         C::RecoverEffectUP,
                                       C::UPAttackNumLevel1, C::UPCoreHP1,         C::DodgeUP1,
                                       C::UPCriticalDamage1, C::UPBigAttack1,      C::AddWarriorLuckNum,
                                       C::StartUPAttack,     C::UPAttackSpeedLevel1, C::TurnEndUPHP};
const std::vector<C> kStrongCores = {C::UPAttackNumLevel4, C::UPCoreHP3,         C::UPAttackSpeedLevel3,
                                     C::UPBigAttack4,      C::UPAttackNumLevel3, C::UpDefnce2,
                                     C::UPBigAttack3,      C::UPCriticalDamage2, C::UPCoreHP2,
                                     C::DodgeUP2,          C::UPAttackSpeedLevel2, C::UPAttackNumLevel2,
                                     C::RecoverEffectUP2,  C::UPBigAttack2,      C::AddWarriorLuckNum2,
                                     C::UPCoreHP1,         C::UPAttackNumLevel1, C::UPBigAttack1,
                                     C::RecoverEffectUP,   C::UpDefnce1};

// Supporting cards of each lead's opera, in the order they join: one that makes the monster take
// more, one that heals the heart, one that weakens the monster.
struct Support {
  std::vector<std::string> ids;
};
const std::map<std::string, Support> kSupport = {
    {"NE0001-N", {{"NE0008-T", "NE0003-H", "NE0006-T"}}},
    {"ZHA0001-B", {{"ZHA0009-H", "ZHA0002-H", "ZHA0005-H"}}},
    {"BAI0003-B", {{"BAI0009-H", "BAI0002-H", "BAI0008-T"}}},
    {"LIAN0001-D", {{"LIAN0005-H", "LIAN0007-H", "LIAN0004-H"}}},
};

bool IsTanker(const std::string& id) { return !id.empty() && id.back() == 'T'; }

// Rewards of the wins before this fight: with w wins, w mod 4 = 1 and 0 give a core choice, 3 the
// core shop, 2 a new warrior (the 14th win a skill upgrade instead), 0 a skill upgrade.
struct Rewards {
  int coreChoices = 0, shops = 0, newWarriors = 0, skillUps = 0;
};

Rewards RewardsBefore(int place) {
  Rewards r;
  for (int w = 1; w <= place; ++w) {
    switch (w % 4) {
      case 1: ++r.coreChoices; break;
      case 2: (w == 14 ? r.skillUps : r.newWarriors)++; break;
      case 3: ++r.shops; break;
      default: ++r.coreChoices, ++r.skillUps; break;
    }
  }
  return r;
}

}  // namespace

const char* KitName(KitKind kind) {
  switch (kind) {
    case KitKind::Bare: return "bare";
    case KitKind::Sensible: return "sensible";
    case KitKind::Strong: return "strong";
  }
  return "?";
}

Kit KitFor(KitKind kind, const std::string& leadId, int place) {
  Kit kit;
  if (kind == KitKind::Bare) return kit;
  const Rewards r = RewardsBefore(place);
  // The run-start core, one per core choice, and what the shop's tickets buy (about one core per
  // visit; a strong run re-rolls into two).
  const int perShop = kind == KitKind::Strong ? 2 : 1;
  const std::size_t cores = static_cast<std::size_t>(1 + r.coreChoices + perShop * r.shops);
  const auto& order = kind == KitKind::Strong ? kStrongCores : kSensibleCores;
  for (std::size_t i = 0; i < cores && i < order.size(); ++i) kit.cores.push_back(order[i]);
  const auto support = kSupport.find(leadId);
  if (support != kSupport.end()) {
    for (int i = 0; i < r.newWarriors && i < static_cast<int>(support->second.ids.size()); ++i) {
      const std::string& id = support->second.ids[static_cast<std::size_t>(i)];
      (IsTanker(id) ? kit.tankers : kit.helpers).push_back(id);
    }
  }
  kit.leadSkillLevels = r.skillUps;
  return kit;
}
