#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/TemplateRef.h"
#include "game/state/BaseDataState.h"

namespace engine {
class Node;
class SkeletonAnimation;
class UiImage;
class UiText;
}  // namespace engine
class SeasonPopBox;

// A warrior card: name, the lead's attack, portrait, opera frame and a hover box with its skills.
// Pages set WarrInfo, then InitCard.
class WarriorCardNewItem : public engine::Behaviour {
 public:
  engine::Handle<engine::Behaviour> GroudCtl;
  engine::Handle<engine::Behaviour> CardCtl;
  engine::Handle<engine::UiText> WarrName;
  engine::Handle<engine::UiText> OpearName;
  engine::Handle<engine::Node> WarrAttIcon;
  engine::Handle<engine::Node> WarrDefIcon;
  engine::Handle<engine::UiText> WarrAttText;
  CardRef WarrInfo;
  engine::Handle<engine::SkeletonAnimation> Skele;
  engine::Handle<engine::UiImage> WarrIconTemp;
  std::vector<engine::Handle<engine::Node>> CardBGFrontList;
  engine::Handle<SeasonPopBox> SeasonPopView;
  engine::Handle<engine::Node> UpBtnMsgBox;
  engine::Handle<engine::Node> UpBtnBox;
  engine::Handle<engine::Node> ChooseImg;
  engine::Handle<engine::Node> SkillListTran;
  engine::TemplateRef SkillItemPre;

  void InitCard();
  void CardSeasonMouseEnter();
  void CardSeasonMouseExit();
  // The lineup editor's: open its upgrade pop-up for this card (from any page), choose a list card.
  void UpCard();
  void ChooseThisCard();
  void RefrshCardInfo() {}

  static void Bind(engine::Binder<WarriorCardNewItem>& b);
};
