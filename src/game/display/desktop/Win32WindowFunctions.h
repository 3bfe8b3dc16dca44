#pragma once

#include "game/display/desktop/WindowFunctions.h"

namespace desktop {

// The real functions, on Windows only (null elsewhere).
std::unique_ptr<WindowFunctions> MakeWin32WindowFunctions();

}  // namespace desktop
