#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"

// Beside a text: before the first frame shows the text of LangueKey in the current language, in that
// language's font. Fonts are resource paths; an empty slot takes the game's font for it.
class UITextLanguages : public engine::Behaviour {
 public:
  static constexpr const char* kSimplifiedFont = "font/cn/huiwenmingchao SDF";
  static constexpr const char* kTraditionalFont = "font/trcn/huiwenmingchao TR SDF";
  static constexpr const char* kJapaneseFont = "font/jp/huiwenmingchao jp SDF";

  std::string LangueKey;
  std::string oriFont;  // "cn" and any code without a slot of its own
  std::string enFont;
  std::string trcnFont;
  std::string jpFont;

  void Awake() override;
  void Start() override;

  // The font slot for a language code.
  const std::string& FontFor(const std::string& code) const;

  static void Bind(engine::Binder<UITextLanguages>& b);
};
