#pragma once
// Rand: random operations over the engine's shared random source (seeded once, so --seed makes
// a run repeatable): uniform integers, permutations, random or balanced selection from a list,
// picking and positions. The list assets use the same selection rules.
#include <algorithm>
#include <vector>

#include "engine/app/Random.h"
#include "engine/math/Vector2.h"

namespace Nimbra::Utils {

class Rand {
 public:
  /// Uniform in [0, max); 0 when max <= 0.
  static int Below(int max) { return max <= 0 ? 0 : Engine::Random::Range(0, max); }
  /// min … max − 1 in random order (empty when max <= min).
  static std::vector<int> Perm(int min, int max) {
    std::vector<int> values;
    for (int v = min; v < max; ++v) values.push_back(v);
    for (int k = static_cast<int>(values.size()); k >= 2; --k) std::swap(values[k - 1], values[Below(k)]);
    return values;
  }
  static std::vector<int> Perm(int max) { return Perm(0, max); }

  /// One element: uniformly, or balanced — chosen from the first half, then moved to the end so
  /// recent choices are not chosen again soon. An empty list gives T's empty value.
  template <class T>
  static T Select(std::vector<T>& list, bool balanced) {
    if (list.empty()) return T{};
    if (balanced && list.size() >= 2) {
      const size_t index = static_cast<size_t>(Below(static_cast<int>(list.size() / 2)));
      T chosen = list[index];
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
      list.push_back(chosen);
      return chosen;
    }
    return balanced ? list[0] : list[static_cast<size_t>(Below(static_cast<int>(list.size())))];
  }
  /// min(count, size) distinct elements in random order.
  template <class T>
  static std::vector<T> Select(const std::vector<T>& array, int count) {
    const std::vector<int> order = Perm(static_cast<int>(array.size()));
    const size_t n = std::min(static_cast<size_t>(std::max(count, 0)), array.size());
    std::vector<T> chosen;
    chosen.reserve(n);
    for (size_t i = 0; i < n; ++i) chosen.push_back(array[static_cast<size_t>(order[i])]);
    return chosen;
  }
  /// Removes a uniformly chosen element and returns it; an empty list gives T's empty value.
  template <class T>
  static T Pick(std::vector<T>& list) {
    if (list.empty()) return T{};
    const auto index = static_cast<std::ptrdiff_t>(Below(static_cast<int>(list.size())));
    T chosen = list[static_cast<size_t>(index)];
    list.erase(list.begin() + index);
    return chosen;
  }
  /// x uniform in [min.x, max.x], y uniform in [min.y, max.y].
  static Engine::Vector2 Position(Engine::Vector2 min, Engine::Vector2 max) {
    return {Engine::Random::Range(min.x, max.x), Engine::Random::Range(min.y, max.y)};
  }
};

}  // namespace Nimbra::Utils
