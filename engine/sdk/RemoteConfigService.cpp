/*
 * Serves configuration values from three maps: defaults_, fetched_ and active_. Fetch fills
 * fetched_ and the cache file, Activate copies fetched_ into active_, and lookups read active_
 * first and defaults_ second. A fetch therefore changes nothing that callers read until Activate
 * runs. The constructor loads the cache into fetched_ as pending, so Activate can apply an earlier
 * run's values without any request.
 */
#include "engine/sdk/RemoteConfigService.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/SafeJson.h"
#include "engine/tasks/Combinators.h"

namespace Engine {
namespace {

// Uses the wall clock, not a steady one, because the time is stored in the cache and compared
// again after a restart.
double NowSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

RemoteConfigService::RemoteConfigService(std::string cachePath) : cachePath_(std::move(cachePath)) {
  options_.timeoutSeconds = 10.0;
  options_.connectTimeoutSeconds = 5.0;
  options_.maxBytes = 1024u * 1024u;
  std::error_code ec;
  // A missing cache is normal on a first run, so it gives no warning.
  if (!std::filesystem::exists(cachePath_, ec)) return;
  // The cache holds what an earlier run fetched: usable by a fetch within its expiration.
  const auto cache = SafeJson::Parse(ReadText(cachePath_));
  std::string error;
  // The order of the tests matters: indexing a const JSON object with an absent key is undefined,
  // so contains must come first.
  if (cache.is_object() && cache.contains("fetchedAt") && cache["fetchedAt"].is_number() && cache.contains("values")) {
    // The values are turned back into text so that the cache passes the same checks as an answer
    // from the network.
    if (auto values = ParseValues(cache["values"].dump(), error)) {
      fetched_ = std::move(*values);
      fetchedAt_ = cache["fetchedAt"].get<double>();
      fetchedPending_ = true;
      return;
    }
  }
  Debug::LogWarning("ignoring the unreadable remote configuration cache " + cachePath_);
}

RemoteConfigService& RemoteConfigService::Instance() {
  // The path is fixed at the first call; a later change of the data folder does not move this
  // cache.
  static RemoteConfigService service(Application::PersistentDataPath() + "/sdk/remote-config-cache.json");
  return service;
}

// One unsuitable value rejects the whole answer. For example {"a": 1, "b": true} gives "1" and
// "true", while {"a": 1, "b": null} gives nothing and names "b" in error.
std::optional<std::map<std::string, std::string>> RemoteConfigService::ParseValues(const std::string& body,
                                                                                   std::string& error) {
  const auto json = SafeJson::Parse(body);
  if (json.is_discarded() || !json.is_object()) {
    error = "the answer is not a JSON object";
    return std::nullopt;
  }
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string())
      values[key] = value.get<std::string>();
    else if (value.is_boolean())
      values[key] = value.get<bool>() ? "true" : "false";
    else if (value.is_number_integer())
      values[key] = std::to_string(value.get<long long>());
    else if (value.is_number())
      values[key] = value.dump();
    else {
      error = "the value of \"" + key + "\" is not text, a number or a boolean";
      return std::nullopt;
    }
  }
  return values;
}

Task<> RemoteConfigService::SetDefaults(std::map<std::string, std::string> defaults) {
  defaults_ = std::move(defaults);
  return CompletedTask();
}

bool RemoteConfigService::CacheIsFresh(double maxAgeSeconds) const {
  if (!fetchedAt_) return false;
  const double age = NowSeconds() - *fetchedAt_;
  // A negative age means the clock was set back, and the cache then counts as stale. With a limit
  // of 3600, an age of 3599 is fresh and 3600 is not; a limit of 0 forces a request.
  return age >= 0 && age < maxAgeSeconds;
}

// Needs fetchedAt_ to be set, as it is dereferenced unchecked; Fetch sets it just before calling.
void RemoteConfigService::WriteCache() const {
  nlohmann::json cache = {{"fetchedAt", *fetchedAt_}, {"values", fetched_}};
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(cachePath_).parent_path(), ec);
  // The temporary file lies in the same folder as the cache, so the rename stays within one file
  // system.
  const std::string part = cachePath_ + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << cache.dump(2);
    if (!out) {
      Debug::LogWarning("cannot write the remote configuration cache " + cachePath_);
      return;
    }
  }
  std::filesystem::rename(part, cachePath_, ec);  // a crash never leaves half a cache
  if (ec) Debug::LogWarning("cannot write the remote configuration cache " + cachePath_ + ": " + ec.message());
}

Task<> RemoteConfigService::Fetch(double cacheExpirationSeconds) {
  // Checked before the address, so a fresh cache satisfies the call even when no address is set.
  if (CacheIsFresh(cacheExpirationSeconds)) co_return;
  if (address_.empty()) throw std::runtime_error("no remote configuration address is set");
  // Counted before the request is sent, so failed requests count too.
  ++networkFetches_;
  auto request = WebRequest::Get(address_, options_);
  const WebResponse response = co_await request;
  if (!response.Ok())
    throw std::runtime_error(std::string("remote configuration request failed (") + WebResultName(response.result) +
                             "): " + response.error);
  std::string error;
  auto values = ParseValues(response.body, error);
  if (!values) throw std::runtime_error("remote configuration answer rejected: " + error);
  fetched_ = std::move(*values);
  fetchedAt_ = NowSeconds();
  fetchedPending_ = true;
  // A cache that cannot be written only logs a warning; the fetch still succeeds with the values
  // in memory.
  WriteCache();
}

Task<bool> RemoteConfigService::Activate() {
  bool changed = false;
  if (fetchedPending_) {
    // Compares the whole maps, so a removed key counts as a change. A second call without a new
    // fetch ends with false.
    changed = active_ != fetched_;
    active_ = fetched_;
    fetchedPending_ = false;
  }
  return FromResult(changed);
}

std::vector<std::string> RemoteConfigService::AllKeys() const {
  // The map serves as a sorted set: a key found in both sources is listed once.
  std::map<std::string, bool> keys;
  for (const auto& [k, v] : defaults_) keys[k] = true;
  for (const auto& [k, v] : active_) keys[k] = true;
  std::vector<std::string> out;
  for (const auto& [k, v] : keys) out.push_back(k);
  return out;
}

std::optional<std::string> RemoteConfigService::Find(const std::string& key) const {
  // An active value wins even when it is an empty string; the default is used only when the key is
  // absent.
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return std::nullopt;
}

// An absent key and an empty value look the same here; Find tells them apart.
std::string RemoteConfigService::GetValue(const std::string& key) const { return Find(key).value_or(""); }

}  // namespace Engine
