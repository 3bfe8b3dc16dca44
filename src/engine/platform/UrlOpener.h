#pragma once

#include <string>
#include <string_view>

namespace engine {

// Only plain http(s) addresses without spaces or control characters are opened; the address goes
// to SDL_OpenURL, never through a shell.
bool IsOpenableUrl(std::string_view url);
// Logs and returns false when the address is refused or SDL cannot open it.
bool OpenUrl(std::string_view url);

}  // namespace engine
