/*
 * Draws every number from one shared 64-bit Mersenne Twister, so equal seeds and an equal order of
 * calls give equal results.
 */
#include "engine/app/Random.h"

#include <random>

namespace Engine {
namespace {
constexpr std::uint64_t kFirstSeed = 0x7153'2024ULL;

std::mt19937_64& Generator() {
  static std::mt19937_64 gen(kFirstSeed);
  return gen;
}

// Remembered apart from the generator, which cannot give its seed back.
std::uint64_t& LastSeed() {
  static std::uint64_t seed = kFirstSeed;
  return seed;
}
}  // namespace

void Random::InitState(std::uint64_t seed) {
  LastSeed() = seed;
  Generator().seed(seed);
}

std::uint64_t Random::Seed() { return LastSeed(); }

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
