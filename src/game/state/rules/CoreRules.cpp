/*
 * Turns the owned cores into numbers for the battle and handles the drawing and gaining of new
 * ones. Ownership lives in BaseData::GameCoreHaveDic, a list of copies per kind; GetNewCoreInst
 * appends to it and the rules read it afresh on each call, so a gained core counts from the next
 * call on. A kind's strength is the first copy's number times the number of copies. The lead's
 * attack combines a product of percentages with an additive part, both kept exact until the final
 * rounding. Rules for kinds that are not owned return nothing or leave their input unchanged.
 */
#include "game/state/rules/CoreRules.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/state/BaseData.h"
#include "game/state/ExactNumbers.h"
#include "game/state/GameTimeController.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameCoreEffectInst.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/state/records/WarriorInstInfo.h"
#include "game/state/rules/GameUtilRules.h"

namespace {

using exact::ClampToInt;

// The one test of ownership: a missing key, an empty list and a null first copy count as not
// owned. Callers may therefore dereference front() without another check.
const std::vector<std::shared_ptr<GameCoreEffectInst>>* OwnedCopies(CoreEffectEnum eff) {
  const auto* copies = BaseData::GameCoreHaveDic.Find(eff);
  if (!copies || copies->empty() || !copies->front()) return nullptr;
  return copies;
}

// Number i of the first owned copy times the number of copies; 0 past the end of its list.
int CopiesNum(const std::vector<std::shared_ptr<GameCoreEffectInst>>& copies, std::size_t i) {
  // Later copies add to the count, but their own numbers are not read: a first copy with 20 among
  // three copies gives 60.
  return ClampToInt(std::int64_t{exact::NumberAt(copies.front()->EffectNum, i)} *
                    static_cast<std::int64_t>(copies.size()));
}

// Which number of a kind's list is its attack percent; -1 for kinds that do not raise the attack.
int AttackPercentIndex(CoreEffectEnum kind) {
  switch (kind) {
    case CoreEffectEnum::TimeReduceCoreHP:
    case CoreEffectEnum::FastMonAttackTime:
    case CoreEffectEnum::CoreDown50UPAttack:
    // These kinds keep the attack percent second because number 0 serves another effect, such as
    // the heart loss in TimeReduceCoreHPDamage.
    case CoreEffectEnum::DpsDownPoemUPAttack: return 1;
    case CoreEffectEnum::UPAttackNumLevel1:
    case CoreEffectEnum::UPAttackNumLevel2:
    case CoreEffectEnum::UPAttackNumLevel3:
    case CoreEffectEnum::UPAttackNumLevel4: return 0;
    // Depends on the start-up window at the moment of the call, so the bonus vanishes as soon as
    // IsStartUp turns false.
    case CoreEffectEnum::StartUPAttack: return BaseData::IsStartUp ? 0 : -1;
    default: return -1;
  }
}

// The product terms of the lead's attack.
exact::PercentProduct AttackProduct() {
  // Copies of one kind add up before they enter the product, while different kinds are separate
  // factors: two copies of 20 go in as one factor of 40 percent.
  exact::PercentProduct product;
  for (const auto& [kind, copies] : BaseData::GameCoreHaveDic) {
    const int index = AttackPercentIndex(kind);
    // The index is tested before it is cast to size_t, where -1 would become a huge position.
    if (index < 0 || copies.empty() || !copies.front()) continue;
    product.Times(CopiesNum(copies, static_cast<std::size_t>(index)));
  }
  if (BaseData::NowGameIsActiveOpear == GameWarrOpearEnum::nezhanaohai)
    product.Times(BaseData::OperaNeZhaAttackPercent());
  return product;
}

// The additive terms of the lead's attack, in hundredths.
std::int64_t AttackAdditiveHundredths() {
  std::int64_t sum = 0;
  if (auto n1 = BaseData::OwnedCoreNum(CoreEffectEnum::EneryLowAndUPAttack, 1)) {
    // Tenths of the heart that are missing, truncated. A maximum of 0 or below counts as nothing
    // missing: no division by zero.
    const std::int64_t max = BaseData::MidHeartTotalMaxNum();
    // Multiplying by 10 before dividing keeps the tenths. With a maximum of 100 and 75 left, 25 x
    // 10 / 100 gives 2; a core number of 5 then adds 10 hundredths, or 0.10.
    const std::int64_t tenths = max > 0 ? (max - BaseData::MidHeartNowNum) * 10 / max : 0;
    sum += static_cast<std::int64_t>(*n1) * tenths;
  }
  sum += BaseData::ChorusBackAddAttackMultiplierHundredths();
  sum += BaseData::BaoChorus10MoveLineMultiplierHundredths();
  return sum;
}

// Without a clock the time reads as 0, so cores can be gained before one exists.
int NowTime() {
  const GameTimeController* clock = GameTimeController::Instance();
  return clock ? clock->NowTime : 0;
}

// Draws tried before picking among the drawable entries directly.
constexpr int MaxRejectedDraws = 1000;

}  // namespace

