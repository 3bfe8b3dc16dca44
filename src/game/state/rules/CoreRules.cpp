#include "game/state/rules/CoreRules.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/state/BaseData.h"
#include "game/state/GameTimeController.h"
#include "game/state/rules/GameUtilRules.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameCoreEffectInst.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/state/records/WarriorInstInfo.h"

namespace {

using Wide = __int128;

int Entry(const std::vector<int>& numbers, std::size_t i) { return i < numbers.size() ? numbers[i] : 0; }

int ToInt(std::int64_t value) { return BaseData::WarrClampToInt(value); }

const std::vector<std::shared_ptr<GameCoreEffectInst>>* OwnedCopies(CoreEffectEnum eff) {
  const auto* copies = BaseData::GameCoreHaveDic.Find(eff);
  if (!copies || copies->empty() || !copies->front()) return nullptr;
  return copies;
}

Wide Abs(Wide v) { return v < 0 ? -v : v; }

Wide Gcd(Wide a, Wide b) {
  a = Abs(a);
  b = Abs(b);
  while (b != 0) {
    Wide t = a % b;
    a = b;
    b = t;
  }
  return a;
}

// floor(p / q) for q > 0.
Wide FloorDiv(Wide p, Wide q) {
  Wide d = p / q;
  if (p % q != 0 && p < 0) --d;
  return d;
}

// p / q rounded to an integer, halves to even; q > 0.
Wide RoundHalfEven(Wide p, Wide q) {
  Wide f = FloorDiv(p, q);
  Wide r2 = (p - f * q) * 2;
  if (r2 > q || (r2 == q && f % 2 != 0)) ++f;
  return f;
}

// A product of percent factors (1 + p/100), kept as an exact fraction. Read in single precision the
// product gains or loses a hundredth in everyday cases and even depends on the order the cores were
// taken; the exact value does neither. Absurd data that would overflow falls back to long double.
class PercentProduct {
 public:
  void Times(int percent) {
    const Wide a = Wide{100} + percent;
    approx_ *= static_cast<long double>(a) / 100.0L;
    if (!exact_) return;
    Wide num = 0;
    Wide den = 0;
    if (__builtin_mul_overflow(num_, a, &num) || __builtin_mul_overflow(den_, Wide{100}, &den)) {
      exact_ = false;
      return;
    }
    Wide g = Gcd(num, den);
    if (g > 1) {
      num /= g;
      den /= g;
    }
    num_ = num;
    den_ = den;
  }

  float ToFloat() const {
    if (!exact_) return static_cast<float>(approx_);
    if (den_ == 1) return static_cast<float>(num_);
    return static_cast<float>(static_cast<long double>(num_) / static_cast<long double>(den_));
  }

  // (additive hundredths / 100 + this) in hundredths, rounded once, halves to even.
  std::int64_t HundredthsWith(std::int64_t additiveHundredths) const {
    if (exact_) {
      Wide hundredths = 0;
      if (!__builtin_mul_overflow(num_, Wide{100}, &hundredths)) {
        Wide r = RoundHalfEven(hundredths, den_) + additiveHundredths;
        return ClampWide(r);
      }
    }
    long double v = std::nearbyint(static_cast<long double>(additiveHundredths) + approx_ * 100.0L);
    if (!std::isfinite(v)) return 100;
    return ClampWide(static_cast<Wide>(std::fmax(std::fmin(v, 9.0e18L), -9.0e18L)));
  }

 private:
  static std::int64_t ClampWide(Wide v) {
    constexpr Wide hi = INT64_MAX;
    constexpr Wide lo = INT64_MIN;
    return static_cast<std::int64_t>(v > hi ? hi : (v < lo ? lo : v));
  }

