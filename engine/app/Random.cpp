/*
 * Draws all numbers from one shared generator with a fixed default seed, so runs that never call
 * InitState repeat the same sequence.
 */
#include "engine/app/Random.h"

#include <random>

namespace Engine {
namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 gen(0x7153'2024ULL);
  return gen;
}
}  // namespace

void Random::InitState(std::uint64_t seed) { Generator().seed(seed); }

float Random::Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator()); }

float Random::Range(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(Generator());
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

}  // namespace Engine
