// datacheck: loads the game data through the game's loaders in every language and lists what the
// rules would trip over. Exit status 0 when nothing was found, 1 when something was, 2 on misuse.
//
//   datacheck [--user FOLDER] [ASSETS]
//
// ASSETS is the packaged assets folder (default "assets"); FOLDER a per-user data folder whose
// copies override packaged tables, as in the game.

#include <stdlib.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "game/data/check/DataCheck.h"

int main(int argc, char** argv) {
  std::filesystem::path assets = "assets";
  std::filesystem::path user;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--user" && i + 1 < argc) {
      user = argv[++i];
    } else if (!arg.empty() && arg[0] == '-') {
      std::cerr << "usage: datacheck [--user FOLDER] [ASSETS]\n";
      return 2;
    } else {
      assets = arg;
    }
  }
  if (!std::filesystem::is_directory(assets / "JSON")) {
    std::cerr << "datacheck: " << (assets / "JSON").string() << " is not a folder\n";
    return 2;
  }
  bool ownUser = false;
  if (user.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "datacheck-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::cerr << "datacheck: cannot make a temporary per-user folder\n";
      return 2;
    }
    user = pattern;
    ownUser = true;
  }
  engine::Log::InitForTests();  // keeps the console to warnings and errors
  int status = 0;
  {
    std::string error;
    auto fs = engine::FileSystem::Mount({assets, user}, &error);
    if (!fs) {
      std::cerr << "datacheck: " << error << "\n";
      status = 2;
    } else {
      for (const std::string& language : CheckedLanguages()) {
        const DataCheckReport report = CheckGameData(language);
        std::cout << report.Text();
        std::cout << "[" << language << "] " << report.problems.size() << " problem(s)\n";
        if (!report.Ok()) status = 1;
      }
    }
  }
  if (ownUser) {
    std::error_code ec;
    std::filesystem::remove_all(user, ec);
  }
  return status;
}
