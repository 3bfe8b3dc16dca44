/*
 * Chooses the language of the texts shown, from the current and the base code held in BaseData.
 * Tables get an overlay only when the current code differs from the base and is in the fixed list;
 * single texts are looked up by row id.
 */
#include <array>

#include "engine/core/Log.h"
#include "game/data/GameUtilTools.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameLanguagesItem.h"

namespace {
constexpr std::array<std::string_view, 4> kLanguages{"cn", "en", "trcn", "jp"};
}  // namespace

bool _GameUtilTools::IsKnownLanguage(std::string_view code) {
  for (std::string_view known : kLanguages)
    if (known == code) return true;
  return false;
}

std::optional<std::string> _GameUtilTools::OverlayLanguage() {
  const std::string& code = BaseData::GameLanguages;
  if (code == BaseData::GameBaseLanguages) return std::nullopt;
  if (!IsKnownLanguage(code)) {
    engine::Log::Warning("language \"" + code + "\" is not one of cn, en, trcn, jp: the tables keep their base texts");
    return std::nullopt;
  }
  return code;
}

std::string _GameUtilTools::GetLanguage(std::string_view id) {
  const Ref<GameLanguagesItem>* row = BaseData::_GameLanguagesDict.Find(std::string(id));
  // A missing row shows as "error", but a row with no value for the current language gives an
  // empty text.
  if (!row || !*row) return "error";
  return (*row)->getMyValue(BaseData::GameLanguages).value_or(std::string());
}
