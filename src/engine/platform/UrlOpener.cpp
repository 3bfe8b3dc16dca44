/*
 * Checks the form of a web address, hands it to SDL's opener only if it passes, and logs the
 * outcome.
 */
#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool IsOpenableUrl(std::string_view url) {
  std::string_view rest;
  if (url.rfind("https://", 0) == 0) {
    rest = url.substr(8);
  } else if (url.rfind("http://", 0) == 0) {
    rest = url.substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/' || url.size() > 2048) return false;
  // Read as unsigned, UTF-8 bytes from 0x80 up pass; as negative signed values they would fall
  // under the 0x20 test.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\' || c == '<' || c == '>') return false;
  }
  return true;
}

bool OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Errorf("refused to open the address \"{}\"", url);
    return false;
  }
  // A string_view need not end in a null byte, which the C call requires.
  const std::string text(url);
  if (SDL_OpenURL(text.c_str()) != 0) {
    Log::Errorf("cannot open {}: {}", text, SDL_GetError());
    return false;
  }
  Log::Infof("opened {}", text);
  return true;
}

}  // namespace engine
