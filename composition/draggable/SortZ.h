#pragma once
// The depth order of placed objects: a smaller world Z draws nearer the viewer. The encrypted
// preference "SortZ" holds the next free Z; every touch-down and every placement takes it and
// moves it further forward. Only emptying the screen sets it back (to 0).
#include "core/prefs/Prefs.h"

namespace SortZ {
inline constexpr const char* kKey = "SortZ";
/// What readers take when nothing is stored.
inline constexpr float kDefault = -0.001f;
/// What the duplicate operation takes when nothing is stored.
inline constexpr float kDuplicateDefault = -0.0001f;
/// One step forward.
inline constexpr float kStep = 0.001f;
inline constexpr float kDuplicateStep = 0.0001f;

inline float Get(float defaultValue = kDefault) { return Nimbra::Utils::Prefs::GetFloat(kKey, defaultValue); }
inline void Set(float z) { Nimbra::Utils::Prefs::SetFloat(kKey, z); }
/// Takes the stored Z (default kDefault) and stores the one in front of it; returns the taken Z.
inline float Take() {
  const float z = Get();
  Set(z - kStep);
  return z;
}
}  // namespace SortZ
