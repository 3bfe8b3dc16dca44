#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"

// Small helpers the run pages share: showing a referenced object or component's object, and
// writing texts in the current language's face. Empty references are skipped (a page part may
// leave out what it does not show).
namespace engine {
class UiText;
}

namespace run_ui {

template <typename T>
void Show(const engine::Handle<T>& ref, bool on) {
  if (!ref) return;
  if constexpr (std::is_same_v<T, engine::Node>) ref->SetActive(on);
  else ref->GetNode().SetActive(on);
}

template <typename T>
bool Shown(const engine::Handle<T>& ref) {
  if (!ref) return false;
  if constexpr (std::is_same_v<T, engine::Node>) return ref->ActiveSelf();
  else return ref->GetNode().ActiveSelf();
}

void SetText(const engine::Handle<engine::UiText>& text, std::string value);
// A text id of the language table in the current language.
std::string Words(std::string_view id);

}  // namespace run_ui
