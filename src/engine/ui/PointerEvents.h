#pragma once

#include "engine/render/Geometry.h"

namespace engine {

class Node;

// One pointer event: where (canvas units for UI, world units for stage objects) and on what.
struct PointerEvent {
  Vec2 screen;          // output pixels
  Vec2 canvas;          // canvas units
  Vec2 world;           // world units
  Vec2 delta;           // canvas units moved since the last event
  float scroll = 0;     // wheel steps, positive away from the user
  Node* hit = nullptr;  // topmost node under the pointer
};

// Components implement the events they want; the event goes to the first node from the hit node
// upwards that has a component implementing it (enter and exit go to every node newly entered or left).
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& e) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEvent& e) = 0;
};
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& e) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
};
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& e) = 0;
};

}  // namespace engine
