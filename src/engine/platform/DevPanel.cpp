/*
 * Draws a full-screen layer of buttons with ImGui and hands the result to the game's renderer as
 * indexed geometry. The constructor bakes the font into a texture; after that each frame runs
 * BeginFrame, the Button calls, then EndFrame, which converts ImGui's draw lists. The ImGui
 * context holds the state between these calls and is made current only inside them, so a caller's
 * own context is left as it was.
 */
#include "engine/platform/DevPanel.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"

namespace engine {
namespace {

// Makes a context current for the length of a scope, so several panels (or tests) never mix.
class ContextScope {
 public:
  explicit ContextScope(ImGuiContext* context) : previous_(ImGui::GetCurrentContext()) {
    ImGui::SetCurrentContext(context);
  }
  ~ContextScope() { ImGui::SetCurrentContext(previous_); }

 private:
  ImGuiContext* previous_;
};

}  // namespace

DevPanel::DevPanel(Renderer& renderer, const FontFace& face, float fontSize, std::string_view glyphText)
    : renderer_(renderer) {
  // Read before CreateContext, which makes the new context current when there was none, so that
  // the constructor's last line can restore it.
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the panel keeps no files
  io.LogFilename = nullptr;

  ImFontGlyphRangesBuilder builder;
  builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
  const std::string text(glyphText);
  builder.AddText(text.c_str());
  // The font atlas keeps a pointer to these ranges, so they must live until GetTexDataAsRGBA32
  // builds it below.
  ImVector<ImWchar> ranges;
  builder.BuildRanges(&ranges);
  ImFontConfig config;
  config.FontNo = static_cast<int>(face.index);
  ImFont* font = io.Fonts->AddFontFromFileTTF(face.file.c_str(), fontSize, &config, ranges.Data);
  if (!font) {
    Log::Errorf("developer panel: cannot load the font {} (face {}); using the built-in one", face.file, face.index);
    io.Fonts->AddFontDefault();
  }
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  Image image;
  image.width = width;
  image.height = height;
  image.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
  atlas_ = renderer_.CreateTexture(image);
  io.Fonts->SetTexID(static_cast<ImTextureID>(atlas_.get()));
  // The rasterised atlas is all we need; drop the font file from memory.
  io.Fonts->ClearInputData();
  ImGui::SetCurrentContext(previous);
}

DevPanel::~DevPanel() {
  if (inFrame_) {
    ContextScope scope(context_);
    ImGui::EndFrame();
  }
  ImGui::DestroyContext(context_);
}

bool DevPanel::HasGlyph(char32_t codePoint) const {
  ContextScope scope(context_);
  ImFont* font = ImGui::GetIO().Fonts->Fonts[0];
  // Code points above 0xFFFF are turned down before the cast, which with a 16-bit ImWchar would
  // turn 0x1F600 into 0xF600. The plain FindGlyph would return the fallback glyph for a missing
  // one.
  return codePoint <= 0xFFFF && font->FindGlyphNoFallback(static_cast<ImWchar>(codePoint)) != nullptr;
}

void DevPanel::BeginFrame(const InputState& input, float dt) {
  ContextScope scope(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(renderer_.OutputWidth()), static_cast<float>(renderer_.OutputHeight()));
  // ImGui asserts on a step of 0 after its first frame, so such a dt counts as 1/60 s.
  io.DeltaTime = dt > 0 ? dt : 1.0f / 60.0f;
  const Vec2 mouse = input.MousePosition();
  io.MousePos = ImVec2(mouse.x, mouse.y);
  io.MouseDown[0] = input.Held(MouseButton::Left);
  io.MouseDown[1] = input.Held(MouseButton::Right);
  ImGui::NewFrame();
  inFrame_ = true;
  buttonId_ = 0;
  buttons_.clear();
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::Begin("##developer-panel", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoScrollWithMouse);
}

// Tests the rectangles recorded since the last BeginFrame, so nothing is covered until that
// frame's Button calls are made, and the answer still holds after EndFrame.
bool DevPanel::Covers(Vec2 point) const {
  return std::any_of(buttons_.begin(), buttons_.end(), [&](const GuiRect& r) { return r.Contains(point); });
}

// A click needs press and release on the same id, and ids count up from 0 in call order, so
// callers must keep that order from frame to frame. Outside a frame nothing is recorded.
bool DevPanel::Button(const GuiRect& rect, std::string_view label) {
  if (!inFrame_) return false;
  buttons_.push_back(rect);
  ContextScope scope(context_);
  ImGui::SetCursorPos(ImVec2(rect.x, rect.y));
  // Labels may repeat or change (a toggle's text), so buttons are told apart by their place.
  ImGui::PushID(buttonId_++);
  const std::string text(label);
  const bool clicked = ImGui::Button(text.c_str(), ImVec2(rect.width, rect.height));
  ImGui::PopID();
  return clicked;
}

void DevPanel::EndFrame() {
  if (!inFrame_) return;
  ContextScope scope(context_);
  ImGui::End();
  // Matches the two PushStyleVar calls in BeginFrame.
  ImGui::PopStyleVar(2);
  ImGui::Render();
  inFrame_ = false;
  const ImDrawData* data = ImGui::GetDrawData();
  if (!data) return;
  for (int l = 0; l < data->CmdListsCount; ++l) {
    const ImDrawList* list = data->CmdLists[l];
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback || cmd.ElemCount == 0) continue;
      GeometryDraw draw;
      // The command carries only a raw pointer; a match with atlas_ gives the draw the owning
      // handle, and anything else gets a null texture.
      draw.texture = static_cast<Texture*>(cmd.GetTexID()) == atlas_.get() ? atlas_ : nullptr;
      // ClipRect holds two corners: (10, 20, 110, 70) becomes x 10, y 20, width 100, height 50.
      draw.clip =
          RectF{cmd.ClipRect.x, cmd.ClipRect.y, cmd.ClipRect.z - cmd.ClipRect.x, cmd.ClipRect.w - cmd.ClipRect.y};
      draw.sort = {kLayer, l};
      // Each command gets its own compact vertex list, indexed from 0.
      draw.indices.reserve(cmd.ElemCount);
      // Source indices 7, 8, 9, 7, 9, 10 become 0, 1, 2, 0, 2, 3 with four vertices; -1 marks a
      // vertex not copied yet.
      std::vector<int> remap(static_cast<std::size_t>(list->VtxBuffer.Size), -1);
      for (unsigned i = 0; i < cmd.ElemCount; ++i) {
        const unsigned source = cmd.VtxOffset + list->IdxBuffer[static_cast<int>(cmd.IdxOffset + i)];
        int& slot = remap[source];
        if (slot < 0) {
          const ImDrawVert& v = list->VtxBuffer[static_cast<int>(source)];
          slot = static_cast<int>(draw.vertices.size());
          // The casts keep the low byte, so no mask is needed after the shifts.
          Rgba8 color{static_cast<std::uint8_t>(v.col >> IM_COL32_R_SHIFT),
                      static_cast<std::uint8_t>(v.col >> IM_COL32_G_SHIFT),
                      static_cast<std::uint8_t>(v.col >> IM_COL32_B_SHIFT),
                      static_cast<std::uint8_t>(v.col >> IM_COL32_A_SHIFT)};
          draw.vertices.push_back({{v.pos.x, v.pos.y}, color, {v.uv.x, v.uv.y}});
        }
        draw.indices.push_back(slot);
      }
      renderer_.Draw(std::move(draw));
    }
  }
}

}  // namespace engine
