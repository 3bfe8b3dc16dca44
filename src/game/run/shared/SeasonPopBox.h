#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/state/Enums.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine
struct WarrBaseInfo;
struct WarriorInstInfo;

// The hover pop-up of a warrior: the card's main stat and one line per skill description.
class SeasonPopBox : public engine::Behaviour {
 public:
  engine::Handle<engine::UiImage> PopImageBg;
  engine::Handle<engine::UiText> PopYinText;
  engine::Handle<engine::UiText> PopYangText;
  engine::Handle<engine::UiImage> YinPopBG;
  engine::Handle<engine::UiImage> YangPopBG;
  bool ShowAttackDes = false;
  const WarriorInstInfo* WarrInstInfo = nullptr;

  void CardSeasonMouseEnter(const WarrBaseInfo& WarrInfo, GameSeasonEnum SeasonType);
  // The text the pop-up shows for a card (a helper's starts with the line break of its first skill).
  static std::string PopText(const WarrBaseInfo& WarrInfo);

  static void Bind(engine::Binder<SeasonPopBox>& b);
};
