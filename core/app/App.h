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

  /// MD5 of text; exposed for the checks that recompute the key material independently.
  static Key Md5(const std::string& text);
};

}  // namespace Nimbra
