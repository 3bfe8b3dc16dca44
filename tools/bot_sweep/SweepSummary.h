#pragma once

#include <string>
#include <vector>

#include "BotRun.h"

namespace sweep {

// One run as the parent saw it: the worker's result, or how the worker failed.
struct RunOutcome {
  std::uint32_t seed = 0;
  bot::Strategy strategy = bot::Strategy::Random;
  bot::RunResult result;
  std::vector<std::string> failures;  // crash, timeout, violation: each a text
  std::vector<std::string> logErrors;
};

// The report: per strategy, wins by difficulty and by lead, fights reached, frames per run, then
// every failure with the command that plays its seed again.
std::string Summary(const std::vector<RunOutcome>& runs, int maxFights);

}  // namespace sweep
