#pragma once
// Stand-in for the remote-configuration service: default values, a fetch over HTTP(S) from a
// configured address (a JSON object of keys to text, numbers or booleans), an on-disk cache that
// answers a fetch while it is younger than the caller's cache expiration (and survives
// restarts), and activation, which makes the fetched values the ones read. The address is a
// setting of the game, never built in. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/tasks/Task.h"

namespace Engine {

class RemoteConfigService {
 public:
  /// A service whose cache file is cachePath (read now, if present).
  explicit RemoteConfigService(std::string cachePath);

  /// The game's service, with its cache in the persistent data folder.
  static RemoteConfigService& Instance();

  /// Where Fetch asks (http or https); empty means fetches fail.
  void SetAddress(std::string url) { address_ = std::move(url); }
  const std::string& Address() const { return address_; }
  /// Time limits of the request itself.
  void SetRequestOptions(WebRequestOptions options) { options_ = std::move(options); }

  /// Replaces the defaults. The task ends at once.
  Task<> SetDefaults(std::map<std::string, std::string> defaults);
  /// Fetches unless the cache is younger than cacheExpirationSeconds. The task fails (with
  /// std::runtime_error) when there is no address, the request fails or the answer is not a
  /// JSON object of plain values; the fetched values then stay as they were.
  Task<> Fetch(double cacheExpirationSeconds);
  /// Makes the fetched values active. The task ends with true when something changed.
  Task<bool> Activate();

  /// Every key of the defaults and the active values, sorted.
  std::vector<std::string> AllKeys() const;
  /// The active value of key, else its default, else "".
  std::string GetValue(const std::string& key) const;
  /// The active value or default of key, or nothing.
  std::optional<std::string> Find(const std::string& key) const;
  /// How many fetches went to the network (diagnostics and tests).
  int NetworkFetchCount() const { return networkFetches_; }

  /// Parses an answer; nothing (with why in error) unless it is a JSON object of plain values.
  static std::optional<std::map<std::string, std::string>> ParseValues(const std::string& body, std::string& error);

 private:
  bool CacheIsFresh(double maxAgeSeconds) const;
  void WriteCache() const;

  std::string cachePath_;
  std::string address_;
  WebRequestOptions options_;
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
  std::optional<double> fetchedAt_;  // seconds since 1970 of the fetched values
  bool fetchedPending_ = false;      // fetched values not yet activated
  int networkFetches_ = 0;
};

}  // namespace Engine
