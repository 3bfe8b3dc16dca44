#pragma once

// Frame order of the battle's classes. The game clock steps at -1000, so every battle class (all
// greater) reads this frame's NowTime. Lower runs first within a frame phase.
namespace battle_order {
inline constexpr int kController = 100;  // keys, turn steps, per-second work
inline constexpr int kView = 110;        // heart and kill-count refresh
inline constexpr int kStage = 120;       // stage, audience figures
inline constexpr int kMonster = 200;     // the monster's clocks
inline constexpr int kWarrior = 210;     // the warriors' clocks
inline constexpr int kChorus = 220;      // chorus members
inline constexpr int kProjectile = 300;  // poem items, flying characters
inline constexpr int kPopUp = 400;       // floating numbers
inline constexpr int kDisplay = 500;     // battle display
}  // namespace battle_order
