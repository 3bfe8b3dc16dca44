// Icons: seal stamps carrying a key character of the item's Chinese name.
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "Families.h"
#include "Seal.h"
#include "game/state/Enums.h"

namespace art {
namespace {

// The first character of the name that no earlier icon of the family carries, so that icons of one
// page tell apart at a glance; the first character when every one is taken.
class KeyCharacters {
 public:
  std::string Pick(const std::string& name, bool preferLast = false) {
    std::vector<std::string> chars = Utf8Chars(name);
    if (chars.empty()) throw std::runtime_error("an icon name is empty");
    if (preferLast) std::reverse(chars.begin(), chars.end());
    for (const std::string& c : chars)
      if (used_.insert(c).second) return c;
    return chars.front();
  }

 private:
  std::set<std::string> used_;
};

void AddSeal(ArtSet& set, const std::string& path, const std::string& characters, const SealStyle& style,
             const std::string& origin) {
  set.Add(Picture{path, SealSvg(characters, style, path), style.size, style.size, std::nullopt, origin});
}

// Labels of the stat rows; the rows' texts come from the language table, the icons only need a sign.
const std::map<std::string, std::string>& StatCharacters() {
  static const std::map<std::string, std::string> m{
      {"WarrAttack", "攻"},    {"WarrBigAttack", "诗"}, {"WarrAttackSpeed", "速"}, {"ChorusHP", "盾"},
      {"ChorusNum", "众"},     {"CritPercent", "暴"},   {"CritDamage", "伤"},      {"BigCritPercent", "绝"},
      {"BigCritDamage", "烈"}, {"DodgePercent", "闪"},  {"DefenceNum", "防"},      {"Recovery", "愈"},
      {"Resistance", "抗"}};
  return m;
}

Rgb BuffColour(const std::string& id) {
  if (id == "B_Poison") return {62, 120, 56};
  if (id == "B_Vulnerability") return palette::kCinnabar;
  if (id == "B_Slow") return palette::kIndigo;
  return {96, 82, 104};
}

}  // namespace

std::vector<std::string> Utf8Chars(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

void AddIcons(ArtSet& set, const Tables& tables) {
  // Cores: carved lacquer squares; the rarity shows in the frame around them.
  {
    std::map<std::string, std::string> names;
    for (const auto& row : tables.cores)
      names[Text(row, "uniqueID", "corePart.json")] = Text(row, "CoreMinName", "corePart.json");
    KeyCharacters keys;
    for (const auto& entry : EnumMembers<CoreEffectEnum>()) {
      const std::string member(entry.name);
      if (member == "none") continue;
      auto it = names.find(member);
      if (it == names.end()) throw std::runtime_error("corePart.json: no row for the core \"" + member + "\"");
      AddSeal(set, "UI/bufficon/" + member, keys.Pick(it->second), {SealShape::Square, palette::kLacquer, true, 128},
              "cores");
    }
  }
  // Debuffs: round seals in the colour of their harm.
  {
    KeyCharacters keys;
    for (const auto& row : tables.buffs) {
      const std::string id = Text(row, "uniqueID", "gamebuff.json");
      AddSeal(set, "UI/bufficon/" + id, keys.Pick(Text(row, "BuffName", "gamebuff.json")),
              {SealShape::Round, BuffColour(id), true, 128}, "debuffs");
    }
  }
  // Stat rows: red characters on paper.
  for (const auto& entry : EnumMembers<WarrOneInfoTypeEnum>()) {
    const std::string member(entry.name);
    if (member == "none") continue;
    auto it = StatCharacters().find(member);
    if (it == StatCharacters().end()) throw std::runtime_error("stat icons: no character for \"" + member + "\"");
    AddSeal(set, "UI/skillicon/" + member, it->second, {SealShape::Square, palette::kLacquer, false, 128}, "stat rows");
  }
  // Tea-shop upgrades: gold ovals.
  {
    std::map<std::string, std::string> names;
    for (const auto& row : tables.capables)
      names[Text(row, "uniqueID", "GameCapable.json")] = Text(row, "CapableName", "GameCapable.json");
    KeyCharacters keys;
    for (const auto& entry : EnumMembers<CapableItemEnum>()) {
      const std::string member(entry.name);
      if (member == "none") continue;
      auto it = names.find(member);
      if (it == names.end()) throw std::runtime_error("GameCapable.json: no row for \"" + member + "\"");
      AddSeal(set, "UI/Capableicon/" + member, keys.Pick(it->second), {SealShape::Oval, palette::kDeepGold, true, 128},
              "tea shop");
    }
  }
  // Operas: the colour of their lead's story.
  {
    KeyCharacters keys;
    for (const auto& row : tables.operas) {
      const std::string id = Text(row, "uniqueID", "operalist.json");
      const std::string lead = Text(row, "OpearCoreWarrID", "operalist.json");
      Rgb ink = palette::kLacquer;
      if (lead.rfind("NE", 0) == 0) ink = {40, 96, 150};
      if (lead.rfind("ZHA", 0) == 0) ink = palette::kInk;
      if (lead.rfind("BAI", 0) == 0) ink = {46, 122, 110};
      if (lead.rfind("LIAN", 0) == 0) ink = palette::kPlum;
      AddSeal(set, "UI/operaicon/" + id, keys.Pick(Text(row, "OperaName", "operalist.json")),
              {SealShape::Square, ink, true, 128}, "operas");
    }
  }
  // Nezha's equipment: the last character names the object (枪, 绫, 轮, ...).
  {
    KeyCharacters keys;
    for (const auto& row : tables.equipment) {
      const std::string id = Text(row, "uniqueID", "NeItem.json");
      AddSeal(set, "UI/NEequieitem/" + id, keys.Pick(Text(row, "NeName", "NeItem.json"), true),
              {SealShape::Round, palette::kCinnabar, true, 160}, "equipment");
    }
  }
  // Chorus formations: jade characters on paper.
  {
    KeyCharacters keys;
    for (const auto& row : tables.formations) {
      const std::string id = Text(row, "uniqueID", "ChorusBlockingItem.json");
      AddSeal(set, "UI/ChorusBlocking/" + id, keys.Pick(Text(row, "ChorusBlockingName", "ChorusBlockingItem.json")),
              {SealShape::Square, palette::kJade, false, 128}, "formations");
    }
  }
}

}  // namespace art
