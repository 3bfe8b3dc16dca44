/*
 * Tests the rows already loaded into BaseData against what the game rules expect of them: enough
 * numbers per skill, rows behind every reference, and pools large enough for the shop and the
 * choice pages. CheckLoadedTables is the entry; it passes a Files for the language and one
 * ProblemList through a series of checks. The tables must be loaded before it is called, since the
 * checks read BaseData's shared dictionaries and change nothing but the list. Expected counts and
 * names come from check_tables. A check reports and carries on, so one run shows as many problems
 * as it can.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/data/check/CheckTables.h"
#include "game/data/check/ProblemList.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"
#include "game/state/records/CapableItem.h"
#include "game/state/records/ChorusBlockingItem.h"
#include "game/state/records/EffectSkillItem.h"
#include "game/state/records/GameBaseData.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameLanguagesItem.h"
#include "game/state/records/GameMonsterBuff.h"
#include "game/state/records/GameNeEquieItem.h"
#include "game/state/records/GameOperaItem.h"
#include "game/state/records/GameSongItem.h"
#include "game/state/records/GroudLevelInfo.h"
#include "game/state/records/MonsterAbilityItem.h"
#include "game/state/records/MonsterBaseInfo.h"
#include "game/state/records/WarrBaseInfo.h"

namespace {

// The file a field came from: overlaid texts from the language's copy, everything else from "cn".
struct Files {
  std::string language;
  std::string Base(const char* name) const { return "cn/" + std::string(name); }
  // For "jp", Text("warr2.json") gives "jp/warr2.json" while Base gives "cn/warr2.json", so a
  // missing poem is reported against the translated copy.
  std::string Text(const char* name) const { return (language == "cn" ? "cn" : language) + "/" + name; }
};

// The enum's members in EnumMembers order without the skipped one; the callers pass none, which
// stands for no value and needs neither a row nor a pool of its own.
template <class E>
std::vector<E> MembersBut(E skipped) {
  std::vector<E> out;
  for (const auto& entry : EnumMembers<E>())
    if (entry.value != skipped) out.push_back(entry.value);
  return out;
}

template <class E, class Dict>
void EveryMemberHasRow(const Dict& table, const std::string& file, ProblemList& out) {
  // Goes from the enum to the table, so it finds members that lack a row. The reverse, a row whose
  // name is no member, is left to the checks on the raw files.
  for (E member : MembersBut(E::none))
    if (!table.ContainsKey(member)) out.Add(file, EnumToString(member), "uniqueID", "no row for this member");
}

template <class K>
int RequiredCount(const std::vector<std::pair<K, int>>& counts, K key) {
  for (const auto& [k, n] : counts)
    if (k == key) return n;
  // An id that is not listed must still have one number, so an empty main list is reported for it
  // too.
  return 1;
}

std::string Count(std::size_t n) { return std::to_string(n) + (n == 1 ? " number" : " numbers"); }

// A number list and its per-level (and cap) companions.
void CheckNumberLists(const std::string& file, const std::string& row, const char* mainKey,
                      const std::vector<int>& main, int needed, const char* upKey, const std::vector<int>& up,
                      const char* maxKey, const std::vector<int>* max, ProblemList& out) {
  // The cast avoids comparing signed with unsigned, so needed must not be negative: it would turn
  // into a huge count and every list would seem too short.
  if (main.size() < static_cast<std::size_t>(needed))
    out.Add(file, row, mainKey, "has " + Count(main.size()) + ", the rules read " + std::to_string(needed));
  // The companions are measured against the real length of main, not against needed. With three
  // main numbers, needed 2 and two per-level numbers, the first test passes and this one reports
  // "has 2 numbers, EffectMinNumList has 3". A longer companion list passes.
  if (up.size() < main.size())
    out.Add(file, row, upKey, "has " + Count(up.size()) + ", " + mainKey + " has " + std::to_string(main.size()));
  // A null max means the table has no cap column; maxKey is then unused, which is why CheckCores
  // can pass an empty one.
  if (max && max->size() < main.size())
    out.Add(file, row, maxKey, "has " + Count(max->size()) + ", " + mainKey + " has " + std::to_string(main.size()));
}

void CheckPoems(const std::string& file, const std::string& row, const char* key, const std::vector<std::string>& poems,
                bool needOne, ProblemList& out) {
  // An empty list is a problem only where the caller needs a poem, but an empty string inside a
  // list is reported either way. Poems are counted from 1 in the message.
  if (needOne && poems.empty()) out.Add(file, row, key, "has no poem");
  for (std::size_t i = 0; i < poems.size(); ++i)
    if (poems[i].empty()) out.Add(file, row, key, "poem " + std::to_string(i + 1) + " has no character");
}

void CheckSkills(const Files& f, ProblemList& out) {
  const std::string file = f.Base("effectSkill.json");
  EveryMemberHasRow<WarriorSkillEnum>(BaseData::GameEffectSkillDic, file, out);
  for (const auto& [id, row] : BaseData::GameEffectSkillDic) {
    const int needed = RequiredCount(check_tables::SkillNumberCounts(), id);
    CheckNumberLists(file, row->uniqueID, "EffectMinNumList", row->EffectMinNumList, needed, "EffectUPNumList",
                     row->EffectUPNumList, "EffectMaxNumList", &row->EffectMaxNumList, out);
    // The value none means the skill has no debuff, so only other values need a row in the debuff
    // table.
    if (row->EffectBuffID != GameMonsterBuffEnum::none && !BaseData::GameMonsterBuffDic.ContainsKey(row->EffectBuffID))
      out.Add(file, row->uniqueID, "EffectBuffIDString", "names a debuff without a row in cn/gamebuff.json");
  }
}

void CheckCores(const Files& f, ProblemList& out) {
  const std::string file = f.Base("corePart.json");
  EveryMemberHasRow<CoreEffectEnum>(BaseData::GameCoreEffectBaseDic, file, out);
  for (const auto& [id, row] : BaseData::GameCoreEffectBaseDic) {
    const int needed = RequiredCount(check_tables::CoreNumberCounts(), id);
    CheckNumberLists(file, row->uniqueID, "EffectNum", row->EffectNum, needed, "EffectUpNum", row->EffectUpNum, "",
                     nullptr, out);
  }
  // The shop offers six distinct cores and the choice pages three, drawn for the lead's opera.
  for (GameBaseOpearEnum opera : MembersBut(GameBaseOpearEnum::none)) {
    // A set, so a core that GetNewCoreRandList names twice counts once towards the six distinct
    // ones.
    std::set<CoreEffectEnum> drawable;
    for (CoreEffectEnum kind : BaseData::GetNewCoreRandList) {
      const auto* row = BaseData::GameCoreEffectBaseDic.Find(kind);
      if (!row || !*row) continue;
      // A core without a NeedOpear suits every lead; one that has it counts only for that opera.
      if ((*row)->NeedOpear != GameBaseOpearEnum::none && (*row)->NeedOpear != opera) continue;
      // A core that lists itself in SameCoreList is not counted as drawable.
      const auto& same = (*row)->SameCoreList;
      if (std::find(same.begin(), same.end(), kind) != same.end()) continue;
      drawable.insert(kind);
    }
    // Six also covers the three of the choice pages. For example, four cores open to all and one
    // bound to this opera make 5, which is reported for this lead opera.
    if (drawable.size() < 6)
      out.Add(file, "", "CoreBaseType",
              "only " + std::to_string(drawable.size()) + " drawable cores for the lead opera " + EnumToString(opera) +
                  ", the core shop needs 6");
  }
}

void CheckAbilities(const Files& f, ProblemList& out) {
  const std::string file = f.Base("MonsterAbility.json");
  EveryMemberHasRow<MonsterAbilityEnum>(BaseData::MonsterAbilityDic, file, out);
  std::set<int> drawnRarities;
  for (const auto& [id, row] : BaseData::MonsterAbilityDic) {
    const int needed = RequiredCount(check_tables::AbilityNumberCounts(), id);
    if (row->AbilityEffectNum.size() < static_cast<std::size_t>(needed))
      out.Add(file, row->uniqueID, "AbilityEffectNum",
              "has " + Count(row->AbilityEffectNum.size()) + ", the rules read " + std::to_string(needed));
    // Big attacks do not count as drawable. If the only abilities of rarity 4 are of
    // BigAttackType, the loop below reports rarity 4 as having none.
    if (row->AbilityBaseType != MonsterAbilityItem::BigAttackType) drawnRarities.insert(row->AbilityBaseRare);
  }
  for (int rarity = 1; rarity <= 4; ++rarity)
    if (!drawnRarities.count(rarity))
      out.Add(file, "", "AbilityBaseRare", "no drawable ability of rarity " + std::to_string(rarity));

  const std::string buffFile = f.Base("gamebuff.json");
  EveryMemberHasRow<GameMonsterBuffEnum>(BaseData::GameMonsterBuffDic, buffFile, out);
  for (const auto& [id, row] : BaseData::GameMonsterBuffDic)
    if (row->EffectNum.empty()) out.Add(buffFile, row->uniqueID, "EffectNum", "has no number");
}

void CheckCapables(const Files& f, ProblemList& out) {
  const std::string file = f.Base("GameCapable.json");
  EveryMemberHasRow<CapableItemEnum>(BaseData::CapableItemDic, file, out);
  for (const auto& [id, row] : BaseData::CapableItemDic) {
    // A price of 0 or below would make every purchase free, over and over.
    if (row->CapablePrice < 1)
      out.Add(file, row->uniqueID, "CapablePrice", std::to_string(row->CapablePrice) + " is below 1");
    // No per-item counts here: each row needs at least one number, with per-level and cap lists at
    // least as long as its main list.
    CheckNumberLists(file, row->uniqueID, "EffectMinNumList", row->EffectMinNumList, 1, "EffectUPNumList",
                     row->EffectUPNumList, "EffectMaxNumList", &row->EffectMaxNumList, out);
  }
}

void CheckMonsters(const Files& f, ProblemList& out) {
  const std::string file = f.Base("RoundMonster3.json");
  // Two passes: first the monsters the run asks for by id, with the number of big skills its
  // places need, then the rows of the whole table, whether the run names them or not.
  for (const auto& [id, bigSkills] : check_tables::RunMonsters()) {
    const auto* row = BaseData::MonerDic.Find(std::string(id));
    // Find gives a pointer to the stored row pointer, so both the entry and the row it holds are
    // tested before use.
    if (!row || !*row) {
      out.Add(file, std::string(id), "uniqueID", "the run needs this monster row");
      continue;
    }
    // Counts the names as written in BigSkillListString, while the loop below looks up the enum
    // values in BigSkillList.
    if ((*row)->BigSkillListString.size() < static_cast<std::size_t>(bigSkills))
      out.Add(file, std::string(id), "BigSkillListString",
              "has " + std::to_string((*row)->BigSkillListString.size()) + " big skills, the run places need " +
                  std::to_string(bigSkills));
  }
  for (const auto& [id, row] : BaseData::MonerDic) {
    for (MonsterAbilityEnum skill : row->BigSkillList)
      if (!BaseData::MonsterAbilityDic.ContainsKey(skill))
        out.Add(file, id, "BigSkillListString", "\"" + EnumToString(skill) + "\" has no row in cn/MonsterAbility.json");
    CheckPoems(f.Text("RoundMonster3.json"), id, "MonsterBattleTalkList", row->MonsterBattleTalkList, true, out);
  }
}

// Cards offered by the new-warrior page for one lead opera.
std::set<std::string> OfferedCards(GameBaseOpearEnum opera) {
  // A card is offered when it is active, is a helper or a tanker, and lists this opera among those
  // it can be drawn for. CheckCards uses the result both for the size of the pool and for looking
  // up single cast members.
  std::set<std::string> ids;
  for (const auto& [id, card] : BaseData::WarrModelBaseDic) {
    if (!card->IsActiveThisVer) continue;
    if (card->RoleType != WarrRoleEnum::helper && card->RoleType != WarrRoleEnum::tanker) continue;
    const auto& operas = card->CanRandOpearNameList;
    if (std::find(operas.begin(), operas.end(), opera) != operas.end()) ids.insert(id);
  }
  return ids;
}

void CheckCards(const Files& f, ProblemList& out) {
  const std::string file = f.Base("warr2.json");
  for (std::string_view lead : check_tables::LeadCards()) {
    const auto* card = BaseData::WarrModelBaseDic.Find(std::string(lead));
    // The role is tested only when the card exists, so a missing lead card gives one problem and
    // not two.
    if (!card || !*card) out.Add(file, std::string(lead), "uniqueID", "the rules name this lead card");
    else if ((*card)->RoleType != WarrRoleEnum::dpser)
      out.Add(file, std::string(lead), "RoleTypeString", "a lead card must be dpser");
  }
  for (const auto& [id, card] : BaseData::WarrModelBaseDic) {
    if (card->WarrSkillTypeList.empty()) out.Add(file, id, "WarrSkillTypeListString", "the card has no skill");
    std::set<WarriorSkillEnum> seen;
    for (WarriorSkillEnum skill : card->WarrSkillTypeList) {
      // insert reports false for a skill already seen, so a skill listed three times is reported
      // twice.
      if (!seen.insert(skill).second)
        out.Add(file, id, "WarrSkillTypeListString", "\"" + EnumToString(skill) + "\" is listed twice");
      const auto* row = BaseData::GameEffectSkillDic.Find(skill);
      if (!row || !*row)
        out.Add(file, id, "WarrSkillTypeListString",
                "\"" + EnumToString(skill) + "\" has no row in cn/effectSkill.json");
    }
    // Only a dpser card must have a poem. Other roles may have an empty list, but an empty poem in
    // it is still reported.
    CheckPoems(f.Text("warr2.json"), id, "BattleTalkList", card->BattleTalkList, card->RoleType == WarrRoleEnum::dpser,
               out);
  }
  // An absent chorus card, an empty skill list or a skill without a row ends this test quietly.
  // The loop above already reports the last two.
  if (const auto* chorus = BaseData::WarrModelBaseDic.Find(BaseData::ChorusWarrID); chorus && *chorus) {
    const auto& skills = (*chorus)->WarrSkillTypeList;
    const auto* row = skills.empty() ? nullptr : BaseData::GameEffectSkillDic.Find(skills.front());
    if (row && *row && (*row)->EffectMinNumList.size() < 2)
      out.Add(f.Base("effectSkill.json"), (*row)->uniqueID, "EffectMinNumList",
              "the chorus card's first skill needs two numbers (members and their defence)");
  }
  for (GameBaseOpearEnum opera : MembersBut(GameBaseOpearEnum::none)) {
    const std::set<std::string> offered = OfferedCards(opera);
    // Three is the size of the offer, so a pool of two could not fill the page with different
    // cards.
    if (offered.size() < 3)
      out.Add(file, "", "CanRandOpearNameString",
              "only " + std::to_string(offered.size()) + " active helper or tanker cards for the lead opera " +
                  EnumToString(opera) + ", the new-warrior page offers 3");
    // Every cast member of the operas that a lead of this opera heads must be on offer.
    for (const auto& [operaId, operaRow] : BaseData::GameOperaDic) {
      const auto* lead = BaseData::WarrModelBaseDic.Find(operaRow->OpearCoreWarrID);
      // Operas whose lead card is missing are passed over here; CheckOperasAndUnlocks reports them
      // as naming no card.
      if (!lead || !*lead || (*lead)->WarrOpearName != opera) continue;
      for (const std::string& member : operaRow->OpearWarrList)
        if (member != operaRow->OpearCoreWarrID && !offered.count(member))
          out.Add(f.Base("operalist.json"), operaRow->uniqueID, "OpearWarrList",
                  "\"" + member + "\" is never offered to a lead of " + EnumToString(opera));
    }
  }
}

void CheckOperasAndUnlocks(const Files& f, ProblemList& out) {
  const std::string operaFile = f.Base("operalist.json");
  EveryMemberHasRow<GameWarrOpearEnum>(BaseData::GameOperaDic, operaFile, out);
  for (const auto& [id, row] : BaseData::GameOperaDic) {
    if (!BaseData::WarrModelBaseDic.ContainsKey(row->OpearCoreWarrID))
      out.Add(operaFile, row->uniqueID, "OpearCoreWarrID", "\"" + row->OpearCoreWarrID + "\" names no card");
    for (const std::string& member : row->OpearWarrList)
      if (!BaseData::WarrModelBaseDic.ContainsKey(member))
        out.Add(operaFile, row->uniqueID, "OpearWarrList", "\"" + member + "\" names no card");
    if (row->OperaSkinModelID.empty()) out.Add(operaFile, row->uniqueID, "OperaSkinModelID", "is empty");
  }
  const std::string neFile = f.Base("NeItem.json");
  if (!BaseData::GameNeEquieItemDic.ContainsKey("Ne1"))
    out.Add(neFile, "Ne1", "uniqueID", "the run starts with this row");
  // A limit on the whole table: a tenth row would have no place in the unlock list. The problem
  // carries no row or key because no single row is at fault.
  if (BaseData::GameNeEquieItemList.size() > 9)
    out.Add(neFile, "", "", std::to_string(BaseData::GameNeEquieItemList.size()) + " rows, the unlock list holds 9");
  for (const auto& row : BaseData::GameNeEquieItemList) {
    // The poem is overlaid text and is reported against the language's file, while the skill below
    // comes from the base table and is reported against "cn".
    if (row->NePoem.empty()) out.Add(f.Text("NeItem.json"), row->uniqueID, "NePoem", "the poem has no character");
    if (!BaseData::GameEffectSkillDic.ContainsKey(row->NeEffectSkill))
      out.Add(neFile, row->uniqueID, "NeEffect", "names a skill without a row in cn/effectSkill.json");
  }
  const std::string chorusFile = f.Base("ChorusBlockingItem.json");
  // Walks the enum by number, both ends included, so the formations must stay contiguous and in
  // order in WarriorSkillEnum. A member placed between BaoChorus1Line and BaoChorus10MoveLine
  // would be asked for a row here.
  for (int v = static_cast<int>(WarriorSkillEnum::BaoChorus1Line);
       v <= static_cast<int>(WarriorSkillEnum::BaoChorus10MoveLine); ++v)
    if (!BaseData::ChorusBlockingItemDic.ContainsKey(static_cast<WarriorSkillEnum>(v)))
      out.Add(chorusFile, EnumToString(static_cast<WarriorSkillEnum>(v)), "uniqueID", "no row for this formation");
  if (BaseData::ChorusBlockingItemList.size() > 10)
    out.Add(chorusFile, "", "",
            std::to_string(BaseData::ChorusBlockingItemList.size()) + " rows, the unlock list holds 10");
}

void CheckBaseTables(ProblemList& out) {
  if (!BaseData::GroudLevelDic.ContainsKey(1))
    out.Add("base/groudlevel.json", "1", "LevelNum", "the run plays level 1");
  const std::string file = "base/basedata.json";
  // Without the base data there is nothing to measure, and the reference below must not be bound
  // to a null pointer.
  if (!BaseData::BaseLoadData) return;
  const GameBaseData& data = *BaseData::BaseLoadData;
  // Both minimums fit a zero-based index of difficulty plus kills: 10 + 16 = 26 needs 27 items
  // here, and 10 + 15 = 25 needs 26 items below.
  if (data.MonsterHPList.size() < 27)
    out.Add(file, "", "MonsterHPList",
            "has " + std::to_string(data.MonsterHPList.size()) + " items, difficulty 10 with 16 kills needs 27");
  if (data.MonsterAddAttackList.size() < 26)
    out.Add(file, "", "MonsterAddAttackList",
            "has " + std::to_string(data.MonsterAddAttackList.size()) + " items, difficulty 10 with 15 kills needs 26");
  for (GameBaseOpearEnum opera : MembersBut(GameBaseOpearEnum::none))
    if (!data.GameOperaDic.ContainsKey(EnumToString(opera)))
      out.Add(file, "", "GameOperaDic", "no name for the lead opera " + EnumToString(opera));
}

void CheckSongs(const Files& f, ProblemList& out) {
  // Gathers the fixed effect clips and the big effect clip of each monster and card. A song's id
  // doubles as its clip name, so an id found in this set would give two sounds one name.
  std::set<std::string> effects(check_tables::FixedEffectClips().begin(), check_tables::FixedEffectClips().end());
  for (const auto& [id, row] : BaseData::MonerDic) effects.insert(row->MonBigSfx);
  for (const auto& [id, card] : BaseData::WarrModelBaseDic) effects.insert(card->BigSfx);
  for (const auto& [id, song] : BaseData::GameSongItemDic)
    if (effects.count(id))
      out.Add(f.Base("song.json"), id, "uniqueID", "the song's clip name is also an effect clip name");
}

void CheckTexts(ProblemList& out) {
  for (const std::string& id : check_tables::LookedUpTextIds()) {
    const auto* row = BaseData::_GameLanguagesDict.Find(id);
    if (!row || !*row) {
      out.Add("languageText.json", id, "uniqueID", "the code looks up this text id");
      // Without this a missing row would be followed by a null access, and its four languages have
      // nothing to test anyway.
      continue;
    }
    // Looks at all four languages whichever overlay is loaded, so a gap here shows up in the
    // report of every language checked.
    for (const char* language : {"cn", "en", "trcn", "jp"}) {
      // An absent value and an empty one are the same problem: in both cases there is no text to
      // show.
      const std::optional<std::string> text = (*row)->getMyValue(language);
      if (!text || text->empty()) out.Add("languageText.json", id, language, "has no text in this language");
    }
  }
}

}  // namespace

// The checks do not depend on one another; their order only sets the order of the problems in the
// report. CheckBaseTables and CheckTexts take no Files because the files they name do not vary
// with the language.
void CheckLoadedTables(const std::string& language, ProblemList& out) {
  const Files f{language};
  CheckSkills(f, out);
  CheckCores(f, out);
  CheckAbilities(f, out);
  CheckCapables(f, out);
  CheckMonsters(f, out);
  CheckCards(f, out);
  CheckOperasAndUnlocks(f, out);
  CheckBaseTables(out);
  CheckSongs(f, out);
  CheckTexts(out);
}
