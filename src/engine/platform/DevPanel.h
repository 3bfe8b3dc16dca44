#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Gui.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"

struct ImGuiContext;

namespace engine {

class InputState;

// Immediate-mode buttons at pixel rectangles, drawn with Dear ImGui through our renderer: the Gui of
// the window's frames. Its font covers ASCII and the characters of `glyphText` (the labels the game
// shows), so CJK labels render without baking a whole CJK atlas.
class DevPanel : public Gui {
 public:
  DevPanel(Renderer& renderer, const FontFace& face, float fontSize, std::string_view glyphText);
  ~DevPanel() override;
  DevPanel(const DevPanel&) = delete;
  DevPanel& operator=(const DevPanel&) = delete;

  // Opens a frame of the panel, with the mouse as the input saw it this frame.
  void BeginFrame(const InputState& input, float dt);
  // A button at (x, y, width, height) in screen pixels from the top left; true when clicked.
  bool Button(const GuiRect& rect, std::string_view label) override;
  // Whether a button of the latest pass lies under the point (a press there belongs to the panel).
  bool Covers(Vec2 point) const;
  // Queues the panel's triangles above everything else drawn this frame.
  void EndFrame();

  // Whether the font holds a glyph for this code point (not the fallback).
  bool HasGlyph(char32_t codePoint) const;

  static constexpr int kLayer = 1000;

 private:
  Renderer& renderer_;
  ImGuiContext* context_ = nullptr;
  std::shared_ptr<Texture> atlas_;
  bool inFrame_ = false;
  int buttonId_ = 0;
  std::vector<GuiRect> buttons_;
};

}  // namespace engine
