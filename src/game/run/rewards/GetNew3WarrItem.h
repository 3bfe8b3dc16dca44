/*
 * Declares the card of one warrior offer, with a panel, name and skill text for each of four
 * colours, of which InitWarr shows at most one. WarrID has to be set before InitWarr, and
 * ChooseThisSkill hands the same ID to the page in SkillCtl.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/state/BaseDataState.h"

namespace engine {
class Node;
class SkeletonAnimation;
class UiImage;
class UiText;
}  // namespace engine
class GetNew3WarrControll;

// One warrior offer: the panel in its opera's colour with name and first skill, the opera's name,
// the portrait and the mark.
class GetNew3WarrItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> WarrNameGreen;
  engine::Handle<engine::UiText> OpearName;
  engine::Handle<engine::UiText> WarrDesTextGreen;
  engine::Handle<engine::UiText> WarrSkillTextGreen;
  engine::Handle<engine::UiText> WarrNameBlue;
  engine::Handle<engine::UiText> WarrDesTextBlue;
  engine::Handle<engine::UiText> WarrSkillTextBlue;
  engine::Handle<engine::UiText> WarrNameYellow;
  engine::Handle<engine::UiText> WarrDesTextYellow;
  engine::Handle<engine::UiText> WarrSkillTextYellow;
  engine::Handle<engine::UiText> WarrNameRed;
  engine::Handle<engine::UiText> WarrDesTextRed;
  engine::Handle<engine::UiText> WarrSkillTextRed;
  engine::Handle<engine::Node> RedBox;
  engine::Handle<engine::Node> GreenBox;
  engine::Handle<engine::Node> BlueBox;
  engine::Handle<engine::Node> YellowBox;
  engine::Handle<engine::SkeletonAnimation> skeleton;
  engine::Handle<engine::UiImage> WarrIconTemp;
  // May be empty at first: ChooseThisSkill then searches the parents, while InitWarr simply shows
  // no mark.
  engine::Handle<GetNew3WarrControll> SkillCtl;
  engine::Handle<engine::Node> isChooseTip;
  // Key into BaseData::WarrTmpCardBaseDic; it is not among the bound fields, so code has to fill
  // it.
  std::string WarrID;
  // Looked up again by InitWarr, and null when WarrID is not on offer.
  CardRef WarrInfo;

  void InitWarr();
  void ChooseThisSkill();

  static void Bind(engine::Binder<GetNew3WarrItem>& b);
};
