#include "game/battle/fly/PoemChars.h"

#include "engine/core/Utf8.h"

std::vector<std::string> PoemCharacters(const std::string& poem) {
  std::vector<std::string> out;
  for (char32_t c : engine::Utf8CodePoints(poem)) out.push_back(engine::ToUtf8(c));
  return out;
}

namespace poem_text {
std::string Join(const std::vector<std::string>& pieces) {
  std::string out;
  for (const auto& p : pieces) out += p;
  return out;
}
}  // namespace poem_text
