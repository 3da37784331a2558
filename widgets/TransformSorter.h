#pragma once
// TransformSorter: lists an object's children ordered by their world coordinates, by a chain
// of conditions tried in turn (x ascending, then y descending, ...). Values closer than
// coordTolerance count as equal on that condition.
#include <limits>
#include <vector>

#include "engine/scene/Component.h"

namespace Nimbra::Utils {

enum class CoordCondition { XAscend, XDescend, YAscend, YDescend, ZAscend, ZDescend };

class TransformSorter : public Engine::Behaviour {
 public:
  std::vector<CoordCondition> conditions;
  float coordTolerance = std::numeric_limits<float>::denorm_min();
  /// Sort every descendant (depth first) instead of only the direct children.
  bool recursive = false;

  /// The children (or descendants), sorted; valid until the hierarchy changes.
  std::vector<Engine::Transform*> GetSortedChildren() const;
  /// The comparison used: negative when a comes first, positive when b does, 0 when equal.
  int Compare(const Engine::Transform* a, const Engine::Transform* b) const;
};

}  // namespace Nimbra::Utils
