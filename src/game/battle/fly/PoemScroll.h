#pragma once

#include <string>
#include <vector>

#include "game/battle/fly/PoemChars.h"

// The poem item both sides fly: its characters dealt grey on the scroll, each lit as its shot lands.
// One body for the monster's item and the lead's, which hold the same fields.
namespace poem_scroll {

template <class Item>
void Deal(Item& item, const std::string& poem) {
  const std::vector<std::string> chars = PoemCharacters(poem);
  item.PoemLineBreak = poem_text::TwoLineBreak(chars);
  item.AttackTalkList.clear();
  item.PomDisplayStringList.clear();
  item.GetAttackTalkList.clear();
  item.WillAttackTalkList.clear();
  for (std::size_t i = 0; i < chars.size(); ++i) {
    item.AttackTalkList[static_cast<int>(i)] = chars[i];
    item.PomDisplayStringList.push_back("<color=#8c8c8c>" + chars[i] + "</color>");
    // Read in poem order.
    item.WillAttackTalkList.emplace_back(static_cast<int>(i), chars[i]);
  }
  if (item.AttackText) item.AttackText->SetText(poem_text::Join(item.PomDisplayStringList, item.PoemLineBreak));
}

// Lights the character at index (a repeat is only counted); an index outside the poem is ignored.
// True once every character of the poem has landed.
template <class Item>
bool Land(Item& item, int index, const std::string& shown) {
  if (!item.AttackTalkList.count(index)) return false;
  if (auto it = item.GetAttackTalkList.find(index); it != item.GetAttackTalkList.end()) {
    it->second += 1;
  } else {
    item.GetAttackTalkList[index] = 1;
    item.PomDisplayStringList[static_cast<std::size_t>(index)] = shown;
    if (item.AttackText) item.AttackText->SetText(poem_text::Join(item.PomDisplayStringList, item.PoemLineBreak));
  }
  return item.GetAttackTalkList.size() >= item.AttackTalkList.size();
}

}  // namespace poem_scroll
