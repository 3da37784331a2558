// Feeds arbitrary bytes to the parser of the remote-configuration answer and the values it
// accepts to the settings readers: no crash, no hang, no read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/app/Log.h"
#include "core/remote/RemoteConfig.h"
#include "engine/app/Debug.h"
#include "engine/sdk/RemoteConfigService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Nimbra::Log::level = Nimbra::Log::Level::None;
  Engine::Debug::SetConsoleEnabled(false);
  const std::string body(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto values = Engine::RemoteConfigService::ParseValues(body, error);
  if (!values) return 0;
  auto& table = Nimbra::Utils::RemoteConfig::data();
  table.Clear();
  for (const auto& [key, value] : *values) table[key] = value;
  for (const auto& [key, value] : *values) {
    (void)Nimbra::Utils::RemoteConfig::GetBool(key, false);
    (void)Nimbra::Utils::RemoteConfig::GetFloat(key, 0.0f);
    (void)Nimbra::Utils::RemoteConfig::GetString(key, "");
  }
  return 0;
}
