#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"

namespace engine {
class Node;
class UiText;
}  // namespace engine

// One name of an opera's cast, marked when that warrior is in the team.
class OperaWarrNameItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> WarrNameText;
  engine::Handle<engine::Node> CoreBG;
  engine::Handle<engine::Node> OtherBG;
  engine::Handle<engine::Node> HaveIcon;
  engine::Handle<engine::Node> NotHaveIcon;

  void SetWarrName(const std::string& WarrID);

  static void Bind(engine::Binder<OperaWarrNameItem>& b);
};
