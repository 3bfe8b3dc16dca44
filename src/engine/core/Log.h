#pragma once

#include <fmt/format.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The one logger the game's log lines go through. Tests read them back with LogCapture.
class Log {
 public:
  enum class Level { Debug, Info, Warning, Error };

  static void Write(Level level, std::string_view line);
  static void Debug(std::string_view line) { Write(Level::Debug, line); }
  static void Info(std::string_view line) { Write(Level::Info, line); }
  static void Warning(std::string_view line) { Write(Level::Warning, line); }
  static void Error(std::string_view line) { Write(Level::Error, line); }

  template <typename... Args>
  static void Infof(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warningf(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Warning, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Errorf(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
  }

  // Test programs keep the console quiet below warnings; captures still see every line.
  static void InitForTests();
  // Nothing on the console at all (fuzzers, where every input is bad); captures still see every line.
  static void MuteConsole();
};

struct LogLine {
  Log::Level level;
  std::string text;
};

// While alive, records every line written to the log (RAII; captures may nest).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  std::vector<std::string> Texts() const;
  bool Contains(std::string_view fragment) const;
  // Lines whose text contains the fragment.
  int Count(std::string_view fragment) const;
  void Clear();

 private:
  friend class Log;
  void Record(Log::Level level, std::string_view line);
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
};

}  // namespace engine
