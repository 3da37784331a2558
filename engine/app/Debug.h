#pragma once
// The engine's debug log: information, warning, error and exception channels, written to the
// console and, once a log file is opened, to a file in the persistent data folder.
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Log, Warning, Error, Exception };

class Debug {
 public:
  using Listener = std::function<void(LogType, std::string_view)>;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(const std::exception& error);
  static void LogException(std::string_view what);
  static void Write(LogType type, std::string_view message);

  /// Also writes every message to the file at path (created with its folders). Replaces an
  /// earlier file. Returns false (and logs) when the file cannot be opened.
  static bool OpenLogFile(const std::string& path);
  /// The file messages go to, or empty.
  static const std::string& LogFilePath();
  static void CloseLogFile();
  /// Turns console output on or off (tests keep it quiet).
  static void SetConsoleEnabled(bool enabled);

  /// Listeners see every message, from any thread; used by tests and the script runner.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
};

}  // namespace Engine
