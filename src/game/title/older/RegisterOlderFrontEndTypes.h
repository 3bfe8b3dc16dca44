#pragma once

// The older title, level-select and scene-change screens.
void RegisterOlderFrontEndTypes();
