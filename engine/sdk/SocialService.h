#pragma once
// Stand-in for the social SDK: initialise with a completion callback and a hide callback, then
// record app activations. The completion callback runs on the main thread in the next frame;
// the hide callback runs when the service's own screens would cover the game (SimulateHide).
// Everything is recorded in the "social" event log.
#include <functional>

namespace Engine {

class SocialService {
 public:
  /// Starts initialising; onInitComplete runs next frame. onHide(shown) runs with false when
  /// the service hides the game and with true when the game is shown again.
  static void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHide);
  static bool IsInitialized();
  /// Records an app launch; ignored (false, warning) before initialisation completed.
  static bool ActivateApp();
  /// Raises the hide callback as the service's screens would (tests and demos).
  static void SimulateHide(bool gameShown);
  /// Forgets everything (tests).
  static void Reset();
};

}  // namespace Engine
