#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/state/BaseDataState.h"
#include "game/state/Enums.h"

namespace engine {
class Button;
class Node;
class SkeletonAnimation;
class UiImage;
class UiText;
}  // namespace engine
class BallGroudModeControll;
class CardBoxControll;
class SeasonPopBox;
class WarriorCardSeasonItem;

// A card of the older roster box: name, attack, born points, place in the roster, rarity frames
// with the cool-down sweep, and its delete and upgrade buttons. The box sets WarrInfo, then InitCard.
class WarriorCardItem : public engine::Behaviour {
 public:
  engine::Handle<BallGroudModeControll> GroudCtl;
  engine::Handle<CardBoxControll> CardCtl;
  engine::Handle<engine::UiText> WarrName;
  engine::Handle<engine::UiText> OpearName;
  engine::Handle<engine::UiText> WarrSortID;
  engine::Handle<engine::UiText> WarrAtt;
  engine::Handle<engine::UiText> WarrPoint;
  engine::Handle<engine::UiText> WarrAddNumText;
  CardRef WarrInfo;
  engine::Handle<engine::SkeletonAnimation> Skele;
  std::vector<engine::Handle<engine::Node>> CardBGGrayList;
  std::vector<engine::Handle<engine::UiImage>> CardBGFrontList;
  engine::Handle<SeasonPopBox> SeasonPopView;
  std::vector<engine::Handle<WarriorCardSeasonItem>> SeasonList;
  engine::Handle<engine::Button> DelBtn;
  engine::Handle<engine::Node> DelBtnMsgBox;
  engine::Handle<engine::Button> UpBtn;
  engine::Handle<engine::Node> UpBtnMsgBox;
  engine::Handle<engine::Node> ChooseImg;

  void InitCard();
  void RefrshCardInfo();
  void ChooseThisCard();
  void DelCard();
  void UpCard();
  void CardSeasonMouseEnter(GameSeasonEnum SeasonType);
  void CardSeasonMouseExit();
  void DelBtnMouseEnter() {}
  void DelBtnMouseExit();
  void UpBtnMouseEnter() {}
  void UpBtnMouseExit() {}

  // The cool-down sweep at the current game time: 1 or more means ready. A card without a recorded
  // use, or with no cool-down, is ready.
  float CoolDownFill() const;

  static void Bind(engine::Binder<WarriorCardItem>& b);
};
