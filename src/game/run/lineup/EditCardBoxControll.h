#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/OrderedDict.h"
#include "engine/core/TemplateRef.h"

namespace engine {
class Node;
class UiText;
class Button;
}  // namespace engine
class BallGroudModeControll;
class ResetCardSkillItem;
class WarriorCardNewItem;
struct WarrBaseInfo;

// The lineup editor between fights: owned warriors in no seat, the four supporting seats it shows,
// and the ticket spends (card stat, skill level, heart maximum, a new supporting warrior). Every
// change goes through the run's change functions; none enters the choice history.
class EditCardBoxControll : public engine::Behaviour {
 public:
  engine::Handle<engine::Node> CardListTran;
  engine::TemplateRef CardItemPre;
  engine::Handle<BallGroudModeControll> GroudCtl;
  engine::Handle<engine::Behaviour> WinLoseCtl;
  engine::Handle<engine::Button> GetNewCradBtn;
  engine::Handle<engine::UiText> UpNumText;
  engine::Handle<engine::Button> UPMidHPBtn;
  engine::Handle<engine::UiText> MidHPNumText;
  engine::Handle<engine::Node> UpPopBox;
  engine::Handle<engine::Button> SureUpBtn;
  std::string UpWarrID;
  engine::Handle<engine::UiText> GamePointNumText;
  engine::Handle<engine::UiText> UPTitleText;
  engine::Handle<engine::Node> AddAttackNumBox;
  engine::Handle<engine::UiText> UpFromNumText;
  engine::Handle<engine::UiText> UpToNumText;
  engine::Handle<WarriorCardNewItem> UPCardItem;
  engine::Handle<engine::Node> layoutGroup;
  engine::Handle<engine::Node> SkillListTran;
  engine::TemplateRef SkillitemPre;
  std::vector<engine::Handle<ResetCardSkillItem>> ResetCardSkillList;
  engine::Handle<engine::Button> UPSkillBtn;
  engine::Handle<engine::UiText> ResetSkillFromText;
  engine::Handle<engine::UiText> ResetSkillToText;
  int ChooseResetSkillSortID = -1;
  engine::OrderedDict<std::string, engine::Handle<WarriorCardNewItem>> WarriorCardCtlDic;
  engine::Handle<WarriorCardNewItem> DpsWarrCard;
  std::vector<engine::Handle<WarriorCardNewItem>> TankWarrCardList;
  std::vector<engine::Handle<WarriorCardNewItem>> HelperWarrCardList;
  std::vector<engine::Handle<engine::Button>> CardSetPosBtnList;
  std::vector<engine::Handle<engine::Button>> CardBackPosBtnList;
  std::shared_ptr<WarrBaseInfo> ChooseWarrInfo;
  // The info page the editor returns to (the win page's GameInfoCtl).
  engine::Handle<engine::Behaviour> GameInfoCtl;

  void InItCardList();
  void RefreshCardInfo();
  void ChooseOneCard(const std::string& CardID);
  void SetCardInPos(int posID);
  void BackCardFromPos(int posID);
  void UPWarrCard(const std::string& CardID);
  void SureUpCard();
  void CancelUpCard();
  void UPSkillSure();
  void ChooseChangeSkill();
  void UpMidHPFn();
  void GetNewCard();
  void CloseEditCardBox();

  void Update() override;

  static void Bind(engine::Binder<EditCardBoxControll>& b);

 private:
  void ShowLeadAttackStep(const WarrBaseInfo& card);
};
