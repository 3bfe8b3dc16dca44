#include "game/state/rules/GameUtilRules.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Random.h"
#include "game/state/BaseData.h"
#include "game/state/ExactNumbers.h"

int GameUtilRules::WarriorGetRandomNum() {
  std::int64_t r = engine::Random::Range(0, 100);
  r -= BaseData::WarrCoreTerm(CoreEffectEnum::AddWarriorLuckNum);
  r -= BaseData::WarrCoreTerm(CoreEffectEnum::AddWarriorLuckNum2);
  r -= BaseData::WarrTeaTerm(CapableItemEnum::AddWarriorLuckNum);
  r += BaseData::GetMonsterAbilityTerm(MonsterAbilityEnum::DownWarrLuckNum);
  r += BaseData::GetMonsterAbilityTerm(MonsterAbilityEnum::DownWarrLuckNum2);
  return exact::ClampToInt(r);
}

int GameUtilRules::MonsterGetRandomNum() { return engine::Random::Range(0, 100); }

int GameUtilRules::CalculateAttackInterval(int baseInterval, int percent) {
  // Seconds, to 4 decimals, halves to even (nearbyint follows the default round-to-nearest mode).
  double seconds = std::nearbyint(baseInterval * 0.01 * 10000.0) / 10000.0;
  double p = percent;
  double factor = p >= 0 ? std::exp(-0.00693 * p) : 1.0 + std::fabs(p) / 100.0;
  double t = seconds * factor;
  if (t > 20.0) t = 20.0;
  if (t < 0.5) t = 0.5;
  // 0.57 s is 56.999... ticks in binary; the tolerance takes back only that representation error
  // (far below a tick) before truncating, so exact intervals keep their last tick.
  return static_cast<int>(std::trunc(t * 100.0 + 1e-9));
}
