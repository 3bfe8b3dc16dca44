#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/TemplateRef.h"
#include "game/state/Enums.h"

namespace engine {
class Button;
class Node;
class SkeletonAnimation;
class UiImage;
class UiText;
}  // namespace engine
class GetNew3WarrItem;
class OperaActiveItem;

// The win's new warrior: up to three supporting warriors of the lead's opera, re-rolls from the
// run's budget, the lead's operas, and the costume change when the new warrior completes one.
class GetNew3WarrControll : public engine::Behaviour {
 public:
  engine::Handle<engine::Behaviour> WinloseCtl;
  engine::Handle<engine::Behaviour> GroudCtl;
  engine::Handle<engine::Node> SkillTran;
  engine::TemplateRef SkillPre;
  std::vector<engine::Handle<GetNew3WarrItem>> NewWarrList;
  std::string ChooseWarrior;
  engine::Handle<engine::Button> SureChooseBtn;
  engine::Handle<engine::UiText> TitleText;
  engine::TemplateRef OperaPre;
  engine::Handle<engine::Node> OperaTran;
  engine::Handle<engine::UiText> ReRollText;
  engine::Handle<engine::Button> ReRollBtn;
  engine::Handle<engine::Node> ChooseBox;
  engine::Handle<engine::Node> ActiveBox;
  engine::Handle<engine::SkeletonAnimation> FromSkeleton;
  engine::Handle<engine::SkeletonAnimation> ToSkeleton;
  engine::Handle<OperaActiveItem> ActiveOperaItem;
  GameWarrOpearEnum ActiveOperaID = GameWarrOpearEnum::none;
  // Still portraits shown when a skeleton of the costume change cannot be loaded.
  engine::Handle<engine::UiImage> FromWarrIcon;
  engine::Handle<engine::UiImage> ToWarrIcon;
  // The way out when no warrior can be offered.
  engine::Handle<engine::Button> NoWarrCloseBtn;

  void InitNew3Warr();
  void ReRollCore();
  void ChooseOne();
  void SureChoose();
  bool CheckAllOperaActive();
  void ShowActiveOpearBox();
  void CloseActiveBox();
  // Closes the page with nothing taken; only offered when there is nothing to take.
  void CloseWithoutWarrior();

  static void Bind(engine::Binder<GetNew3WarrControll>& b);

 private:
  void ClosePage();
  // Another page's deal may have replaced this page's offers; they are dealt again before use.
  void KeepOffersDealt();
  GameWarrOpearEnum activatedByConfirm_ = GameWarrOpearEnum::none;
};
