#include "game/battle/fly/PoemChars.h"

#include <iterator>

#include <utf8.h>

std::vector<std::string> PoemCharacters(const std::string& poem) {
  std::string valid;
  utf8::replace_invalid(poem.begin(), poem.end(), std::back_inserter(valid));
  std::vector<std::string> out;
  for (auto it = valid.begin(); it != valid.end();) {
    auto start = it;
    utf8::next(it, valid.end());
    out.emplace_back(start, it);
  }
  return out;
}

namespace poem_text {
std::string Join(const std::vector<std::string>& pieces) {
  std::string out;
  for (const auto& p : pieces) out += p;
  return out;
}
}  // namespace poem_text
