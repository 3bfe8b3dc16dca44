#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/OrderedDict.h"
#include "engine/core/TemplateRef.h"
#include "game/state/Enums.h"

namespace engine {
class Node;
class UiImage;
class UiText;
class Button;
}  // namespace engine
class BallGroudModeControll;
class ResetCardSkillItem;
class WarriorCardItem;

// The older roster box: every owned card with its cool-down sweep, the ticket, card and energy
// counters, and its pop-ups (delete, upgrade, skill reset, new warrior, new core). Its card choice
// works only while the game is paused. Every change goes through the run's change functions.
class CardBoxControll : public engine::Behaviour {
 public:
  engine::Handle<engine::Node> CardListTran;
  engine::TemplateRef CardItemPre;
  engine::Handle<engine::Node> CardBlankBox;
  engine::Handle<BallGroudModeControll> GroudCtl;
  engine::Handle<engine::Button> GetNewCradBtn;
  engine::Handle<engine::Button> GetNewCoreBtn;
  engine::Handle<engine::UiImage> TicketProgressImg;
  int TicketGetLastTime = 0;
  engine::Handle<engine::UiText> PointNumText;
  engine::Handle<engine::UiText> UpNumText;
  engine::Handle<engine::UiText> CardNumText;
  engine::Handle<engine::Node> GamePointQuestPopBox;
  engine::Handle<engine::Node> GameUPQuestPopBox;
  engine::Handle<engine::Node> GetCorePopBox;
  engine::Handle<engine::Node> FullCoreBox;
  engine::Handle<engine::UiText> CoreNumText;
  engine::Handle<engine::UiText> MinNameText;
  engine::Handle<engine::UiText> NameText;
  engine::Handle<engine::UiText> DesText;
  engine::Handle<engine::Node> HaveCoreTran;
  engine::TemplateRef HaveCorePre;
  engine::Handle<engine::UiText> CoreMaxMsgText;
  engine::Handle<engine::Node> OnlyNewBox;
  engine::Handle<engine::UiText> OnlyNewMinNameText;
  engine::Handle<engine::UiText> OnlyNewNameText;
  engine::Handle<engine::UiText> OnlyNewDesText;
  engine::Handle<engine::Node> BackSeeBtnBox;
  engine::Handle<engine::Node> DelPopBox;
  engine::Handle<engine::Button> SureDelBtn;
  std::string DelWarrID;
  engine::Handle<WarriorCardItem> DelCardItem;
  engine::Handle<engine::Node> UpPopBox;
  engine::Handle<engine::Button> SureUpBtn;
  std::string UpWarrID;
  engine::Handle<engine::UiText> UpFromNumText;
  engine::Handle<engine::UiText> UpToNumText;
  engine::Handle<WarriorCardItem> UPCardItem;
  engine::Handle<engine::UiText> GamePointNumText;
  engine::Handle<engine::Node> SkillListTran;
  engine::TemplateRef SkillitemPre;
  std::vector<engine::Handle<ResetCardSkillItem>> ResetCardSkillList;
  engine::Handle<engine::Button> ResetBtn;
  engine::Handle<engine::Node> NewResetBox;
  engine::Handle<engine::UiText> ResetSkillFromText;
  engine::Handle<engine::UiText> ResetSkillToText;
  int ChooseResetSkillSortID = 0;
  engine::OrderedDict<std::string, engine::Handle<WarriorCardItem>> WarriorCardCtlDic;
  float LastCardRefreshTime = 0;

  void InItCardList();
  void RefreshCardInfo();
  void DelWarrCard(const std::string& CardID);
  void SureDelCard();
  void CancelDelCard();
  void UPWarrCard(const std::string& CardID);
  void SureUpCard();
  void CancelUpCard();
  void GetNewCard();
  void GetNewCore();
  void CloseGetCorePage();
  void JustSeeGame();
  void BackSeeChooseCore();
  void ResetSkillDo();
  void ResetSkillSure();
  void ResetSkillCancel();
  void GamePointMouseEnter();
  void GamePointMouseExit();
  void GameUPMouseEnter();
  void GameUPMouseExit();
  void ChooseSeanson() {}

  // A card shown in the delete or upgrade pop-up, or in the list, from the run's copy of that id.
  void ShowCardIn(const engine::Handle<WarriorCardItem>& card, const std::string& CardID);
  // Either pop-up open: the list cards hide their delete and upgrade buttons.
  bool CardPopUpOpen() const;

  static void Bind(engine::Binder<CardBoxControll>& b);
};
