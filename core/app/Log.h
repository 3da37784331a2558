#pragma once
// Log: the game's levelled logging front end over the engine's debug log. Every message below
// the current level is dropped before any text is built, so debug logging in hot paths costs
// one comparison when the game runs at the Error level.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Nimbra {

class Log {
 public:
  enum class Level { All = 0, Debug = 1, Warning = 2, Error = 3, None = 4 };

  /// The current threshold: Debug in development builds, Error otherwise (as the engine's
  /// Application::IsDevelopmentBuild reports).
  static Level level;

  /// Lowers the threshold to Debug (the hidden debug switch of the settings screen).
  static void Enable();

  /// Information channel; printed when level <= Debug.
  template <class T>
  static void Debug(const T& message) {
    if (Allows(Level::Debug)) WriteInfo(ToText(message));
  }
  /// Information channel, composite format ("{0}", "{1}", ...).
  template <class... A>
  static void DebugFormat(std::string_view format, const A&... args) {
    if (Allows(Level::Debug)) WriteInfo(Format(format, fmt::make_format_args(args...)));
  }
  /// Warning channel; printed when level <= Warning.
  template <class T>
  static void Warning(const T& message) {
    if (Allows(Level::Warning)) WriteWarning(ToText(message));
  }
  template <class... A>
  static void WarningFormat(std::string_view format, const A&... args) {
    if (Allows(Level::Warning)) WriteWarning(Format(format, fmt::make_format_args(args...)));
  }
  /// Error channel; printed when level <= Error.
  template <class T>
  static void Error(const T& message) {
    if (Allows(Level::Error)) WriteError(ToText(message));
  }
  template <class... A>
  static void ErrorFormat(std::string_view format, const A&... args) {
    if (Allows(Level::Error)) WriteError(Format(format, fmt::make_format_args(args...)));
  }

  /// True when a message of this channel would be printed now.
  static bool Allows(Level channel) { return static_cast<int>(level) <= static_cast<int>(channel); }

 private:
  template <class T>
  static std::string ToText(const T& message) {
    if constexpr (std::is_pointer_v<T> && std::is_convertible_v<const T&, std::string_view>) {
      return message ? std::string(message) : std::string("null");
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(message));
    } else if constexpr (requires { message.ToString(); }) {
      return std::string(message.ToString());
    } else {
      return fmt::format("{}", message);
    }
  }
  /// Formats, or on a malformed format returns the format text with the reason appended.
  static std::string Format(std::string_view format, fmt::format_args args);
  static void WriteInfo(const std::string& text);
  static void WriteWarning(const std::string& text);
  static void WriteError(const std::string& text);
};

}  // namespace Nimbra
