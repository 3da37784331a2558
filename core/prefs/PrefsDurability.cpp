#include "core/prefs/PrefsDurability.h"

#include <array>

namespace Nimbra::Utils::PrefsDurability {

bool WritesAtOnce(std::string_view key) {
  // Harmless to lose: written only ("LastScene", "SaveClick", "ClothCount"), or the suits
  // button's red point, which would show once more.
  static constexpr std::array<std::string_view, 4> kBatched = {"LastScene", "SaveClick", "ClothCount", "SuitButton"};
  for (std::string_view batched : kBatched)
    if (key == batched) return false;
  return true;
}

}  // namespace Nimbra::Utils::PrefsDurability
