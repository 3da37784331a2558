/*
 * Folds the bytes of a frame's draws into two running hashes, one over the whole frame and one
 * that starts afresh after each draw. Begin resets both, AddBytes feeds both, and EndDraw stores
 * their current values with the draw's bounds as a note. All of it works on one static State, so
 * one fingerprint is taken at a time.
 */
#include "engine/render/FrameFingerprint.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace Engine::FrameFingerprint {
namespace {

struct State {
  bool active = false;
  std::uint64_t hash = 0;
  std::uint64_t own = 0;  // the bytes since the last draw, from the context
  std::uint64_t context = 0;
  std::vector<DrawNote> draws;
};

State& S() {
  static State s;
  return s;
}

constexpr std::uint64_t kOffset = 1469598103934665603ull, kPrime = 1099511628211ull;  // FNV-1a

std::uint64_t Fold(std::uint64_t h, const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * kPrime;
  return h;
}

// Rotated copies land a pixel or two off their exact corners on the software renderer.
constexpr int kBoundsMargin = 2;

}  // namespace

void Begin() {
  S().active = true;
  S().hash = kOffset;
  S().context = 0;
  S().own = kOffset;
  S().draws.clear();
}

std::uint64_t End() {
  S().active = false;
  return S().hash;
}

bool Active() { return S().active; }

void AddBytes(const void* data, std::size_t size) {
  State& s = S();
  s.hash = Fold(s.hash, data, size);
  s.own = Fold(s.own, data, size);
}

void SetContextBytes(const void* data, std::size_t size) {
  State& s = S();
  s.context = Fold(kOffset, data, size);
  s.own = Fold(s.own, &s.context, sizeof s.context);
}

void AddTexture(const Texture* texture) { Add(texture ? texture->ContentId() : std::uint64_t{0}); }

void EndDraw(const SDL_Rect& bounds, bool cutExact) {
  State& s = S();
  if (!s.active) return;
  s.draws.push_back({s.hash, s.own, bounds, cutExact});
  // The next draw's own hash restarts from the context, so it carries none of the bytes of the
  // draws before it.
  s.own = Fold(kOffset, &s.context, sizeof s.context);
}

SDL_Rect BoundsOf(const float* xs, const float* ys, std::size_t count) {
  if (count == 0) return {0, 0, 0, 0};
  const auto [x0, x1] = std::minmax_element(xs, xs + count);
  const auto [y0, y1] = std::minmax_element(ys, ys + count);
  // Far off the target (or not a number): as good as everywhere.
  constexpr float kFar = 1 << 24;
  // Written as what must hold, so an extreme that is not a number fails too. It also keeps the
  // casts below within int.
  const bool nearX = *x0 > -kFar && *x1 < kFar;
  const bool nearY = *y0 > -kFar && *y1 < kFar;
  if (!nearX || !nearY) return {-(1 << 24), -(1 << 24), 1 << 25, 1 << 25};
  // Rounds outwards before the margin: x from 10.2 to 20.5 gives left 8, right 23, width 15.
  const int left = static_cast<int>(std::floor(*x0)) - kBoundsMargin;
  const int top = static_cast<int>(std::floor(*y0)) - kBoundsMargin;
  const int right = static_cast<int>(std::ceil(*x1)) + kBoundsMargin;
  const int bottom = static_cast<int>(std::ceil(*y1)) + kBoundsMargin;
  return {left, top, right - left, bottom - top};
}

const std::vector<DrawNote>& Draws() { return S().draws; }

}  // namespace Engine::FrameFingerprint
