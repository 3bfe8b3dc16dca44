#pragma once

// The older board, its effects, the next-monster card and the monster animation scripts: placed by
// no shipped scene, but any scene may carry them.
void RegisterOlderBoardTypes();
