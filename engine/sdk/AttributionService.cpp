/*
 * Keeps one process-wide state with a started flag and three events, and writes each accepted call
 * to the "attribution" log. Start raises the session and attribution events synchronously, so
 * listeners must subscribe before it. TrackEvent works only after Start.
 */
#include "engine/sdk/AttributionService.h"

#include "engine/app/Debug.h"
#include "engine/sdk/SdkEventLog.h"

namespace Engine {
namespace {

struct State {
  bool started = false;
  Event<const std::string&> tracked;
  Event<> session;
  Event<const std::string&> attribution;
};
State& S() {
  static State s;
  return s;
}

}  // namespace

bool AttributionService::Start(const AttributionConfig& config) {
  State& s = S();
  if (s.started) {
    Debug::LogWarning("the attribution service is already started");
    return true;
  }
  if (config.appToken.empty()) {
    Debug::LogError("the attribution service needs an app token; not started");
    return false;
  }
  // Set before the events below are raised, so a listener may already call TrackEvent from its
  // callback.
  s.started = true;
  SdkEventLog::Append("attribution",
                      {{"start", config.environment == AttributionEnvironment::Production ? "production" : "sandbox"},
                       {"appToken", config.appToken},
                       {"sendInBackground", config.sendInBackground},
                       {"eventBuffering", config.eventBuffering},
                       {"launchDeferredDeeplink", config.launchDeferredDeeplink}});
  s.session.Invoke();
  s.attribution.Invoke("Organic");
  return true;
}

bool AttributionService::IsStarted() { return S().started; }

bool AttributionService::TrackEvent(const std::string& eventToken) {
  if (!S().started || eventToken.empty()) return false;
  // An event that could not be recorded is not announced: listeners hear only of tokens that are
  // in the log.
  if (!SdkEventLog::Append("attribution", {{"event", eventToken}})) return false;
  S().tracked.Invoke(eventToken);
  return true;
}

Event<const std::string&>& AttributionService::OnEventTracked() { return S().tracked; }
Event<>& AttributionService::OnSessionTracked() { return S().session; }
Event<const std::string&>& AttributionService::OnAttributionChanged() { return S().attribution; }

// Clearing the flag lets the next Start run in full again, but listeners must subscribe anew.
void AttributionService::Reset() {
  State& s = S();
  s.started = false;
  s.tracked.RemoveAllListeners();
  s.session.RemoveAllListeners();
  s.attribution.RemoveAllListeners();
}

}  // namespace Engine
