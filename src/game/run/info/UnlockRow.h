#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/state/Enums.h"

namespace engine {
class Behaviour;
class Node;
class UiImage;
class UiText;
}  // namespace engine

// What an equipment row and a formation row of the info page share: the same widgets, filled the
// same way, differing only in which list, choice and unlock flags they read.
namespace unlock_row {

struct Widgets {
  const engine::Handle<engine::UiText>& name;
  const engine::Handle<engine::UiText>& des;
  const engine::Handle<engine::UiImage>& image;
  const engine::Handle<engine::Node>& chooseButton;
  const engine::Handle<engine::Node>& chosenMark;
  const engine::Handle<engine::UiText>& lockDes;
  const engine::Handle<engine::Node>& lockBox;
};

struct Row {
  std::string name;
  std::string des;  // the skill's description with the lead's numbers
  std::string sprite;
  bool chosen = false;
  bool unlocked = false;
  std::string unlockType;   // "opera", "money", "finishTurn", "finishGame"
  std::string unlockValue;  // an opera's enum name for "opera", else a number
};

// The description of a skill filled with the lead card's numbers for it; empty without a lead or
// without the skill's row.
std::string LeadSkillDes(WarriorSkillEnum skill);
// The lock reason in the current language: "nelock_<type>" with its placeholder coloured in.
std::string LockLine(const std::string& unlockType, const std::string& unlockValue);
// Chosen mark, choose button or lock box: exactly one of them shows.
void Fill(const Widgets& w, const Row& row);

}  // namespace unlock_row
