#pragma once
// Stand-in for the attribution SDK: started once with a configuration, then tracks events by
// their token. Everything is recorded in the "attribution" event log; the callbacks of a real
// service (event tracked, session tracked, attribution changed) are raised from here.
#include <string>

#include "engine/scene/Event.h"

namespace Engine {

enum class AttributionEnvironment { Sandbox, Production };

struct AttributionConfig {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Production;
  bool suppressLogs = false;
  bool sendInBackground = false;
  bool eventBuffering = false;
  bool launchDeferredDeeplink = true;
};

class AttributionService {
 public:
  /// Starts the service (a second start is ignored with a warning). An empty app token is an
  /// error: logged, and the service stays stopped.
  static bool Start(const AttributionConfig& config);
  static bool IsStarted();
  /// Tracks an event by token; ignored (false) before Start or for an empty token.
  static bool TrackEvent(const std::string& eventToken);

  /// Raised after an event was recorded, with its token.
  static Event<const std::string&>& OnEventTracked();
  /// Raised when a usage period (session) was recorded at Start.
  static Event<>& OnSessionTracked();
  /// Raised once per run, at the first Start, with the network the install is attributed to.
  static Event<const std::string&>& OnAttributionChanged();
  /// Stops and forgets everything, listeners included (tests).
  static void Reset();
};

}  // namespace Engine
