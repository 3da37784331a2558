#pragma once
// The engine's shared random numbers. Seeded once at start-up (--seed makes runs repeatable).
#include <cstdint>

namespace Engine {

class Random {
 public:
  static void InitState(std::uint64_t seed);
  /// The seed last given to InitState (a fixed one before any): lets a part of the game draw
  /// from a source of its own that still follows --seed.
  static std::uint64_t Seed();
  /// Uniform in [0, 1].
  static float Value();
  /// Uniform float in [min, max].
  static float Range(float min, float max);
  /// Uniform int in [min, max) (max excluded); min when max <= min.
  static int Range(int min, int max);
};

}  // namespace Engine
