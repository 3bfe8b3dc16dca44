#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"

namespace engine {
class Node;
class UiImage;
class UiText;
}  // namespace engine
struct WarrBaseInfo;

// The hover box of a warrior card: its stat line and the descriptions of its skills.
class SeasonPopBox : public engine::Behaviour {
 public:
  engine::Handle<engine::UiImage> PopImageBg;
  engine::Handle<engine::UiText> PopYinText;
  engine::Handle<engine::UiText> PopYangText;
  engine::Handle<engine::Node> YinPopBG;
  engine::Handle<engine::Node> YangPopBG;
  bool ShowAttackDes = false;

  void CardSeasonMouseEnter(const WarrBaseInfo& card);

  static void Bind(engine::Binder<SeasonPopBox>& b);
};
