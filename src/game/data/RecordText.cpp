#include "game/data/RecordText.h"

#include "engine/core/Utf8.h"

namespace record_text {

std::size_t CharacterCount(const std::string& text) { return engine::Utf8Count(text); }

}  // namespace record_text
