#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"

// Beside an image: before the first frame gives it the sprite (resource path) of the current language.
class UIImageLanguages : public engine::Behaviour {
 public:
  std::string CNImage;  // also for any code that is not one of the four
  std::string ENImage;
  std::string TRImage;
  std::string JPImage;

  void Start() override;

  const std::string& SpriteFor(const std::string& code) const;

  static void Bind(engine::Binder<UIImageLanguages>& b);
};
