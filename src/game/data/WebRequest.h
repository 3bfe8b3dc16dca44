#pragma once

#include <string>
#include <string_view>

// The game's only web GET. It sends nothing over the network: it serves the data files of the two
// data folders by their locations (_GameUtilTools::TruePath() or PersPath() + "/" + a relative path)
// and answers anything else, and any path that climbs out of its folder, with a connection error.
struct WebResponse {
  bool ok = false;
  std::string text;
  std::string error;  // the connection error's text when not ok
};
WebResponse WebGet(std::string_view url);
