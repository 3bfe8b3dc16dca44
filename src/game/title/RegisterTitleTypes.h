#pragma once

// Registers the title screen's controllers and rows by name.
void RegisterTitleTypes();
