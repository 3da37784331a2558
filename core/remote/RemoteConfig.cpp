/*
 * Readers go through one table pointer, which aims at an empty map until Load points it at the
 * shipped defaults' own map; a successful fetch then writes into whichever map is current. Load
 * raises the loading flag before starting the task, so calls made meanwhile do nothing. The task
 * hands the table to the service as defaults, fetches, activates and copies the values back, and
 * its outcome decides whether loaded is set. The getters work before, during and after a fetch.
 */
#include "core/remote/RemoteConfig.h"

#include <map>
#include <memory>

#include "core/app/Log.h"
#include "core/config/ContentAssets.h"
#include "core/remote/Analytics.h"
#include "core/util/TaskExtension.h"
#include "core/variant/StringExtension.h"
#include "engine/app/Debug.h"
#include "engine/assets/Resources.h"
#include "engine/sdk/RemoteConfigService.h"

namespace Nimbra::Utils {
namespace {

struct State {
  std::shared_ptr<Scriptables::ScriptableStringDictionary> defaults;  // keeps data() alive
  Containers::StringDictionary empty;
  // Never null, so data() dereferences it without a check; it aims either at empty or into
  // defaults.
  Containers::StringDictionary* data = &empty;
  Engine::RemoteConfigService* service = nullptr;
};

State& S() {
  static State state;
  return state;
}

// A service set through SetService is returned as it is, without an address or options. The shared
// instance is configured only while its address is empty, so later calls leave it alone.
Engine::RemoteConfigService& Service() {
  if (S().service) return *S().service;
  Engine::RemoteConfigService& service = Engine::RemoteConfigService::Instance();
  if (service.Address().empty()) {
    const auto settings = Scriptables::ContentAssets::LoadStringDictionary("AppSettings");
    service.SetAddress(settings->Get(RemoteConfig::kAddressSetting, ""));
    Engine::WebRequestOptions options;
    // Milliseconds to seconds: 5000 / 1000.0 gives 5.0.
    options.timeoutSeconds = RemoteConfig::kStepTimeoutMs / 1000.0;
    options.connectTimeoutSeconds = RemoteConfig::kStepTimeoutMs / 1000.0;
    options.maxBytes = 1024 * 1024;
    service.SetRequestOptions(options);
  }
  return service;
}

// Clears `loading` however the fetch ends, also when its task is cancelled.
struct LoadingGuard {
  ~LoadingGuard() { RemoteConfig::loading = false; }
};

}  // namespace

Containers::StringDictionary& RemoteConfig::data() { return *S().data; }

void RemoteConfig::Load() {
  // A failed fetch leaves both flags false, so the next call gets past this line and tries again.
  if (loading || loaded) return;
  loading = true;
  if (Engine::Resources::FindFile(std::string("config/") + kDefaultConfigName, {".json"})) {
    S().defaults = Scriptables::ContentAssets::LoadStringDictionary(kDefaultConfigName);
    S().data = &S().defaults->dict;
  } else {
    Log::WarningFormat("RemoteConfig: no {0}; every setting reads its default until a fetch succeeds",
                       kDefaultConfigName);
  }
  InitRemoteConfig(kStepTimeoutMs);
}

namespace {

// The steps of a fetch; any failure (a time-out included) faults the task.
Engine::Task<> FetchSteps(int timeout) {
  Engine::Task<> analytics = Analytics::InitAnalyticsAsync();
  co_await analytics;
  Engine::RemoteConfigService& service = Service();

  Engine::Debug::Log("Setting defaults... ");
  std::map<std::string, std::string> defaults(RemoteConfig::data().begin(), RemoteConfig::data().end());
  Engine::Task<> setDefaults =
      Extensions::TaskExtension::WaitAsync(service.SetDefaults(std::move(defaults)), timeout, "SetDefaults timeout!");
  co_await setDefaults;

  Engine::Debug::Log("Fetching config data... ");
  Engine::Task<> fetch = Extensions::TaskExtension::WaitAsync(service.Fetch(RemoteConfig::kCacheExpirationSeconds),
                                                              timeout, "Fetch timeout!");
  co_await fetch;

  Engine::Debug::Log("Activating config data... ");
  // Whether anything changed does not matter here; only the outcome is awaited.
  Engine::Task<> activate =
      Extensions::TaskExtension::WaitAsync(Engine::Task<>(service.Activate()), timeout, "Activate timeout!");
  co_await activate;

  Engine::Debug::Log("Fetched config data. ");
  // Reached only when every step succeeded, so a failure leaves the table untouched. Nothing is
  // awaited inside the loop, so code on the main thread can't see a half-copied table. Keys the
  // service does not list keep their value.
  for (const std::string& key : service.AllKeys()) {
    const std::string value = service.GetValue(key);
    Log::DebugFormat("{0} = {1}", key, value);
    RemoteConfig::data()[key] = value;
  }
}

// Rethrowing is how the text behind an exception_ptr is reached. A null pointer or an exception
// not derived from std::exception ends at the last return.
std::string MessageOf(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return "unknown error";
}

}  // namespace

// The steps run as their own task so that their failure is read here without a try block
// around co_await (which some compilers mis-handle in coroutines).
Engine::Task<> RemoteConfig::InitRemoteConfig(int timeout) {
  LoadingGuard guard;
  Engine::Debug::Log("Initializing remote config... ");
  Engine::Task<> steps = FetchSteps(timeout);
  // Waiting on the wrapper rather than on steps keeps a failure from being thrown here; steps is
  // kept to ask for its outcome afterwards.
  Engine::Task<int> ended = Engine::WhenAny(std::vector<Engine::Task<>>{steps});
  co_await ended;
  loading = false;
  if (steps.IsSucceeded()) {
    loaded = true;
    Engine::Debug::Log("<<<< Remote config fetch successfully completed! >>>>");
  } else {
    Log::Warning("<<<< Remote config fetch failed: " + MessageOf(steps.Error()) + " >>>>");
  }
}

bool RemoteConfig::ContainsKey(const std::string& key) { return data().ContainsKey(key); }

// Only a missing key gives defVal; a key present with empty text returns that empty text.
std::string RemoteConfig::GetString(const std::string& key, const std::string& defVal) {
  const std::string* value = data().Find(key);
  return value ? *value : defVal;
}

bool RemoteConfig::GetBool(const std::string& key, bool defVal) {
  const std::string* value = data().Find(key);
  bool parsed = defVal;
  if (value && Extensions::ConvertTo(*value, parsed)) return parsed;
  // Returns defVal rather than parsed, so the result does not depend on what a failed conversion
  // left there.
  return defVal;
}

float RemoteConfig::GetFloat(const std::string& key, float defVal) {
  const std::string* value = data().Find(key);
  float parsed = defVal;
  if (value && Extensions::ConvertTo(*value, parsed)) return parsed;
  return defVal;
}

// The pointer is not owned and must outlive its use. A fetch takes its service once, after the
// analytics step, so a later change affects only the next fetch.
void RemoteConfig::SetService(Engine::RemoteConfigService* service) { S().service = service; }

void RemoteConfig::Reset() {
  loaded = false;
  loading = false;
  // The fetched values were written into the shared defaults asset itself: a start-up reads
  // the shipped file again.
  if (S().defaults) Scriptables::ContentAssets::ForgetStringDictionary(kDefaultConfigName);
  S().defaults.reset();
  // Without a shipped file the fetched values went into this map, so it needs clearing too.
  S().empty.Clear();
  S().data = &S().empty;
  S().service = nullptr;
}

}  // namespace Nimbra::Utils
