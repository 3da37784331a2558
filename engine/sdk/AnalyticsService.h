#pragma once
// Stand-in for the analytics SDK: a dependency check that reports whether the service can work
// (here: whether its event log can be written), and named events with optional parameters,
// recorded as lines of the "analytics" event log. Events logged before the check reported the
// service available are dropped, as the real service would not have been started.
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/tasks/Task.h"

namespace Engine {

class AnalyticsService {
 public:
  using Parameter = std::variant<std::string, double, long long>;

  /// Runs the dependency check; the task ends (on the main thread, next frame) with whether the
  /// service is available. Repeated calls run it again.
  static Task<bool> CheckDependencies();
  /// True once a check reported the service available.
  static bool IsAvailable();
  /// Records an event by name, with parameters; ignored (false) while not available.
  static bool LogEvent(const std::string& name, const std::map<std::string, Parameter>& parameters = {});
  /// Forgets the check (tests).
  static void Reset();
};

}  // namespace Engine
