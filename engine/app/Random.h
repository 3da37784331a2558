#pragma once
// The engine's shared random numbers. Seeded once at start-up (--seed makes runs repeatable).
#include <cstdint>

namespace Engine {

class Random {
 public:
  static void InitState(std::uint64_t seed);
  /// The seed of the last InitState (a fixed one before any): what other simulated parts of the
  /// engine (the ad network) start from, so --seed repeats them too without drawing from here.
  static std::uint64_t Seed();
  /// Uniform in [0, 1].
  static float Value();
  /// Uniform float in [min, max].
  static float Range(float min, float max);
  /// Uniform int in [min, max) (max excluded); min when max <= min.
  static int Range(int min, int max);
};

}  // namespace Engine