  Wide num_ = 1;
  Wide den_ = 1;
  bool exact_ = true;
  long double approx_ = 1.0L;
};

// The product terms of the lead's attack.
PercentProduct AttackProduct() {
  PercentProduct product;
  for (const auto& [kind, copies] : BaseData::GameCoreHaveDic) {
    if (!OwnedCopies(kind)) continue;
    switch (kind) {
      case CoreEffectEnum::TimeReduceCoreHP:
      case CoreEffectEnum::FastMonAttackTime:
      case CoreEffectEnum::CoreDown50UPAttack:
      case CoreEffectEnum::DpsDownPoemUPAttack:
        product.Times(Entry(BaseData::GetCoreEffectNum(kind), 1));
        break;
      case CoreEffectEnum::UPAttackNumLevel1:
      case CoreEffectEnum::UPAttackNumLevel2:
      case CoreEffectEnum::UPAttackNumLevel3:
      case CoreEffectEnum::UPAttackNumLevel4:
        product.Times(Entry(BaseData::GetCoreEffectNum(kind), 0));
        break;
      case CoreEffectEnum::StartUPAttack:
        if (BaseData::IsStartUp) product.Times(Entry(BaseData::GetCoreEffectNum(kind), 0));
        break;
      default:
        break;
    }
  }
  if (BaseData::NowGameIsActiveOpear == GameWarrOpearEnum::nezhanaohai) product.Times(BaseData::OperaNeZhaAttackPercent());
  return product;
}

// The additive terms of the lead's attack, in hundredths.
std::int64_t AttackAdditiveHundredths() {
  std::int64_t sum = 0;
  if (auto n1 = BaseData::OwnedCoreNum(CoreEffectEnum::EneryLowAndUPAttack, 1)) {
    // Tenths of the heart that are missing, truncated. A maximum of 0 or below counts as nothing
    // missing: no division by zero.
    const std::int64_t max = BaseData::MidHeartTotalMaxNum();
    const std::int64_t tenths = max > 0 ? (max - BaseData::MidHeartNowNum) * 10 / max : 0;
    sum += static_cast<std::int64_t>(*n1) * tenths;
  }
  sum += BaseData::ChorusBackAddAttackMultiplierHundredths();
  sum += BaseData::BaoChorus10MoveLineMultiplierHundredths();
  return sum;
}

int NowTime() {
  const GameTimeController* clock = GameTimeController::Instance();
  return clock ? clock->NowTime : 0;
}

// Draws tried before picking among the drawable entries directly.
constexpr int MaxRejectedDraws = 1000;

}  // namespace

// --- Ownership and numbers

bool CoreRules::CheckCoreEffectActive(CoreEffectEnum eff) { return OwnedCopies(eff) != nullptr; }

std::vector<int> CoreRules::GetCoreEffectNum(CoreEffectEnum eff) {
  const auto* copies = OwnedCopies(eff);
  if (!copies) return {};
  const auto count = static_cast<std::int64_t>(copies->size());
  std::vector<int> numbers;
  numbers.reserve(copies->front()->EffectNum.size());
  for (int n : copies->front()->EffectNum) numbers.push_back(ToInt(n * count));
  return numbers;
}

std::optional<int> CoreRules::OwnedCoreNum(CoreEffectEnum eff, std::size_t i) {
  if (!CheckCoreEffectActive(eff)) return std::nullopt;
  return Entry(GetCoreEffectNum(eff), i);
}

// --- Attack multipliers

float CoreRules::CalAddMuliAttack(const WarriorInstInfo& /*warr*/) {
  const std::int64_t hundredths = AttackAdditiveHundredths();
  if (hundredths == 0) return 0.0f;
  return static_cast<float>(static_cast<long double>(hundredths) / 100.0L);
}

float CoreRules::CalMuliAttack(const WarriorInstInfo& /*warr*/) { return AttackProduct().ToFloat(); }

int CoreRules::LeadAttackMultiplierHundredths() {
  return ToInt(AttackProduct().HundredthsWith(AttackAdditiveHundredths()));
}

// --- Offers

bool CoreRules::CoreCanBeDrawn(CoreEffectEnum kind) {
  if (kind == CoreEffectEnum::none) return false;
  const auto* row = BaseData::GameCoreEffectBaseDic.Find(kind);
  if (!row || !*row) return false;
  const GameCoreEffectBaseItem& r = **row;
  if (r.NeedOpear != GameBaseOpearEnum::none && r.NeedOpear != BaseData::NowGameBaseOpear) return false;
  for (CoreEffectEnum same : r.SameCoreList)
    if (same == kind) return false;
  return true;
}

std::vector<CoreEffectEnum> CoreRules::DrawableCoreKinds() {
  std::vector<CoreEffectEnum> kinds;
  for (CoreEffectEnum kind : BaseData::GetNewCoreRandList) {
    if (!CoreCanBeDrawn(kind)) continue;
    bool seen = false;
    for (CoreEffectEnum k : kinds) seen = seen || k == kind;
    if (!seen) kinds.push_back(kind);
  }
  return kinds;
}

CoreEffectEnum CoreRules::GetNewCore() {
  const std::vector<CoreEffectEnum>& list = BaseData::GetNewCoreRandList;
  std::vector<CoreEffectEnum> drawable;  // entries, repeats kept: the fallback draws like the loop
  for (CoreEffectEnum kind : list)
    if (CoreCanBeDrawn(kind)) drawable.push_back(kind);
  if (drawable.empty()) {
    engine::Log::Warningf("GetNewCore: no core can be drawn for opera {} ({} entries in the list)",
                          EnumToString(BaseData::NowGameBaseOpear), list.size());
    return CoreEffectEnum::none;
  }
  const int size = static_cast<int>(list.size());
  for (int attempt = 0; attempt < MaxRejectedDraws; ++attempt) {
    CoreEffectEnum kind = list[static_cast<std::size_t>(engine::Random::Range(0, size))];
    if (CoreCanBeDrawn(kind)) return kind;
  }
  return drawable[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(drawable.size())))];
}

