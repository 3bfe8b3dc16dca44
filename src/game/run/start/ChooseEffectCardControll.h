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
class UiText;
}  // namespace engine
class BallGroudBaseControll;
class ChooseEffectCardItem;
class CoreNew3InfoItem;

// The run-start choice. Mode 1: the lead, the difficulty and the first core, then the guide page.
// Mode 2: a supporting warrior the run does not own yet and a core, then back to whoever opened it.
// The cards choose warriors despite the class names.
class ChooseEffectCardControll : public engine::Behaviour {
 public:
  engine::TemplateRef SkillPre;
  engine::Handle<engine::Node> SkillTran;
  engine::Handle<BallGroudBaseControll> GroudCtl;
  std::vector<engine::Handle<ChooseEffectCardItem>> ChooseEffectList;
  std::string ChooseWarrior;
  engine::Handle<engine::Button> SureChooseBtn;
  engine::Handle<engine::UiText> titleText;
  int ChooseType = 1;
  engine::Handle<engine::Node> FirstGuideMsg;
  engine::Handle<engine::UiText> DiffText;
  engine::Handle<engine::Node> UPDiffBtn, DownDiffBtn;
  engine::Handle<engine::Node> FirstWarriorBox, NewCoreBox;
  std::vector<engine::Handle<CoreNew3InfoItem>> NewCoreItemList;
  CoreEffectEnum ChooseNewCore = CoreEffectEnum::none;
  engine::Handle<engine::Node> ExitNewCoreBoxBtn;
  engine::Handle<engine::Node> ReRollBtn;
  // Shown only when there is nothing to choose, so the page can still be left.
  engine::Handle<engine::Node> LeaveEmptyBtn;

  void InitSkillShop(int chooseType);
  void UPDiff();
  void DownDiff();
  void ChooseOne();
  void SureChoose();
  void ShowGetNewCoreBox();
  void ReRollCore();
  void SetNewCoreItem(CoreEffectEnum core);
  void SetNewCoreItemByName(const std::string& core);
  void CloseGetNewCoreBox();
  void ExitSkillShop();
  void LeaveEmpty();
  void InitializeAsync();

  // The kinds on offer in the core box, in row order (fewer than three when fewer can be drawn).
  const std::vector<CoreEffectEnum>& CoreOffers() const { return offers_; }

  static void Bind(engine::Binder<ChooseEffectCardControll>& b);

 private:
  void RefreshDifficulty();
  // Another page's deal may have replaced this page's offers; they are dealt again before use.
  void KeepOffersDealt();
  // Leaves the page: mode 1 for the guide page, mode 2 back to the page that opened it.
  void Leave();

  std::vector<CoreEffectEnum> offers_;
};
