/*
 * Both ends of the line protocol between a worker process and its parent. RunWorker plays a run
 * and prints its report; ParseWorkerOutput rebuilds the result from that text. A change to the
 * fields or their order has to be made in both.
 */
#include "SweepWorker.h"

#include <fmt/format.h>

#include <cstdio>
#include <sstream>

#include "engine/core/Log.h"

namespace sweep {

namespace {

// One record is one line, so a line break inside a text would split it and lose the rest.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

}  // namespace

int RunWorker(const bot::RunOptions& options) {
  // The parent reads stdout and stderr through one pipe, so console logging would mix with the
  // report. The capture has to exist before the run starts to collect its errors.
  engine::Log::MuteConsole();
  engine::LogCapture log;
  const bot::RunResult r = bot::PlayRun(options);
  // An empty lead is written as "-", since the reader splits at blanks and a gap would shift the
  // later fields. The reader leaves the "-" as it is.
  std::string out = fmt::format("run {} {} {} {} {} {} {} {} {} {}\n", r.seed, bot::StrategyName(r.strategy),
                                r.difficulty, r.lead.empty() ? "-" : r.lead, r.fightsEnded, r.kills, r.won ? 1 : 0,
                                r.lost ? 1 : 0, r.undos, r.frames);
  for (const auto& v : r.violations) out += "violation " + OneLine(v) + "\n";
  for (const auto& line : log.Lines())
    if (line.level == engine::Log::Level::Error) out += "logerror " + OneLine(line.text) + "\n";
  std::fputs(out.c_str(), stdout);
  std::fflush(stdout);
  return r.violations.empty() ? 0 : 1;
}

WorkerReport ParseWorkerOutput(const std::string& text) {
  WorkerReport report;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const auto space = line.find(' ');
    const std::string kind = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (kind == "run") {
      std::istringstream fields(rest);
      std::string strategy;
      int won = 0, lost = 0;
      bot::RunResult& r = report.result;
      // All ten fields must parse before the report counts as complete; lines of other kinds are
      // passed over.
      if (fields >> r.seed >> strategy >> r.difficulty >> r.lead >> r.fightsEnded >> r.kills >> won >> lost >>
          r.undos >> r.frames) {
        r.strategy = bot::ParseStrategy(strategy).value_or(bot::Strategy::Random);
        r.won = won != 0;
        r.lost = lost != 0;
        report.complete = true;
      }
    } else if (kind == "violation") {
      report.result.violations.push_back(rest);
    } else if (kind == "logerror") {
      report.logErrors.push_back(rest);
    }
  }
  return report;
}

}  // namespace sweep
