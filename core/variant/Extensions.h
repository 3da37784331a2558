#pragma once
// Small helpers shared by the framework: a get-or-create for loosely typed tables, float
// comparison with a tolerance, and the rectangle validity test.
#include <any>
#include <utility>

#include "engine/math/Rect.h"

namespace Nimbra::Extensions {

struct HashtableExtension {
  /// The V stored under key; when the key is missing or holds another type, a new V() is stored
  /// there (replacing the other value) and returned. The reference lives as long as the entry.
  template <class V, class Table, class K>
  static V& GetOrCreate(Table& table, const K& key) {
    std::any& slot = table[key];
    if (V* existing = std::any_cast<V>(&slot)) return *existing;
    slot = V();
    return *std::any_cast<V>(&slot);
  }
};

struct FloatExtension {
  /// 0 when a is within t of b; otherwise -1 or 1 by which side a lies on, flipped when descending.
  static int Compare(float a, float b, bool ascend, float t) {
    if (a < b - t) return ascend ? -1 : 1;
    if (a > b + t) return ascend ? 1 : -1;
    return 0;
  }
};

struct RectExtension {
  /// True when the rectangle has a positive width and height.
  static bool IsValid(const Engine::Rect& rect) { return rect.width > 0 && rect.height > 0; }
};

}  // namespace Nimbra::Extensions
