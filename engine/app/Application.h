#pragma once
// Facts about the running application and the few actions it can take on the device.
#include <functional>
#include <string>
#include <string_view>

#include "engine/app/SystemLanguage.h"

namespace Engine {

enum class RuntimePlatform { LinuxPlayer, Android };

/// What the game tells the engine about itself at start-up.
struct AppInfo {
  std::string identifier;  ///< package name, e.g. "com.example.game"
  std::string version;     ///< e.g. "1.0.0"
  std::string companyName;
  std::string productName;
};

class Application {
 public:
  static void Configure(const AppInfo& info);
  static const std::string& Identifier();
  static const std::string& Version();
  static const std::string& CompanyName();
  static const std::string& ProductName();

  static RuntimePlatform Platform();
  static bool IsMobilePlatform();
  /// Always false: the game never runs inside an authoring editor.
  static bool IsEditor() { return false; }
  /// True in builds other than Release.
  static bool IsDevelopmentBuild();

  /// The device language: from LANGUAGE, LC_ALL, LC_MESSAGES or LANG, in that order.
  static SystemLanguage GetSystemLanguage();

  /// Folder for everything the game writes (saves, pictures, logs). Defaults to
  /// $XDG_DATA_HOME/<company>/<product> (or ~/.local/share/...); created on first use. Always
  /// spelled one way: absolute, without ".", ".." or a trailing slash.
  static const std::string& PersistentDataPath();
  /// Sets the folder (made absolute against the working folder and spelled as above).
  static void SetPersistentDataPath(std::string path);
  /// Folder of the installed, read-only content.
  static const std::string& DataPath();
  static void SetDataPath(std::string path);

  /// Frames per second the loop aims at; -1 means as fast as the display allows.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool RunInBackground();
  static void SetRunInBackground(bool run);
  static bool IsFocused();
  static void SetFocused(bool focused);

  /// Opens a web address with the desktop (logged). Only http, https and mailto are opened.
  static void OpenURL(std::string_view url);
  /// Replaces what OpenURL does (headless runs and tests record instead of launching).
  static void SetUrlOpener(std::function<void(const std::string&)> opener);

  /// Asks the frame loop to stop after the current frame.
  static void Quit();
  static bool IsQuitRequested();
  static void ClearQuitRequest();
};

}  // namespace Engine
