#pragma once

// Before a language widget reads the language table: when the table holds no row, reads the settings
// (which choose the language) and then the table. A table that fails to load is logged and reported;
// the widget then leaves its scene's text.
void MakeLanguageTableReady();
