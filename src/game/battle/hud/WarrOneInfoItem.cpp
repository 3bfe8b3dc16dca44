/*
 * Fills one stat row from a stat type and an already formatted value.
 */
#include "game/battle/hud/WarrOneInfoItem.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/hud/HudText.h"
#include "game/data/EnumExtensions.h"
#include "game/state/EnumTable.h"

void WarrOneInfoItem::SetInfo(WarrOneInfoTypeEnum type, const std::string& value) {
  InfoType = type;
  hud_text::Set(InfoText, EnumExtensions::ToChinese(type) + " " + value);
  // The enumerator's name is also the image's file name, so renaming an enumerator changes which
  // sprite is asked for.
  if (InfoImage) InfoImage->SetSprite("UI/skillicon/" + EnumToString(type));
}

void WarrOneInfoItem::Bind(engine::Binder<WarrOneInfoItem>& b) {
  b.Field("InfoText", &WarrOneInfoItem::InfoText).Field("InfoImage", &WarrOneInfoItem::InfoImage);
}
