#pragma once

#include "engine/core/Handle.h"

class BallGroudBaseControll;

// Where the strip and the story hand over: the win page, set up again (it pays once), or, when the
// run was lost meanwhile, the lose box again (setting up the win page then would pay a lost fight).
namespace win_page_return {
void ShowWinPage(BallGroudBaseControll* controller);
}  // namespace win_page_return
