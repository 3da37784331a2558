/*
 * Sends each message to the console, to an optional log file and to registered listeners. The Log
 * functions all end in Write, which picks the spdlog level from the LogType. One mutex guards the
 * loggers and the listener list while Write uses them, and listeners are called after it is
 * released.
 */
#include "engine/app/Debug.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> console;
  std::shared_ptr<spdlog::logger> file;
  std::string filePath;
  bool consoleEnabled = true;
  int nextListener = 1;
  std::vector<std::pair<int, Debug::Listener>> listeners;

  LogState() {
    // The console logger writes to stderr, leaving stdout free for other output.
    console = std::make_shared<spdlog::logger>("console", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    console->set_pattern("%^[%L]%$ %v");
    console->set_level(spdlog::level::trace);
  }
};

LogState& State() {
  static LogState* state = new LogState();  // lives for the process; logging works during exit
  return *state;
}

spdlog::level::level_enum LevelOf(LogType type) {
  switch (type) {
    case LogType::Log:
      return spdlog::level::info;
    case LogType::Warning:
      return spdlog::level::warn;
    case LogType::Error:
      return spdlog::level::err;
    case LogType::Exception:
      return spdlog::level::critical;
  }
  // Reached only by a value outside the enumerators, which is logged as plain information.
  return spdlog::level::info;
}

}  // namespace

void Debug::Write(LogType type, std::string_view message) {
  LogState& s = State();
  // Listeners are copied under the lock and called without it, so a listener may itself log or add
  // and remove listeners; the mutex is not recursive and would otherwise deadlock. A listener
  // removed after the copy was taken still gets this message.
  std::vector<Listener> listeners;
  {
    std::lock_guard lock(s.mutex);
    // The message is passed as an argument, not as the format, so braces in it are printed as they
    // are.
    if (s.consoleEnabled) s.console->log(LevelOf(type), "{}", message);
    if (s.file) s.file->log(LevelOf(type), "{}", message);
    for (auto& [id, l] : s.listeners) listeners.push_back(l);
  }
  for (auto& l : listeners) l(type, message);
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(const std::exception& error) { Write(LogType::Exception, error.what()); }
void Debug::LogException(std::string_view what) { Write(LogType::Exception, what); }

bool Debug::OpenLogFile(const std::string& path) {
  LogState& s = State();
  try {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The true argument truncates an existing file.
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
    auto logger = std::make_shared<spdlog::logger>("file", sink);
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    logger->set_level(spdlog::level::trace);
    // Flushing at the lowest level writes out every message at once, so the last lines survive a
    // crash.
    logger->flush_on(spdlog::level::trace);
    // Locked only once the new file is open, so a failure above leaves the earlier log file in
    // use, and LogError in the handler can take the mutex.
    std::lock_guard lock(s.mutex);
    s.file = logger;
    s.filePath = path;
    return true;
  } catch (const std::exception& e) {
    LogError(std::string("could not open the log file ") + path + ": " + e.what());
    return false;
  }
}

const std::string& Debug::LogFilePath() { return State().filePath; }

void Debug::CloseLogFile() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.file.reset();
  s.filePath.clear();
}

void Debug::SetConsoleEnabled(bool enabled) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.consoleEnabled = enabled;
}

int Debug::AddListener(Listener listener) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Ids start at 1 and are not reused after removal, so a stale id cannot remove a newer listener.
  int id = s.nextListener++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void Debug::RemoveListener(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.listeners, [id](const auto& p) { return p.first == id; });
}

}  // namespace Engine
