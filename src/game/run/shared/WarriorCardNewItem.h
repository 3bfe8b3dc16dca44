#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/TemplateRef.h"
#include "game/state/Enums.h"

namespace engine {
class Node;
class UiText;
class UiImage;
class SkeletonGraphic;
}  // namespace engine
class BallGroudModeControll;
class EditCardBoxControll;
class SeasonPopBox;
struct WarrBaseInfo;

// A warrior card: name, the lead's attack, portrait, opera frame and skill icons; on the lineup
// editor's list it can be chosen, and any card opens the editor's upgrade pop-up.
class WarriorCardNewItem : public engine::Behaviour {
 public:
  engine::Handle<BallGroudModeControll> GroudCtl;
  engine::Handle<EditCardBoxControll> CardCtl;
  engine::Handle<engine::UiText> WarrName;
  engine::Handle<engine::UiText> OpearName;
  engine::Handle<engine::Node> WarrAttIcon;
  engine::Handle<engine::Node> WarrDefIcon;
  engine::Handle<engine::UiText> WarrAttText;
  std::shared_ptr<WarrBaseInfo> WarrInfo;
  engine::Handle<engine::SkeletonGraphic> Skele;
  engine::Handle<engine::UiImage> WarrIconTemp;
  std::vector<engine::Handle<engine::UiImage>> CardBGFrontList;
  engine::Handle<SeasonPopBox> SeasonPopView;
  engine::Handle<engine::Node> UpBtnMsgBox;
  engine::Handle<engine::Node> UpBtnBox;
  engine::Handle<engine::Node> ChooseImg;
  engine::Handle<engine::Node> SkillListTran;
  engine::TemplateRef SkillItemPre;

  void InitCard();
  void UpCard();
  void ChooseThisCard();
  void CardSeasonMouseEnter(GameSeasonEnum SeasonType);
  void CardSeasonMouseEnter() { CardSeasonMouseEnter(GameSeasonEnum{}); }
  void CardSeasonMouseExit();
  void RefrshCardInfo() {}

  // Frame index of a lead's opera on a card; -1 shows none.
  static int FrameIndex(GameBaseOpearEnum opera);

  static void Bind(engine::Binder<WarriorCardNewItem>& b);
};
