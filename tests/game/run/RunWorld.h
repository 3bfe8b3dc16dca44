#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/DataFixture.h"
#include "game/run/choices/RunChoices.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameCoreEffectInst.h"
#include "game/state/records/GameOperaItem.h"
#include "game/state/records/GameSaveDataSet.h"
#include "game/state/records/WarrBaseInfo.h"

// A small run world built in code: two leads, four helpers and a tanker of the first lead's opera,
// three drawable cores with prices, and one opera completed by helper H2. The save is loaded from a
// fresh per-user folder, so payments and undos write a real save file.
namespace run_world {

constexpr CoreEffectEnum kCoreA = CoreEffectEnum::UPAttackNumLevel1;
constexpr CoreEffectEnum kCoreB = CoreEffectEnum::UPBigAttack1;
constexpr CoreEffectEnum kCoreC = CoreEffectEnum::DodgeUP1;
constexpr WarriorSkillEnum kSkill = WarriorSkillEnum::BaiNiangziBigAttack;
constexpr GameWarrOpearEnum kOpera = GameWarrOpearEnum::nezhanaohai;

inline void AddWarriorRow(const std::string& id, WarrRoleEnum role, GameBaseOpearEnum opera, bool active = true) {
  auto row = std::make_shared<WarrBaseInfo>();
  row->uniqueID = id;
  row->SkinModelID = id + "-skin";
  row->WarrName = "name-" + id;
  row->RoleType = role;
  row->WarrOpearName = opera;
  row->IsActiveThisVer = active;
  row->BaseHP = 300;
  row->BaseAttack = 10;
  row->BaseDefence = 50;
  row->CardColdTime = 120;
  row->WarrSkillTypeList = {kSkill};
  row->CanRandOpearNameList = {GameBaseOpearEnum::nezhanaohai};
  BaseData::WarrModelBaseDic.Set(id, row);
}

inline void AddCoreRow(CoreEffectEnum kind, int price, bool drawable = true) {
  auto row = std::make_shared<GameCoreEffectBaseItem>();
  row->uniqueID = EnumToString(kind);
  row->CoreID = kind;
  row->CoreMinName = "min-" + row->uniqueID;
  row->CoreBaseType = GameCoreEffectBaseItem::DrawableBaseType;
  row->CorePrice = price;
  row->EffectNum = {5};
  row->EffectUpNum = {1};
  BaseData::GameCoreEffectBaseDic.Set(kind, row);
  if (drawable) BaseData::GetNewCoreRandList.push_back(kind);
}

inline void BuildWorld() {
  AddWarriorRow("LEAD-N", WarrRoleEnum::dpser, GameBaseOpearEnum::nezhanaohai);
  AddWarriorRow("LEAD-Z", WarrRoleEnum::dpser, GameBaseOpearEnum::zhameian);
  for (const char* id : {"H1", "H2", "H3", "H4"}) AddWarriorRow(id, WarrRoleEnum::helper, GameBaseOpearEnum::none);
  AddWarriorRow("T1", WarrRoleEnum::tanker, GameBaseOpearEnum::none);
  AddCoreRow(kCoreA, 40);
  AddCoreRow(kCoreB, 15);
  AddCoreRow(kCoreC, 25);
  auto opera = std::make_shared<GameOperaItem>();
  opera->uniqueID = EnumToString(kOpera);
  opera->OperaID = kOpera;
  opera->OperaSkinModelID = "opera-skin";
  opera->OpearCoreWarrID = "LEAD-N";
  opera->OpearWarrList = {"H2"};
  BaseData::GameOperaDic.Set(kOpera, opera);
}

// What must hold after any run change: tickets not negative, every seated card owned, every seated
// core kind owned once and carried by its first copy, and no other first copy claiming a seat.
inline std::vector<std::string> RunInvariantBreaks() {
  std::vector<std::string> breaks;
  if (BaseData::GameTicketNowNum < 0) breaks.push_back("tickets below 0");
  for (CardRef* slot : BaseData::TeamSlots())
    if (*slot && !BaseData::WarrHaveCardDic.contains((*slot)->uniqueID))
      breaks.push_back("seated, not owned: " + (*slot)->uniqueID);
  const auto& seats = BaseData::SetGameCoreList;
  for (std::size_t i = 0; i < seats.size(); ++i) {
    if (seats[i] == CoreEffectEnum::none) continue;
    const auto* copies = BaseData::GameCoreHaveDic.Find(seats[i]);
    if (!copies || copies->empty()) breaks.push_back("seat " + std::to_string(i) + " holds an unowned core");
    else if (copies->front()->SitSeason != static_cast<int>(i))
      breaks.push_back("seat " + std::to_string(i) + " not carried by the first copy");
  }
  for (const auto& [kind, copies] : BaseData::GameCoreHaveDic) {
    const int seat = copies.empty() ? -1 : copies.front()->SitSeason;
    if (seat >= 0 && (static_cast<std::size_t>(seat) >= seats.size() || seats[static_cast<std::size_t>(seat)] != kind))
      breaks.push_back("first copy of " + EnumToString(kind) + " claims a seat it does not hold");
  }
  return breaks;
}

class RunTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    run_choices::ClearListeners();
    _GameUtilTools::LoadGameSaveDateOne();
    BuildWorld();
  }
  void TearDown() override {
    run_choices::ClearListeners();
    DataTest::TearDown();
  }

  // A fresh run with the given lead and the first core.
  static void StartRun(const std::string& lead = "LEAD-N") {
    BaseData::SetBaseData();
    run_choices::OfferWarriors(run_choices::LeadCandidates(), true);
    ASSERT_TRUE(run_choices::ChooseLead(lead));
    ASSERT_TRUE(run_choices::TakeStartCore(kCoreC));
  }

  // Wins fight k and pays it (a fresh page: its paid flag is clear).
  static run_choices::WinPayment Win(int k) {
    BaseData::MonsterKillNum = k;
    bool paid = false;
    auto pay = run_choices::PayWin(paid);
    EXPECT_TRUE(pay.has_value());
    return pay.value_or(run_choices::WinPayment{});
  }

  // Offers exactly this warrior on the new-warrior page.
  static void Offer(const std::string& id) { run_choices::OfferWarriors({id}, true); }

  static int OwnedCopies(CoreEffectEnum kind) {
    const auto* copies = BaseData::GameCoreHaveDic.Find(kind);
    return copies ? static_cast<int>(copies->size()) : 0;
  }
  static std::shared_ptr<GameCoreEffectInst> FirstCopy(CoreEffectEnum kind) {
    const auto* copies = BaseData::GameCoreHaveDic.Find(kind);
    return copies && !copies->empty() ? copies->front() : nullptr;
  }
  int SavedTea() const {
    const std::string text = ReadUserFile("save/savedata.txt");
    const auto key = text.find("\"GameGold\":\"");
    if (key == std::string::npos) return -1;
    return std::stoi(text.substr(key + 12));
  }
};

}  // namespace run_world
