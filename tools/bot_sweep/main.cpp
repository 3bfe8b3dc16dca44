// bot_sweep: plays seeded runs with the bot, each in a worker process of its own (this program
// again, with one seed), a number of them at once, and prints what they came to.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "SweepSummary.h"
#include "SweepWorker.h"

namespace {

using Clock = std::chrono::steady_clock;

// SIGINT or SIGTERM: no more runs start, the running workers are stopped, and what finished is summed up.
volatile sig_atomic_t stopRequested = 0;
// Only sets the flag, as little else is allowed in a signal handler; the main loop acts on it at
// the start of its next round.
void RequestStop(int) { stopRequested = 1; }

// A started worker and what is known of it. The job holds the read end of the pipe and a child
// still to be waited for; Finish closes the pipe, or the stop branch in main does. A pid of -1
// means no worker was started and the outcome already says why.
struct Job {
  pid_t pid = -1;
  int out = -1;  // the worker's stdout and stderr
  std::string text;
  Clock::time_point started;
  sweep::RunOutcome outcome;
  bool timedOut = false;
};

// Lines of a sanitizer's report or of a crash, as the worker printed them.
std::vector<std::string> CrashLines(const std::string& text) {
  // At most six lines are kept, so a long report does not flood the summary. A last line without a
  // line break is still looked at.
  std::vector<std::string> out;
  std::size_t from = 0;
  while (from < text.size() && out.size() < 6) {
    const auto end = text.find('\n', from);
    const std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (line.find("ERROR: AddressSanitizer") != std::string::npos ||
        line.find("ERROR: LeakSanitizer") != std::string::npos || line.find("runtime error:") != std::string::npos ||
        line.find("SUMMARY:") != std::string::npos || line.find("terminate called") != std::string::npos)
      out.push_back(line);
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return out;
}

// Starts this program again with --worker and both its output streams on one pipe. When the pipe
// or the fork fails, the job comes back with pid -1 and a failure text.
Job Spawn(const std::string& self, std::uint32_t seed, bot::Strategy strategy, int maxFights) {
  Job job;
  job.outcome.seed = seed;
  job.outcome.strategy = strategy;
  int fds[2];
  if (pipe(fds) != 0) {
    job.outcome.failures.push_back("cannot make a pipe");
    return job;
  }
  // The argument texts are made before the fork, which leaves the child only descriptor calls and
  // the exec.
  const std::string seedText = std::to_string(seed), fights = std::to_string(maxFights);
  const std::string strategyText(bot::StrategyName(strategy));
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    dup2(fds[1], STDERR_FILENO);
    close(fds[0]);
    close(fds[1]);
    execl(self.c_str(), self.c_str(), "--worker", "--seed", seedText.c_str(), "--strategy", strategyText.c_str(),
          "--max-fights", fights.c_str(), static_cast<char*>(nullptr));
    // Reached only when the exec failed. _exit leaves the parent's buffered output and exit
    // handlers alone, and Finish reports the run as "crash: exit 127".
    _exit(127);
  }
  // The parent must give up its write end, or the pipe would never read as closed after the worker
  // ends. Doing it before the next fork also keeps later workers from inheriting it.
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    job.outcome.failures.push_back("cannot start a worker");
    return job;
  }
  // Drain reads until nothing is left; on a blocking pipe it would hang on one quiet worker and
  // hold up the others.
  fcntl(fds[0], F_SETFL, O_NONBLOCK);
  job.pid = pid;
  job.out = fds[0];
  job.started = Clock::now();
  return job;
}

