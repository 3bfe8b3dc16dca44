/*
 * Backs the screen interface twice: one version forwards to the real window and renderer, the
 * other keeps its size in memory. A global pointer, null until SetCurrent is called, holds the
 * current screen without owning it.
 */
#include "engine/platform/Screen.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {
Screen* g_screen = nullptr;
}  // namespace

Screen* Screen::Current() { return g_screen; }
void Screen::SetCurrent(Screen* screen) { g_screen = screen; }

int WindowScreen::Width() const { return renderer_.OutputWidth(); }
int WindowScreen::Height() const { return renderer_.OutputHeight(); }
bool WindowScreen::SetResolution(int width, int height, bool fullScreen) {
  return window_.SetResolution(width, height, fullScreen);
}

bool FakeScreen::SetResolution(int width, int height, bool fullScreen) {
  // Recorded before the check, so a refused request such as 0x600 shows up in Calls() too.
  calls_.push_back({width, height, fullScreen});
  if (width <= 0 || height <= 0) return false;
  fullScreen_ = fullScreen;
  Resize(width, height);
  return true;
}

void FakeScreen::Resize(int width, int height) {
  width_ = width;
  height_ = height;
  // Runs after the size is stored, so the callback already reads the new one.
  if (onResize) onResize(width, height);
}

}  // namespace engine
