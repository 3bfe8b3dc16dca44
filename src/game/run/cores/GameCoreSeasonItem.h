#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/state/Enums.h"

namespace engine {
class Button;
class Node;
class UiText;
}  // namespace engine
class GameCoreControll;

// One seat with a drawn replacement for its core. No scene carries it: as it stands the draw and the
// replacement cost nothing.
class GameCoreSeasonItem : public engine::Behaviour {
 public:
  engine::Handle<GameCoreControll> CoreCtl;
  int CoreSortID = 0;
  engine::Handle<engine::Node> NowEffBox;
  engine::Handle<engine::UiText> NowEffectDes;
  engine::Handle<engine::UiText> NowEffectMinName;
  engine::Handle<engine::Node> NewEffBox;
  engine::Handle<engine::UiText> NewEffectDes;
  engine::Handle<engine::UiText> NewEffectMinName;
  engine::Handle<engine::Button> GetNewBtn;
  engine::Handle<engine::Button> SureChooseNew;
  engine::Handle<engine::Button> CancelChooseNew;
  CoreEffectEnum ChooseCore = CoreEffectEnum::none;

  void InitCoreInfo();
  void GetNewCoreDo();
  void GetNewCoreSure();
  void GetNewCoreCancel();

  static void Bind(engine::Binder<GameCoreSeasonItem>& b);

 private:
  bool SeatInRange() const;
};
