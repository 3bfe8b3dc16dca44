// Saves that survive a kill: a child process writes the settings or the save, or runs the start-up
// load over an unreadable file, and is killed (SIGKILL) at a random moment. The file on disk is then
// always the old text or the new one, and an unreadable file is always somewhere, byte for byte.
// OPERA_KILL_TRIALS sets the number of trials per file (200 unless set).

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DataFixture.h"
#include "engine/core/Log.h"
#include "game/state/BaseData.h"

namespace {

using Clock = std::chrono::steady_clock;

int TrialCount() {
  const char* text = std::getenv("OPERA_KILL_TRIALS");
  const int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : 200;
}

struct RecordFile {
  const char* name;
  void (*save)();
  void (*load)();
  // Makes the next save's text differ from every earlier one.
  void (*change)(int trial);
};

const RecordFile kFiles[] = {
    {"gamedata.txt", &_GameUtilTools::SaveGameBaseDate, &_GameUtilTools::LoadGameDateOne,
     [](int trial) { BaseData::GameUniqueID = "player-" + std::to_string(trial); }},
    {"save/savedata.txt", &_GameUtilTools::SaveGameSaveDateOne, &_GameUtilTools::LoadGameSaveDateOne,
     [](int trial) { BaseData::GameGold = trial; }},
};

// Runs work in a child process and kills it after delay; returns once the child is gone.
void RunAndKill(void (*work)(), Clock::duration delay) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    work();
    _exit(0);
  }
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(delay).count();
  timespec pause{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
  while (nanosleep(&pause, &pause) != 0) {
  }
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
}

// How long a child takes to do work and exit: the median of a few runs.
Clock::duration ChildLifetime(void (*work)()) {
  std::vector<Clock::duration> times;
  for (int i = 0; i < 9; ++i) {
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
      work();
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    times.push_back(Clock::now() - start);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

class KilledSave : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    engine::Log::MuteConsole();  // thousands of saves and loads
    _GameUtilTools::LoadGameDateOne();
    _GameUtilTools::LoadGameSaveDateOne();
  }
  void TearDown() override {
    engine::Log::InitForTests();
    DataTest::TearDown();
  }

  std::vector<std::string> Leftovers(const RecordFile& file) const {
    std::vector<std::string> found;
    const std::filesystem::path path = UserFile(file.name);
    const std::string prefix = "." + path.filename().string() + ".tmp-";
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
      if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path().filename().string());
    return found;
  }

  // Any delay from none to a little over the time a whole write takes: kills land before, during and
  // after it.
  Clock::duration RandomDelay(Clock::duration lifetime) {
    const long long most = std::chrono::duration_cast<std::chrono::microseconds>(lifetime).count() * 6 / 5;
    std::uniform_int_distribution<long long> pick(0, most);
    return std::chrono::microseconds(pick(random_));
  }

  std::mt19937_64 random_{20261226};
};

TEST_F(KilledSave, AKilledWriteLeavesTheOldTextOrTheNewOneAndNoTemporaryFileOnceWrittenAgain) {
  const int trials = TrialCount();
  for (const RecordFile& file : kFiles) {
    SCOPED_TRACE(file.name);
    const Clock::duration lifetime = ChildLifetime(file.save);
    int keptOld = 0, gotNew = 0, killedMidWrite = 0;
    for (int trial = 1; trial <= trials; ++trial) {
      const std::string before = ReadUserFile(file.name);
      ASSERT_FALSE(before.empty());
      file.change(trial);
      RunAndKill(file.save, RandomDelay(lifetime));
      const std::string after = ReadUserFile(file.name);
      if (!Leftovers(file).empty()) ++killedMidWrite;
      // The same state written whole by this process: the new text the child was writing.
      file.save();
      const std::string whole = ReadUserFile(file.name);
      ASSERT_NE(whole, before) << "trial " << trial << ": the change made no new text";
      if (after == before) {
        ++keptOld;
      } else {
        ASSERT_EQ(after, whole) << "trial " << trial << ": the file is neither the old text nor the new one";
        ++gotNew;
      }
      ASSERT_TRUE(Leftovers(file).empty()) << "trial " << trial << ": a write left " << Leftovers(file).front();
    }
    std::printf("%s: %d trials, %d kept the old text, %d had the new one, %d killed mid-write (child %.2f ms)\n",
                file.name, trials, keptOld, gotNew, killedMidWrite,
                std::chrono::duration<double, std::milli>(lifetime).count());
    // The kills spread over the write: some land before it ends, some after.
    EXPECT_GT(keptOld, 0);
    EXPECT_GT(gotNew, 0);
  }
}

TEST_F(KilledSave, AKilledStartUpLoadNeverLosesAnUnreadableFile) {
  const int trials = std::max(1, TrialCount() / 4);
  for (const RecordFile& file : kFiles) {
    SCOPED_TRACE(file.name);
    const std::filesystem::path path = UserFile(file.name);
    auto putBroken = [&](int trial) { WriteUserFile(file.name, "{\"broken\": " + std::to_string(trial) + ",,}"); };
    putBroken(0);
    const Clock::duration lifetime = ChildLifetime(file.load);
    for (const std::filesystem::path& kept : KeptAside(file.name)) std::filesystem::remove(kept);
    int stillInPlace = 0, keptAside = 0;
    for (int trial = 1; trial <= trials; ++trial) {
      const std::string broken = "{\"broken\": " + std::to_string(trial) + ",,}";
      putBroken(trial);
      RunAndKill(file.load, RandomDelay(lifetime));
      const std::vector<std::filesystem::path> kept = KeptAside(file.name);
      const bool inPlace = std::filesystem::exists(path) && ReadUserFile(file.name) == broken;
      if (inPlace) {
        ++stillInPlace;
        ASSERT_TRUE(kept.empty()) << "trial " << trial << ": kept aside and still in place";
      } else {
        ASSERT_EQ(kept.size(), 1u) << "trial " << trial << ": the unreadable file is gone";
        std::ifstream in(kept.front(), std::ios::binary);
        const std::string keptText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_EQ(keptText, broken) << "trial " << trial << ": the copy kept aside is not the file";
        // What took its place, if anything yet, is the whole new record.
        if (std::filesystem::exists(path)) {
          EXPECT_TRUE(nlohmann::json::parse(ReadUserFile(file.name), nullptr, false).is_object())
              << "trial " << trial << ": torn: " << ReadUserFile(file.name);
        }
        ++keptAside;
      }
      for (const std::filesystem::path& k : kept) std::filesystem::remove(k);
    }
    std::printf("%s: %d load trials, %d still in place, %d kept aside\n", file.name, trials, stillInPlace, keptAside);
    EXPECT_GT(keptAside, 0);
    // Once loaded and written again, nothing temporary stays behind.
    putBroken(trials + 1);
    file.load();
    file.save();
    EXPECT_TRUE(Leftovers(file).empty());
  }
}

}  // namespace
