#include <CLI/CLI.hpp>

#include <iostream>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
  CLI::App app{"Opera Stage"};
  app.set_version_flag("--version", std::string("Opera Stage ") + OPERA_VERSION);
  CLI11_PARSE(app, argc, argv);

  // The title screen is not built yet: say so instead of opening an empty window.
  std::cout << "Opera Stage " << OPERA_VERSION << "\n"
            << "This build holds the game's rules and state only; the title screen and the battle stage\n"
            << "are not playable yet. Run scripts/test.sh to see what works.\n";
  engine::Log::Info("opera-stage started without a playable screen");
  return 0;
}
