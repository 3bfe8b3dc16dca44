#pragma once

#include <optional>
#include <string>
#include <vector>

#include "BotRun.h"

namespace sweep {

// A worker plays one run and writes it on stdout as lines a parent reads back:
//   run <seed> <strategy> <difficulty> <lead> <fightsEnded> <kills> <won> <lost> <undos> <frames>
//   violation <text>
//   logerror <text>
int RunWorker(const bot::RunOptions& options);

struct WorkerReport {
  bot::RunResult result;
  std::vector<std::string> logErrors;
  bool complete = false;  // the run line was read
};
WorkerReport ParseWorkerOutput(const std::string& text);

}  // namespace sweep