std::shared_ptr<GameCoreEffectInst> CoreRules::GetNewCoreInst(const GameCoreEffectBaseItem& Model, int Sit) {
  if (Model.CoreID == CoreEffectEnum::none) {
    // "none" marks an empty seat; owning it would put a phantom core in every list.
    engine::Log::Warningf("GetNewCoreInst: row {} has no core kind; nothing gained", Model.uniqueID);
    return nullptr;
  }
  auto core = std::make_shared<GameCoreEffectInst>();
  core->CoreID = Model.CoreID;
  core->CoreDes = Model.CoreDes;
  core->CoreMinName = Model.CoreMinName;
  core->EffectMoreAtti = Model.EffectMoreAtti;
  core->EffectNum = Model.EffectNum;
  core->EffectUpNum = Model.EffectUpNum;
  core->SitSeason = Sit;
  core->Level = 1;
  auto& copies = BaseData::GameCoreHaveDic[Model.CoreID];
  engine::Log::Info("add core=" + EnumToString(Model.CoreID) + Model.CoreMinName);
  copies.push_back(core);
  if (Sit != -1) core->LastRunTime = NowTime();
  return core;
}

// --- Rules that the battle applies

std::optional<int> CoreRules::TimeReduceCoreHPDamage() {
  auto n0 = OwnedCoreNum(CoreEffectEnum::TimeReduceCoreHP, 0);
  if (!n0) return std::nullopt;
  // Exact: 3 % of 700 is 21, where 0.03f x 700 truncates to 20.
  return ToInt(static_cast<std::int64_t>(*n0) * BaseData::MidHeartTotalMaxNum() / 100);
}

bool CoreRules::StealHPMaxOnSingleHit() {
  if (!CheckCoreEffectActive(CoreEffectEnum::StealHPMax)) return false;
  const std::vector<int> n = GetCoreEffectNum(CoreEffectEnum::StealHPMax);
  if (GameUtilRules::WarriorGetRandomNum() >= Entry(n, 1)) return false;
  BaseData::UPCoreMaxHP(Entry(n, 0));
  BaseData::UPCoreHP(Entry(n, 0));
  return true;
}

std::optional<int> CoreRules::StartUPHealAmount() {
  if (!BaseData::IsStartUp) return std::nullopt;
  return OwnedCoreNum(CoreEffectEnum::StartUPHeal, 0);
}

int CoreRules::StartUpWindowTicks() {
  return ToInt(std::int64_t{StartUpBaseWindowTicks} + OwnedCoreNum(CoreEffectEnum::StartUPTimeAdd, 0).value_or(0));
}

int CoreRules::HalveChorusDamage(int poolDamage) {
  if (CheckCoreEffectActive(CoreEffectEnum::DefenceDouble)) poolDamage /= 2;
  if (BaseData::IsStartUp && CheckCoreEffectActive(CoreEffectEnum::StartUPDefenceDouble)) poolDamage /= 2;
  return poolDamage;
}

void CoreRules::ApplyTurnEndCores() {
  if (auto n0 = OwnedCoreNum(CoreEffectEnum::TurnEndUPHP, 0)) BaseData::UPCoreMaxHP(*n0);
  WarrBaseInfo* lead = BaseData::GameDpsWarrInfo.get();
  if (auto n0 = OwnedCoreNum(CoreEffectEnum::TurnEndUPAttack, 0); n0 && lead) lead->AddModelAttack(*n0);
  if (auto n0 = OwnedCoreNum(CoreEffectEnum::TurnEndUPBigAttack, 0); n0 && lead) lead->AddModelBigAttack(*n0);
}

void CoreRules::DoBigAddBigDamageApply(WarrBaseInfo& leadCard) {
  if (auto n0 = OwnedCoreNum(CoreEffectEnum::DoBigAddBigDamage, 0)) leadCard.AddModelBigAttack(*n0);
}

std::optional<int> CoreRules::DoBigAddHealAmount() { return OwnedCoreNum(CoreEffectEnum::DoBigAddHeal, 0); }

std::optional<int> CoreRules::DoBigAddDefenceRefill() { return OwnedCoreNum(CoreEffectEnum::DoBigAddDefence, 0); }

void CoreRules::DoBigAddAttackApply(WarriorInstInfo& leadRecord) {
  if (auto n0 = OwnedCoreNum(CoreEffectEnum::DoBigAddAttack, 0))
    leadRecord.UPAttack = ToInt(static_cast<std::int64_t>(leadRecord.UPAttack) + *n0);
}
