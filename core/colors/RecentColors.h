#pragma once
// RecentColors: the eight colours the player chose last, newest first and without repeats,
// shared by every colour choice of the game (eyebrows, text boxes). Kept in the encrypted
// preferences under "RecentColors" as hex codes separated by commas. Entries of a damaged stored
// value that are not colour codes are dropped with a logged error; the rest is kept.
#include <cstddef>
#include <vector>

#include "engine/math/Color.h"

namespace Nimbra {

class RecentColors {
 public:
  static constexpr const char* kPrefsKey = "RecentColors";
  static constexpr std::size_t kMax = 8;

  /// The remembered colours, newest first (at most kMax).
  static std::vector<Engine::Color> Get();
  /// Puts color first (opaque; an equal colour, compared as its hex code, moves up instead of
  /// repeating) and forgets the oldest beyond kMax.
  static void Add(Engine::Color color);
  /// Forgets every colour.
  static void Clear();
};

}  // namespace Nimbra
