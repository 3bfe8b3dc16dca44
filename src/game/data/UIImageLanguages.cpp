#include "game/data/UIImageLanguages.h"

#include "engine/core/Node.h"
#include "engine/ui/UiImage.h"
#include "game/data/LanguageTableReady.h"
#include "game/state/BaseData.h"

const std::string& UIImageLanguages::SpriteFor(const std::string& code) const {
  if (code == "en") return ENImage;
  if (code == "trcn") return TRImage;
  if (code == "jp") return JPImage;
  return CNImage;
}

void UIImageLanguages::Start() {
  MakeLanguageTableReady();
  if (auto* image = GetNode().GetComponent<engine::UiImage>()) image->SetSprite(SpriteFor(BaseData::GameLanguages));
}

void UIImageLanguages::Bind(engine::Binder<UIImageLanguages>& b) {
  b.Field("CNImage", &UIImageLanguages::CNImage)
      .Field("ENImage", &UIImageLanguages::ENImage)
      .Field("TRImage", &UIImageLanguages::TRImage)
      .Field("JPImage", &UIImageLanguages::JPImage);
}
