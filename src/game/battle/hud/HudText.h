#pragma once

#include <string>

#include "engine/core/Handle.h"

namespace engine {
class UiText;
}

// Texts the display writes at run time: the words come from the language table, the face from the
// current language (as UITextLanguages gives the scene's fixed labels).
namespace hud_text {
const char* LanguageFont();
void Set(const engine::Handle<engine::UiText>& text, std::string value);
}  // namespace hud_text