// --- Ownership and numbers

bool CoreRules::CheckCoreEffectActive(CoreEffectEnum eff) { return OwnedCopies(eff) != nullptr; }

// Two copies whose first holds {10, 30} give {20, 60}. The length is that of the first copy's
// list.
std::vector<int> CoreRules::GetCoreEffectNum(CoreEffectEnum eff) {
  const auto* copies = OwnedCopies(eff);
  if (!copies) return {};
  const std::size_t size = copies->front()->EffectNum.size();
  std::vector<int> numbers(size);
  for (std::size_t i = 0; i < size; ++i) numbers[i] = CopiesNum(*copies, i);
  return numbers;
}

// An empty result means not owned, while 0 can come from an owned kind whose list is too short;
// callers that test the optional still act on that 0.
std::optional<int> CoreRules::OwnedCoreNum(CoreEffectEnum eff, std::size_t i) {
  const auto* copies = OwnedCopies(eff);
  if (!copies) return std::nullopt;
  return CopiesNum(*copies, i);
}

// --- Attack multipliers

float CoreRules::CalAddMuliAttack(const WarriorInstInfo& /*warr*/) {
  const std::int64_t hundredths = AttackAdditiveHundredths();
  if (hundredths == 0) return 0.0f;
  return static_cast<float>(static_cast<long double>(hundredths) / 100.0L);
}

float CoreRules::CalMuliAttack(const WarriorInstInfo& /*warr*/) { return AttackProduct().ToFloat(); }

int CoreRules::LeadAttackMultiplierHundredths() {
  // The sum is formed before rounding. Adding the two float results above would round several
  // times and could land on another hundredth.
  return ClampToInt(AttackProduct().HundredthsWith(AttackAdditiveHundredths()));
}

// --- Offers

bool CoreRules::CoreCanBeDrawn(CoreEffectEnum kind) {
  // Owned copies are not looked at, so having a core does not stop it from being offered again.
  if (kind == CoreEffectEnum::none) return false;
  const auto* row = BaseData::GameCoreEffectBaseDic.Find(kind);
  if (!row || !*row) return false;
  const GameCoreEffectBaseItem& r = **row;
  if (r.NeedOpear != GameBaseOpearEnum::none && r.NeedOpear != BaseData::NowGameBaseOpear) return false;
  // Listing its own kind is what bars a row from offers; other kinds in the list have no effect
  // here.
  for (CoreEffectEnum same : r.SameCoreList)
    if (same == kind) return false;
  return true;
}

std::vector<CoreEffectEnum> CoreRules::DrawableCoreKinds() {
  std::vector<CoreEffectEnum> kinds;
  for (CoreEffectEnum kind : BaseData::GetNewCoreRandList) {
    if (!CoreCanBeDrawn(kind)) continue;
    // A linear search instead of a set keeps the order of the list.
    bool seen = false;
    for (CoreEffectEnum k : kinds) seen = seen || k == kind;
    if (!seen) kinds.push_back(kind);
  }
  return kinds;
}

// Redraws until an entry qualifies, which keeps the weights given by repeats: from {A, A, B, C}
// with C not drawable, A comes up two times in three and B one in three.
CoreEffectEnum CoreRules::GetNewCore() {
  const std::vector<CoreEffectEnum>& list = BaseData::GetNewCoreRandList;
  std::vector<CoreEffectEnum> drawable;  // entries, repeats kept: the fallback draws like the loop
  for (CoreEffectEnum kind : list)
    if (CoreCanBeDrawn(kind)) drawable.push_back(kind);
  // Must come before the loop: it covers an empty list, which has no index to draw, and a list
  // where each attempt would be rejected.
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
  // Reached when drawable entries are so rare that the attempts ran out. The repeats kept in
  // drawable give the same odds as the loop.
  return drawable[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(drawable.size())))];
}

