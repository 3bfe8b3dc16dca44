#pragma once

// The chorus member, the battle display and its rows and icons.
void RegisterHudTypes();
