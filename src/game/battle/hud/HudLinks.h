#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/display/BGMManager.h"
#include "game/state/Enums.h"

namespace engine {
class Node;
}
class BallGroudModeControll;

// The battle controller's operations the display and its icons call, each a no-op with one warning
// when the display has no controller (the scene's "MainControll" is looked up when unset).
namespace hud_links {
BallGroudModeControll* Controller(engine::Handle<BallGroudModeControll>& held);
void TimeIsPause(engine::Handle<BallGroudModeControll>& held);
void TimeIsContinue(engine::Handle<BallGroudModeControll>& held);
void BackHome(engine::Handle<BallGroudModeControll>& held);
void InitGuide(engine::Handle<BallGroudModeControll>& held);
void ShowChooseBox(engine::Handle<BallGroudModeControll>& held, int chooseType);
void ShowChooseCoreBox(engine::Handle<BallGroudModeControll>& held);
void PlaySong(engine::Handle<BallGroudModeControll>& held, const std::string& clip, BGMManager::SongEnd onEnd);
void SetChooseCoreItem(engine::Handle<BallGroudModeControll>& held, CoreEffectEnum kind);
// ResetGroudSetColor and RefreshCoreInfo of the battle view.
void ResetGroudSetColor(engine::Handle<BallGroudModeControll>& held);
void RefreshCoreInfo(engine::Handle<BallGroudModeControll>& held);
// The floating number on a heart pop-up.
void ShowTheHurt(engine::Node& popup, int number, int type);
}  // namespace hud_links
