/*
 * Holds the parts of a run-start choice card as four parallel colour sets, each made of five texts
 * and one box, beside the parts that every colour shares, such as skeleton, WarrIconTemp and
 * isLockBox.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/state/Enums.h"

namespace engine {
class Node;
class SkeletonAnimation;
class UiImage;
class UiText;
}  // namespace engine
class ChooseEffectCardControll;
struct WarrBaseInfo;

// One candidate card of the run-start choice: the colour group of its opera, portrait, marks.
class ChooseEffectCardItem : public engine::Behaviour {
 public:
  using TextRef = engine::Handle<engine::UiText>;
  TextRef OpearName;
  // The same five roles repeat for each colour down to WarrTypeDesTextRed, so a text added to one
  // colour needs its counterpart in the other three.
  TextRef WarrNameGreen, WarrDesTextGreen, WarrSkillTitleGreen, WarrSkillTextGreen, WarrTypeDesTextGreen;
  TextRef WarrNameBlue, WarrDesTextBlue, WarrSkillTitleBlue, WarrSkillTextBlue, WarrTypeDesTextBlue;
  TextRef WarrNameYellow, WarrDesTextYellow, WarrSkillTitleYellow, WarrSkillTextYellow, WarrTypeDesTextYellow;
  TextRef WarrNameRed, WarrDesTextRed, WarrSkillTitleRed, WarrSkillTextRed, WarrTypeDesTextRed;
  engine::Handle<engine::Node> GreenBox, BlueBox, YellowBox, RedBox;
  engine::Handle<engine::SkeletonAnimation> skeleton;
  engine::Handle<engine::UiImage> WarrIconTemp;
  engine::Handle<ChooseEffectCardControll> SkillCtl;
  engine::Handle<engine::Node> isChooseTip;
  std::string WarrID;
  engine::Handle<engine::Node> isLockBox;
  // Shared record: it lives at least as long as this card holds it, and a change made through it
  // shows to every other holder. It is null until assigned.
  std::shared_ptr<WarrBaseInfo> WarrInfo;
  TextRef FinishDiffText;

  void InitWarr();
  void ChooseThisSkill();

  static void Bind(engine::Binder<ChooseEffectCardItem>& b);

 private:
  void ShowPortrait();
};

// A season icon on a card; nothing fills it and its pointer operations do nothing.
class ChooseEffectCardSeasonItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiImage> SeansonImage;
  // The empty braces give the enumerator with value zero, so the field has a defined value before
  // it is assigned.
  GameSeasonEnum SeasonType{};
  engine::Handle<ChooseEffectCardItem> CardItemCtl;

  void MouseEnter() {}
  void MouseExit() {}

  static void Bind(engine::Binder<ChooseEffectCardSeasonItem>& b);
};
