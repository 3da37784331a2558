#pragma once
// App: the application's identity as the game needs it — its identifier, and the key material
// the cipher layer derives from that identity — and the quit action.
#include <array>
#include <cstdint>
#include <string>

namespace Nimbra {

class App {
 public:
  using Key = std::array<std::uint8_t, 16>;

  /// The application identifier (package name) the engine reports.
  static const std::string& ID();
  /// MD5 of company name + product name + identifier (UTF-8, no separators). Computed on the
  /// first call and kept for the life of the process; the reference stays valid that long.
  static const Key& KeyBytes();
  /// MD5 of identifier + version text (no separator); computed on every call.
  static Key VersionKeyBytes();
  /// Quits the application (asks the frame loop to stop after this frame).
  static void Kill();

  /// Preference key of the rated flag: "Rated_" + the application version, so every new
  /// version starts un-rated.
  static std::string RatedKey();
  /// Whether the player rated this version (encrypted preference, default false).
  static bool rated();
  static void SetRated(bool value);
  /// Opens this application's store page, then records it as rated (even if the player leaves
  /// the page without rating). The store host is the setting "storeUrl" of config/AppSettings;
  /// appStoreID is not used on this platform.
  static void Rate(const std::string& appStoreID = {});
  /// The store page address: storeUrl + "/store/apps/details?id=" + ID().
  static std::string StorePageUrl();

  /// MD5 of text; exposed for the checks that recompute the key material independently.
  static Key Md5(const std::string& text);
};

}  // namespace Nimbra
