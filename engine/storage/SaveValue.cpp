/*
 * Maps value kinds to their printed names and back, and compares two values. The names, the
 * SaveKind numbers and the alternatives of SaveValue::Storage must keep one order, with the
 * numbers starting at 1 and the positions at 0.
 */
#include "engine/storage/SaveValue.h"

#include <array>
#include <cstring>

namespace Engine {
namespace {

constexpr std::array<std::string_view, 7> kNames = {"text", "int", "bool", "vector2", "vector3", "quaternion", "color"};

// Floats compare by their bits, so a stored NaN equals itself and -0 differs from +0: equality
// here means "writing this again would change nothing in the file".
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Equal {
  bool operator()(const Vector2& a, const Vector2& b) const { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }
  bool operator()(const Vector3& a, const Vector3& b) const {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
  }
  bool operator()(const Quaternion& a, const Quaternion& b) const {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z) && SameBits(a.w, b.w);
  }
  bool operator()(const Color& a, const Color& b) const {
    return SameBits(a.r, b.r) && SameBits(a.g, b.g) && SameBits(a.b, b.b) && SameBits(a.a, b.a);
  }
  template <class T>
  bool operator()(const T& a, const T& b) const {
    return a == b;
  }
  // Chosen only when the two kinds differ, since the template above is more specialized. Nothing
  // is converted, so the integer 1 does not equal the bool true.
  template <class T, class U>
  bool operator()(const T&, const U&) const {
    return false;
  }
};

}  // namespace

std::string_view SaveKindName(SaveKind kind) {
  // Bool is 3 and gives index 2. Kind 0 wraps to the largest size_t and kind 8 gives 7, so both
  // fail the range check and read "unknown".
  const auto i = static_cast<std::size_t>(kind) - 1;
  return i < kNames.size() ? kNames[i] : std::string_view("unknown");
}

std::optional<SaveKind> SaveKindFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<SaveKind>(i + 1);
  return std::nullopt;
}

bool SaveValue::operator==(const SaveValue& other) const { return std::visit(Equal{}, value_, other.value_); }

}  // namespace Engine
