/*
 * Sends each line to one coloured stderr logger and then to every registered capture. Captures add
 * and remove themselves in a shared list under one mutex, and each guards its own lines with a
 * second. Write takes the list mutex first and the capture's own inside it; keep that order to
 * avoid a deadlock.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {
namespace {

std::mutex& CaptureMutex() {
  // Built on first use, so logging during static initialisation finds it ready.
  static std::mutex m;
  return m;
}

std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> list;
  return list;
}

spdlog::logger& Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto l = std::make_shared<spdlog::logger>("opera", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    l->set_level(spdlog::level::debug);
    return l;
  }();
  return *logger;
}

spdlog::level::level_enum ToSpd(Log::Level level) {
  switch (level) {
    case Log::Level::Debug: return spdlog::level::debug;
    case Log::Level::Info: return spdlog::level::info;
    case Log::Level::Warning: return spdlog::level::warn;
    case Log::Level::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
  // The line goes in as an argument, so braces in it are not read as a format.
  Logger().log(ToSpd(level), "{}", line);
  std::lock_guard lock(CaptureMutex());
  // Runs whatever the console level is, which is why muted lines are still captured.
  for (LogCapture* c : Captures()) c->Record(level, line);
}

void Log::InitForTests() { Logger().set_level(spdlog::level::warn); }

void Log::MuteConsole() { Logger().set_level(spdlog::level::off); }

LogCapture::LogCapture() {
  std::lock_guard lock(CaptureMutex());
  Captures().push_back(this);
}

LogCapture::~LogCapture() {
  // Waits for a Write in progress, so no line is recorded into a capture that has left the list.
  std::lock_guard lock(CaptureMutex());
  auto& list = Captures();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void LogCapture::Record(Log::Level level, std::string_view line) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(line)});
}

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> LogCapture::Texts() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  out.reserve(lines_.size());
  for (const auto& l : lines_) out.push_back(l.text);
  return out;
}

// Takes no lock itself: Count locks the mutex, which is not recursive.
bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
