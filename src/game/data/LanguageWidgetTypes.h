#pragma once

// Registers UITextLanguages and UIImageLanguages by name for the scene files. Call once before
// loading scenes that use them.
void RegisterLanguageWidgetTypes();
