#pragma once
// RemoteConfig: the game's settings table (key → text). It starts from the shipped defaults
// ("DefaultConfig") and takes, key by key, the values of the remote-configuration service
// when a fetch succeeds. Load returns at once; the fetch runs as a task on the main thread with
// a time limit per step, and a failure keeps every value already in place (a later Load tries
// again). Readers convert the text and fall back to their default when it does not convert.
//
// The service address is the setting "remoteConfigUrl" of config/AppSettings (empty: every
// fetch fails and the defaults stay), never built into the code.
#include <string>

#include "core/config/Dictionaries.h"
#include "engine/tasks/Task.h"

namespace Engine {
class RemoteConfigService;
}

namespace Nimbra::Utils {

class RemoteConfig {
 public:
  static constexpr int kStepTimeoutMs = 5000;
  static constexpr double kCacheExpirationSeconds = 600.0;
  static constexpr const char* kDefaultConfigName = "DefaultConfig";
  static constexpr const char* kAddressSetting = "remoteConfigUrl";

  static inline bool loaded = false;
  static inline bool loading = false;

  /// The table; the shipped defaults' own map once Load ran (valid for the run).
  static Containers::StringDictionary& data();

  /// Loads the defaults and starts the remote fetch; does nothing while loading or once loaded.
  static void Load();
  /// The fetch itself (steps of at most timeout ms each). Never throws: a failure is logged.
  static Engine::Task<> InitRemoteConfig(int timeout);

  static bool ContainsKey(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& defVal);
  /// The text parsed as a bool ("true"/"false", any case); defVal when absent or unparsable.
  static bool GetBool(const std::string& key, bool defVal);
  /// The text parsed as an invariant float; defVal when absent or unparsable.
  static float GetFloat(const std::string& key, float defVal);

  /// Uses service instead of the game's (tests); null restores the game's.
  static void SetService(Engine::RemoteConfigService* service);
  /// Back to the state at start-up (tests).
  static void Reset();
};

}  // namespace Nimbra::Utils