// The copy returned is the same object that the owned list holds, so changing it changes the owned
// core. The result is null for a row without a kind, and callers must test for that.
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
  // operator[] creates the list for the first copy of a kind. The null return above comes earlier,
  // so no entry for none appears.
  auto& copies = BaseData::GameCoreHaveDic[Model.CoreID];
  engine::Log::Info("add core=" + EnumToString(Model.CoreID) + Model.CoreMinName);
  copies.push_back(core);
  // A copy without a seat keeps its default LastRunTime.
  if (Sit != -1) core->LastRunTime = NowTime();
  return core;
}

// --- Rules that the battle applies

std::optional<int> CoreRules::TimeReduceCoreHPDamage() {
  auto n0 = OwnedCoreNum(CoreEffectEnum::TimeReduceCoreHP, 0);
  if (!n0) return std::nullopt;
  // Exact: 5 % of 100 is 5, where 5 x 0.01f x 100 in single precision truncates to 4.
  return exact::PercentOf(BaseData::MidHeartTotalMaxNum(), *n0);
}

bool CoreRules::StealHPMaxOnSingleHit() {
  const auto* copies = OwnedCopies(CoreEffectEnum::StealHPMax);
  if (!copies) return false;
  // Copies raise the chance as well as the gain: two copies with a chance of 10 fire on rolls
  // below 20.
  if (GameUtilRules::WarriorGetRandomNum() >= CopiesNum(*copies, 1)) return false;
  const int raise = CopiesNum(*copies, 0);
  // The maximum goes up first, so the heal that follows already meets the raised one.
  BaseData::UPCoreMaxHP(raise);
  BaseData::UPCoreHP(raise);
  return true;
}

// A closed window and a core that is not owned look the same to the caller.
std::optional<int> CoreRules::StartUPHealAmount() {
  if (!BaseData::IsStartUp) return std::nullopt;
  return OwnedCoreNum(CoreEffectEnum::StartUPHeal, 0);
}

int CoreRules::StartUpWindowTicks() {
  // One copy with 500 gives 3500 ticks, two give 4000.
  return exact::Sum(StartUpBaseWindowTicks, OwnedCoreNum(CoreEffectEnum::StartUPTimeAdd, 0).value_or(0));
}

// The number of copies plays no part; owning the kind is enough. With both kinds in an open
// window, 15 becomes 7 and then 3.
int CoreRules::HalveChorusDamage(int poolDamage) {
  if (CheckCoreEffectActive(CoreEffectEnum::DefenceDouble)) poolDamage /= 2;
  if (BaseData::IsStartUp && CheckCoreEffectActive(CoreEffectEnum::StartUPDefenceDouble)) poolDamage /= 2;
  return poolDamage;
}

void CoreRules::ApplyTurnEndCores() {
  if (auto n0 = OwnedCoreNum(CoreEffectEnum::TurnEndUPHP, 0)) BaseData::UPCoreMaxHP(*n0);
  WarrBaseInfo* lead = BaseData::GameDpsWarrInfo.get();
  // Without a lead card the two attack gains are skipped, while the heart's maximum has already
  // risen.
  if (auto n0 = OwnedCoreNum(CoreEffectEnum::TurnEndUPAttack, 0); n0 && lead) lead->AddModelAttack(*n0);
  if (auto n0 = OwnedCoreNum(CoreEffectEnum::TurnEndUPBigAttack, 0); n0 && lead) lead->AddModelBigAttack(*n0);
}

// Changes the card, whereas DoBigAddAttackApply changes the stage record's UPAttack. The gain adds
// up with each call.
void CoreRules::DoBigAddBigDamageApply(WarrBaseInfo& leadCard) {
  if (auto n0 = OwnedCoreNum(CoreEffectEnum::DoBigAddBigDamage, 0)) leadCard.AddModelBigAttack(*n0);
}

std::optional<int> CoreRules::DoBigAddHealAmount() { return OwnedCoreNum(CoreEffectEnum::DoBigAddHeal, 0); }

std::optional<int> CoreRules::DoBigAddDefenceRefill() { return OwnedCoreNum(CoreEffectEnum::DoBigAddDefence, 0); }

void CoreRules::DoBigAddAttackApply(WarriorInstInfo& leadRecord) {
  if (auto n0 = OwnedCoreNum(CoreEffectEnum::DoBigAddAttack, 0))
    leadRecord.UPAttack = exact::Sum(leadRecord.UPAttack, *n0);
}
