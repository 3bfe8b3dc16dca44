/*
 * Declares a list row that carries its own mode and a handle back to the page, both filled in by
 * SetResolution::AddRes.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/platform/Window.h"

namespace engine {
class UiText;
}  // namespace engine
class SetResolution;

// One row of the settings page's resolution list.
class TempItem : public engine::Behaviour {
 public:
  engine::Handle<SetResolution> setResolution;
  engine::DisplayMode resolution;
  engine::Handle<engine::UiText> txt;
  // Shown while the row's size equals the page's current pick.
  engine::Handle<engine::Node> select;

  void OnClick();

  static void Bind(engine::Binder<TempItem>& b);
};
