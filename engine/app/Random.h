#pragma once
// The engine's shared random numbers. Seeded once at start-up (--seed makes runs repeatable).
#include <cstdint>

namespace Engine {

class Random {
 public:
  static void InitState(std::uint64_t seed);
  /// Uniform in [0, 1].
  static float Value();
  /// Uniform float in [min, max].
  static float Range(float min, float max);
  /// Uniform int in [min, max) (max excluded); min when max <= min.
  static int Range(int min, int max);
};

}  // namespace Engine
