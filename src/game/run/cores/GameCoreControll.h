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
class BallGroudModeControll;
class CoreNewInfoItem;

// The core page: owned cores split into the four seats and the rest, seating and unseating, the
// three-offer box for 3 tickets and the single draw for 1. Every change goes through the run's
// change functions; none enters the choice history.
class GameCoreControll : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> TicketumText;
  engine::Handle<engine::UiText> CoreNumText;
  engine::Handle<BallGroudModeControll> RoundCtl;
  engine::Handle<engine::Node> SetCoreList;
  engine::TemplateRef SetCoreItemPre;
  engine::Handle<engine::Node> HaveCoreList;
  engine::TemplateRef HaveCoreItemPre;
  engine::Handle<engine::Button> GetNewCoreBtn;
  engine::Handle<engine::Node> GetNewCoreBox;
  engine::Handle<engine::Node> ShowCoreBox;
  std::vector<engine::Handle<CoreNewInfoItem>> NewCoreItemList;
  CoreEffectEnum ChooseNewCore = CoreEffectEnum::none;
  engine::Handle<engine::Button> ExitNewCoreBoxBtn;

  void InitCorePage();
  void RefreshPoint();
  void SetCoreItemUP(CoreEffectEnum core);
  void BackCoreItem(CoreEffectEnum core);
  void ShowGetNewCoreBox();
  void SetNewCoreItem(CoreEffectEnum core);
  void CloseGetNewCoreBox();
  void GetNewCoreFn();
  void ClosePage();

  static void Bind(engine::Binder<GameCoreControll>& b);

 private:
  // Rows and buttons name the kind by its enum name.
  void SetCoreItemUPByName(const std::string& core);
  void BackCoreItemByName(const std::string& core);
  void SetNewCoreItemByName(const std::string& core);
};
