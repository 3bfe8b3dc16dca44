/*
 * Picks one of four sprite paths by language code and sets it on the node's UiImage. SpriteFor
 * chooses and Start applies, so a change of language after Start does not reach the image through
 * this code.
 */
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
  // A node without a UiImage is left as it is.
  if (auto* image = GetNode().GetComponent<engine::UiImage>()) image->SetSprite(SpriteFor(BaseData::GameLanguages));
}

void UIImageLanguages::Bind(engine::Binder<UIImageLanguages>& b) {
  b.Field("CNImage", &UIImageLanguages::CNImage, engine::ResourceKind::Sprite)
      .Field("ENImage", &UIImageLanguages::ENImage, engine::ResourceKind::Sprite)
      .Field("TRImage", &UIImageLanguages::TRImage, engine::ResourceKind::Sprite)
      .Field("JPImage", &UIImageLanguages::JPImage, engine::ResourceKind::Sprite);
}
