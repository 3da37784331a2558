/*
 * Flattens the hierarchy below this object into a list, then sorts it with a comparison that tries
 * the conditions until one separates the two transforms.
 */
#include "widgets/TransformSorter.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace Nimbra::Utils {

namespace {

// A child is added before its own children, so the unsorted list has parents ahead of their
// descendants.
void Collect(const Engine::Transform* t, bool recursive, std::vector<Engine::Transform*>& out) {
  for (Engine::Transform* child : t->Children()) {
    out.push_back(child);
    if (recursive) Collect(child, recursive, out);
  }
}

float Coord(const Engine::Transform* t, CoordCondition c) {
  const Engine::Vector3 p = t->Position();
  switch (c) {
    case CoordCondition::XAscend:
    case CoordCondition::XDescend:
      return p.x;
    case CoordCondition::YAscend:
    case CoordCondition::YDescend:
      return p.y;
    default:
      return p.z;
  }
}

bool Ascending(CoordCondition c) {
  return c == CoordCondition::XAscend || c == CoordCondition::YAscend || c == CoordCondition::ZAscend;
}

}  // namespace

int TransformSorter::Compare(const Engine::Transform* a, const Engine::Transform* b) const {
  for (CoordCondition c : conditions) {
    const float va = Coord(a, c), vb = Coord(b, c);
    int result = 0;
    // With a tolerance of 0.5, x values 1.0 and 1.3 tie and the next condition decides; 1.0 and
    // 2.0 give -1, turned into 1 for XDescend.
    if (va < vb - coordTolerance)
      result = -1;
    else if (va > vb + coordTolerance)
      result = 1;
    if (result != 0) return Ascending(c) ? result : -result;
  }
  return 0;
}

std::vector<Engine::Transform*> TransformSorter::GetSortedChildren() const {
  std::vector<Engine::Transform*> out;
  Collect(GetTransform(), recursive, out);
  // The stable sort keeps ties, or everything when conditions is empty, in collection order.
  std::stable_sort(out.begin(), out.end(),
                   [this](const Engine::Transform* a, const Engine::Transform* b) { return Compare(a, b) < 0; });
  return out;
}

}  // namespace Nimbra::Utils
