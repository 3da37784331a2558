/*
 * Starts three SDKs in turn and passes named events on to two of them. Only analytics is gated by
 * state: InitAnalyticsAsync sets analyticsInitialized once its dependency check has ended, and
 * LogEvent reads that flag at each call. RemoteConfig's fetch awaits the same coroutine, so
 * whichever caller comes first runs the check. Attribution tokens come from the RemoteConfig
 * table, so that route depends on the table's contents and not on the flag.
 */
#include "core/remote/Analytics.h"

#include "core/app/Consts.h"
#include "core/app/Log.h"
#include "core/remote/RemoteConfig.h"
#include "engine/app/Debug.h"
#include "engine/scene/Time.h"
#include "engine/sdk/AnalyticsService.h"
#include "engine/sdk/AttributionService.h"
#include "engine/sdk/SocialService.h"
#include "engine/tasks/Combinators.h"

namespace Nimbra::Utils {
namespace {
// Guards the listeners only: a second InitAttribution would otherwise add them again, while Start
// still runs on each call.
bool callbacksRegistered = false;
}  // namespace

void Analytics::Initialize() {
  InitSocial();
  InitAttribution();
  InitAnalytics();
}

void Analytics::InitSocial() {
  if (Engine::SocialService::IsInitialized()) {
    Engine::SocialService::ActivateApp();
    return;
  }
  Engine::SocialService::Init(
      [] {
        if (Engine::SocialService::IsInitialized())
          Engine::SocialService::ActivateApp();
        else
          Log::Warning("Failed to Initialize the Social SDK");
      },
      [](bool shown) { Engine::Time::SetTimeScale(shown ? 1.0f : 0.0f); });
}

void Analytics::InitAttribution() {
  Engine::AttributionConfig config;
  config.appToken = Consts::attributionAppToken;
  config.environment = Engine::AttributionEnvironment::Production;
  config.suppressLogs = true;
  config.sendInBackground = false;
  config.eventBuffering = false;
  config.launchDeferredDeeplink = true;
  // Only one callback of the SDK does anything: the attribution change is noted in the debug log.
  if (!callbacksRegistered) {
    callbacksRegistered = true;
    Engine::AttributionService::OnEventTracked().AddListener([](const std::string&) {});
    Engine::AttributionService::OnSessionTracked().AddListener([] {});
    Engine::AttributionService::OnAttributionChanged().AddListener(
        [](const std::string&) { Engine::Debug::Log("Attribution changed"); });
  }
  Engine::AttributionService::Start(config);
}

void Analytics::InitAnalytics() { InitAnalyticsAsync(); }

Engine::Task<> Analytics::InitAnalyticsAsync() {
  if (analyticsInitializing || analyticsInitialized) co_return;
  analyticsInitializing = true;
  Engine::Task<bool> check = Engine::AnalyticsService::CheckDependencies();
  // Waiting through WhenAny reads a failed check without a try block around co_await.
  Engine::Task<int> ended = Engine::WhenAny(std::vector<Engine::Task<>>{Engine::Task<>(check)});
  co_await ended;
  // GetResult is read only after success, so a failed check counts as unavailable. A check that
  // ends normally with false gives no warning. Both flags are then false, so a later call checks
  // again.
  const bool available = check.IsSucceeded() && check.GetResult();
  if (check.IsFaulted()) Log::Warning("Analytics dependency check failed");
  analyticsInitialized = available;
  analyticsInitializing = false;
}

void Analytics::LogEvent(const std::string& name) {
  if (analyticsInitialized) Engine::AnalyticsService::LogEvent(name);
  // The event name doubles as the table key, and the text stored under it is what gets tracked.
  if (RemoteConfig::ContainsKey(name)) Engine::AttributionService::TrackEvent(RemoteConfig::GetString(name, ""));
}

void Analytics::Reset() {
  analyticsInitializing = false;
  analyticsInitialized = false;
  callbacksRegistered = false;
}

}  // namespace Nimbra::Utils
