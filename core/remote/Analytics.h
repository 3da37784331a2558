#pragma once
// Analytics: starts the social, attribution and analytics SDKs and logs the game's named
// events. Each event goes to the analytics SDK once its dependency check reported it
// available (earlier events are neither sent nor queued) and, when the remote configuration
// maps the event name to an attribution token, to the attribution SDK as well.
#include <string>

#include "engine/tasks/Task.h"

namespace Nimbra::Utils {

class Analytics {
 public:
  static inline bool analyticsInitializing = false;
  static inline bool analyticsInitialized = false;

  /// Starts the three SDKs: InitSocial, InitAttribution, InitAnalytics (in that order).
  static void Initialize();
  /// Logs the event (see the class comment).
  static void LogEvent(const std::string& name);
  static void OnAppResume() {}
  static void OnAppPause() {}
  static void OnAppQuit() {}

  static void InitSocial();
  /// Starts the attribution SDK with Consts::attributionAppToken.
  static void InitAttribution();
  /// Starts the analytics dependency check without waiting.
  static void InitAnalytics();
  /// The dependency check; ends at once when it is running or done.
  static Engine::Task<> InitAnalyticsAsync();
  /// Back to the state at start-up (tests).
  static void Reset();
};

}  // namespace Nimbra::Utils
