#pragma once

// Registers every screen class of the battle scene.
void RegisterBattleTypes();
