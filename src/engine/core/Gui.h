#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// A rectangle of the GUI pass in screen pixels from the top left.
struct GuiRect {
  float x, y, width, height;
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  friend bool operator==(const GuiRect&, const GuiRect&) = default;
};

// The immediate-mode GUI a behaviour's OnGUI draws with, once a frame: in the window the developer
// panel, headless a recording stand-in.
class Gui {
 public:
  virtual ~Gui() = default;
  // Draws a button this frame; true when it was clicked.
  virtual bool Button(const GuiRect& rect, std::string_view label) = 0;
};

}  // namespace engine
