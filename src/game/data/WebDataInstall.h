#pragma once

#include <string>

// What a data request's answer installs, by kind: 5 the base numbers (`BaseLoadData`), 4 the level
// list (`LevelDic`), 1 the default settings of this session (`NewgameDateSet`, nothing written); any
// other kind installs nothing. Throws on a malformed answer, having changed nothing.
void InstallWebData(const std::string& url, const std::string& text, int kind);
