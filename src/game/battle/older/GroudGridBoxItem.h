#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "game/state/Enums.h"

namespace engine {
class Node;
class SpriteRenderer;
class WorldText;
}  // namespace engine
class BallGroudBaseControll;
class WarriorGroudControll;

// One box of the older grid board. Row 0 holds the four core seats (the box's index in its row is
// the seat); the other rows seat warriors. It works only in the pause before a fight: a released
// click seats the chosen core, moves the chosen warrior here, or brings the chosen card in.
class GroudGridBoxItem : public engine::Behaviour, public engine::PointerDownHandler, public engine::PointerUpHandler {
 public:
  engine::Handle<engine::SpriteRenderer> BoxImage;  // not read
  int GroudLineNum = 0;
  int GroudSortID = 0;
  int GroudAreaID = 0;
  bool CanSet = false;
  engine::Handle<BallGroudBaseControll> GroudCtl;
  GroudBoxSeatState SeatState = GroudBoxSeatState::none;
  std::string SitItemID;
  engine::Handle<engine::Node> PosBG;  // not read
  engine::Handle<engine::Node> CoreItem;
  engine::Handle<engine::WorldText> CoreNameMin;
  engine::Handle<engine::Node> GuardItem;  // not read
  bool IsDps = false;                      // not read
  engine::Handle<engine::Node> DpsItem;    // not read

  // Takes the press, so that the release comes back to this box.
  void OnPointerDown(const engine::PointerEvent&) override {}
  void OnPointerUp(const engine::PointerEvent& e) override;
  void WarrChooseThisBox();
  void BackGameCore();
  void ShowCoreInfo();
  // The warrior brought in from the chosen card, or null when none could come.
  WarriorGroudControll* WarrIntoMap();
  void StartMove();

  // Frees this box's core seat (the back button and BackGameCore).
  void ReleaseCoreSeat();

  static void Bind(engine::Binder<GroudGridBoxItem>& b);

 private:
  void SeatChosenCore(BallGroudBaseControll& ctl);
};
