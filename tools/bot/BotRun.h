#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bot {

// random: any choice a page offers, at random. sensible: the choices a careful player makes (common
// attack, heart and speed cores, supporting cards of the lead's opera, the undo after a loss).
enum class Strategy { Random, Sensible };
std::string_view StrategyName(Strategy strategy);
std::optional<Strategy> ParseStrategy(std::string_view name);

struct RunOptions {
  std::uint32_t seed = 1;
  Strategy strategy = Strategy::Random;
  int maxFights = 16;  // stops once this many fights have ended (won or lost)
  bool trace = false;  // every click and page on stderr
};

// Frame limits: a fight that does not end, or a page that does not answer, fails the run.
inline constexpr int kFightFrameLimit = 10'800;
inline constexpr int kPageFrameLimit = 1'800;
inline constexpr int kMaxUndos = 3;
inline constexpr int kMaxSlowFrames = 300;  // a speed or pause choice, before x3 resumes

struct RunResult {
  std::uint32_t seed = 0;
  Strategy strategy = Strategy::Random;
  int difficulty = -1;
  std::string lead;
  int fightsEnded = 0;  // fights won or lost, refights included
  int kills = 0;        // monsters beaten when the run stopped
  bool won = false;     // all sixteen beaten
  bool lost = false;    // lost and not taken back
  int undos = 0;
  long frames = 0;
  std::vector<std::string> violations;  // invariants broken, frame limits passed, errors
};

// Plays one run from the title in a fresh game (this process's game state and player folder).
RunResult PlayRun(const RunOptions& options);

}  // namespace bot
