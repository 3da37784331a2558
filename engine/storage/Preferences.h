#pragma once
// The game's preference store: one PreferenceStore in Application::PersistentDataPath(),
// opened on first use. Opening it also installs its automatic saves: a frame-loop system that
// saves a short while after a change and when the application is asked to quit, and an SDL
// handler that saves when the application goes to the background, loses focus or is closed.
// The host should call Flush once more after the last frame. Main thread only.
#include <string>
#include <string_view>

#include "engine/storage/PreferenceStore.h"

namespace Engine {

class Preferences {
 public:
  static bool HasKey(std::string_view key);
  /// The text under key, or defaultValue.
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  /// Writes pending changes now. Returns true when the file equals the memory copy.
  static bool Save();
  /// Saves pending changes if the store is open (does not open it). For the host at exit.
  static void Flush();

  /// The store itself, opened on first use in the data folder of that moment (Close to reopen).
  static PreferenceStore& Store();
  /// Saves and closes the store; the next call opens it again from the file (tests, restarts).
  static void Close();
};

}  // namespace Engine
