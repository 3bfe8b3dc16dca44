/*
 * Runs a loader so that a std::exception ends as a log line, a stored message and a false return.
 * Messages pile up across loaders until they are cleared.
 */
#include <exception>

#include "engine/core/Log.h"
#include "game/data/GameUtilTools.h"

namespace {
std::vector<std::string>& Errors() {
  static std::vector<std::string> errors;
  return errors;
}
}  // namespace

bool _GameUtilTools::RunLoaderReported(void (*loader)()) {
  try {
    loader();
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
    Errors().emplace_back(e.what());
    return false;
  }
}

const std::vector<std::string>& _GameUtilTools::LoadErrors() { return Errors(); }

void _GameUtilTools::ClearLoadErrors() { Errors().clear(); }