// Reads what the worker wrote so far; true once its output is closed.
bool Drain(Job& job) {
  char buffer[4096];
  while (true) {
    const ssize_t n = read(job.out, buffer, sizeof buffer);
    if (n > 0) {
      job.text.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    // Zero is the end of the output. A negative count, as when the pipe is empty for now, gives
    // false and the job is asked again later.
    return n == 0;
  }
}

// Turns the worker's text and exit status into the outcome. Needs the status from waitpid and the
// output drained to its end.
void Finish(Job& job, int status) {
  close(job.out);
  sweep::RunOutcome& o = job.outcome;
  const sweep::WorkerReport report = sweep::ParseWorkerOutput(job.text);
  o.result = report.result;
  // A worker that died early leaves a default result, so seed and strategy come from the job.
  o.result.seed = o.seed;
  o.result.strategy = o.strategy;
  o.logErrors = report.logErrors;
  for (const auto& v : report.result.violations) o.failures.push_back("violation: " + v);
  if (job.timedOut) o.failures.push_back("timeout: the worker was stopped");
  // The kill after a timeout also ends the worker by a signal; without the second test it would be
  // listed as a crash as well.
  if (WIFSIGNALED(status) && !job.timedOut) o.failures.push_back("crash: signal " + std::to_string(WTERMSIG(status)));
  // RunWorker exits with 1 when it reports violations, so a nonzero exit is a crash only when
  // there are none.
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0 && report.result.violations.empty())
    o.failures.push_back("crash: exit " + std::to_string(WEXITSTATUS(status)));
  if (!report.complete && o.failures.empty()) o.failures.push_back("crash: no report from the worker");
  // Added whatever the exit status was: a sanitizer can print a runtime error and let the program
  // go on to exit 0, and that run still counts as failed.
  for (const auto& line : CrashLines(job.text)) o.failures.push_back("  " + line);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Plays seeded runs with the bot in worker processes and prints what they came to"};
  int runs = 1, jobs = 1, maxFights = 0, timeout = 1800;
  std::uint32_t seed = 1;
  std::string strategy = "both";
  bool worker = false, trace = false, echo = false;
  app.add_option("--runs", runs, "Runs to play (seeds S, S+1, ...)")->check(CLI::Range(1, 1000000));
  app.add_option("--seed", seed, "The first seed");
  app.add_option("--jobs", jobs, "Worker processes at once")->check(CLI::Range(1, 256));
  app.add_option("--strategy", strategy, "random, sensible, or both (alternating by seed)")
      ->check(CLI::IsMember({"random", "sensible", "both"}));
  app.add_option("--max-fights", maxFights, "Stop a run after this many fights (won or lost); 0: play it out")
      ->check(CLI::Range(0, 1000));
  app.add_option("--timeout", timeout, "Seconds a worker may take before it is stopped")->check(CLI::Range(1, 86400));
  app.add_flag("--echo", echo, "Print each worker's whole output");
  app.add_flag("--worker", worker, "Play one run here (what the workers run)")->group("");
  app.add_flag("--trace", trace, "With --worker: every page and click on stderr")->group("");
  CLI11_PARSE(app, argc, argv);

  // A worker leaves here with one run played and never reaches the code that starts processes.
  if (worker) {
    bot::RunOptions options;
    options.seed = seed;
    options.strategy = bot::ParseStrategy(strategy).value_or(bot::Strategy::Random);
    options.maxFights = maxFights;
    options.trace = trace;
    return sweep::RunWorker(options);
  }

  char selfPath[4096];
  const ssize_t len = readlink("/proc/self/exe", selfPath, sizeof selfPath - 1);
  if (len <= 0) {
    std::fprintf(stderr, "bot_sweep: cannot find its own program\n");
    return 2;
  }
  // readlink adds no terminating zero, so the length it returned sets the end of the text.
  const std::string self(selfPath, static_cast<std::size_t>(len));

  std::deque<std::pair<std::uint32_t, bot::Strategy>> pending;
  for (int i = 0; i < runs; ++i) {
    const std::uint32_t s = seed + static_cast<std::uint32_t>(i);
    // "both" is no single strategy, so the fallback alternates by place in the sweep: from seed 10
    // on, 10 is random, 11 sensible, 12 random.
    bot::Strategy st = bot::ParseStrategy(strategy).value_or(i % 2 ? bot::Strategy::Sensible : bot::Strategy::Random);
    pending.emplace_back(s, st);
  }
  std::vector<Job> running;
  std::vector<sweep::RunOutcome> done;
  const auto wallStart = Clock::now();
  signal(SIGINT, RequestStop);
  signal(SIGTERM, RequestStop);
  bool stopped = false;
  while (!pending.empty() || !running.empty()) {
    if (stopRequested && !stopped) {
      stopped = true;
      pending.clear();
      // All are killed before the first wait, so they end side by side. The waits also bring their
      // CPU time into the total printed at the end.
      for (Job& j : running) kill(j.pid, SIGKILL);
      for (Job& j : running) {
        waitpid(j.pid, nullptr, 0);
        close(j.out);
      }
      running.clear();
      break;
    }
    while (!pending.empty() && static_cast<int>(running.size()) < jobs) {
      auto [s, st] = pending.front();
      pending.pop_front();
      Job job = Spawn(self, s, st, maxFights);
      // A worker that could not start takes no slot and goes straight to the finished runs with
      // its failure.
      if (job.pid < 0) done.push_back(job.outcome);
      else running.push_back(std::move(job));
    }
    std::vector<pollfd> fds;
    for (const Job& j : running) fds.push_back({j.out, POLLIN, 0});
    // Wakes on output, on a signal, or after 200 ms, so that timeouts are noticed even when the
    // workers print nothing.
    poll(fds.data(), fds.size(), 200);
    for (std::size_t i = 0; i < running.size();) {
      Job& j = running[i];
      const bool closed = Drain(j);
      if (!j.timedOut && Clock::now() - j.started > std::chrono::seconds(timeout)) {
        kill(j.pid, SIGKILL);
        j.timedOut = true;
      }
      int status = 0;
      // This wait blocks, so it comes only after the output has closed or the worker was killed;
      // otherwise one running worker would hold up the rest.
      if ((closed || j.timedOut) && waitpid(j.pid, &status, 0) == j.pid) {
        // Picks up what was written between the first Drain and the worker's end.
        Drain(j);
        Finish(j, status);
        if (echo) std::fputs(j.text.c_str(), stdout);
        std::fprintf(stderr, "bot_sweep: seed %u %s: %s (%zu/%d)\n", j.outcome.seed,
                     std::string(bot::StrategyName(j.outcome.strategy)).c_str(),
                     j.outcome.failures.empty() ? "ok" : "FAILED", done.size() + 1, runs);
        done.push_back(std::move(j.outcome));
        // The next job moves into place i, so the index stays; j must not be used after this.
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      ++i;
    }
  }
  const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
  if (stopped)
    std::printf("stopped on request: %zu of %d runs finished (unfinished ones are left out)\n", done.size(), runs);
  std::fputs(sweep::Summary(done, maxFights).c_str(), stdout);
  rusage children{};
  // Counts only children that were waited for. Four workers busy for 10 s give about 40 s of CPU
  // on 10 s of wall time.
  getrusage(RUSAGE_CHILDREN, &children);
  const double cpu = static_cast<double>(children.ru_utime.tv_sec + children.ru_stime.tv_sec) +
                     static_cast<double>(children.ru_utime.tv_usec + children.ru_stime.tv_usec) / 1e6;
  std::printf("wall %.1f s, worker CPU %.1f s\n", wall, cpu);
  // Exits with 1 when a finished run failed, otherwise 0, also after a stop on request.
  for (const auto& r : done)
    if (!r.failures.empty()) return 1;
  return 0;
}
