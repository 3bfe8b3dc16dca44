#pragma once

// Registers every battle class (stage, actors, projectiles, display) and plugs the stage monster into
// the rules (the poison tick reaches the monster on the stage).
void RegisterBattleTypes();
