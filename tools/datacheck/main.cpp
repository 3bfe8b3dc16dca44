// datacheck: loads the game data through the game's loaders in every language, builds every scene
// and template with the game's own types, and lists what the game would trip over. Exit status 0
// when nothing was found, 1 when something was, 2 on misuse.
//
//   datacheck [--user FOLDER] [--generated FOLDER] [ASSETS]
//
// ASSETS is the packaged assets folder (default "assets"); --user a per-user data folder whose
// copies override packaged tables, as in the game; --generated the data made at build time
// (default: this build's assets-generated folder), searched after ASSETS as the game searches it.

#include <iostream>
#include <string>

#include "engine/core/Log.h"
#include "game/data/check/DataCheckRun.h"
#include "game/title/RegisterGameTypes.h"

int main(int argc, char** argv) {
  DataCheckOptions options;
  options.generated = OPERA_GENERATED_ASSETS_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--user" && i + 1 < argc) {
      options.user = argv[++i];
    } else if (arg == "--generated" && i + 1 < argc) {
      options.generated = argv[++i];
      options.generatedRequired = true;
    } else if (!arg.empty() && arg[0] == '-') {
      std::cerr << "usage: datacheck [--user FOLDER] [--generated FOLDER] [ASSETS]\n";
      return 2;
    } else {
      options.assets = arg;
    }
  }
  engine::Log::InitForTests();  // keeps the console to warnings and errors
  RegisterGameTypes();
  return RunDataCheck(options, std::cout, std::cerr);
}
