#pragma once
// The host runs the game: it starts SDL (a real window, or headless on the dummy drivers),
// opens the display, installs the engine modules, lets the game register and open its first
// scene, then drives the frame loop until the game quits, a frame limit is reached or an
// automation script ends.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

struct HostOptions {
  bool headless = false;
  std::string scriptPath;  ///< automation script to run, or empty
  std::string shotsDir;    ///< where relative screenshot paths of the script go
  double fixedDt = 0.0;    ///< seconds per frame; 0 = real time
  std::optional<std::uint64_t> seed;
  int width = 540;
  int height = 960;
  int maxFrames = -1;   ///< stop after this many frames (-1 = no limit)
  bool touch = false;   ///< the mouse acts as one finger
  std::string dataDir;  ///< persistent data folder, or empty for the default
  std::string title = "Window";
};

class Host {
 public:
  /// Runs until the end. boot registers scenes and templates and loads the first scene; it
  /// runs after the engine is up. Returns the process exit status (non-zero when SDL could not
  /// start or a script step failed).
  static int Run(const HostOptions& options, const std::function<void()>& boot);
  static const HostOptions& Options();
};

/// Installs the engine modules that need the host (SDL event handlers, script commands).
void InstallEngineModules(const HostOptions& options);

}  // namespace Engine
