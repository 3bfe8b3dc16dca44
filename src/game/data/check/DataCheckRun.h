#pragma once

#include <filesystem>
#include <ostream>

// One run of the datacheck tool over a packaged assets folder: the tables (when it has a JSON
// folder) through the game's loaders in every language, then every scene and template. The caller
// registers the component types first.
struct DataCheckOptions {
  std::filesystem::path assets = "assets";
  std::filesystem::path user;       // per-user copies of tables; empty: a fresh temporary folder
  std::filesystem::path generated;  // data made at build time, a further packaged root; empty: none
  bool generatedRequired = false;   // named by the user: a missing folder is an error, not a note
};

// Lists every problem on out, notes and usage errors on err. Returns 0 when nothing was found, 1
// when something was, 2 when the run could not be made.
int RunDataCheck(const DataCheckOptions& options, std::ostream& out, std::ostream& err);
