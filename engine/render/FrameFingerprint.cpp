#include "engine/render/FrameFingerprint.h"

#include "engine/render/Texture.h"

namespace Engine::FrameFingerprint {
namespace {

struct State {
  bool active = false;
  std::uint64_t hash = 0;
  std::vector<std::uint64_t> marks;
};

State& S() {
  static State s;
  return s;
}

constexpr std::uint64_t kOffset = 1469598103934665603ull, kPrime = 1099511628211ull;  // FNV-1a

}  // namespace

void Begin() {
  S().active = true;
  S().hash = kOffset;
  S().marks.clear();
}

std::uint64_t End() {
  S().active = false;
  return S().hash;
}

bool Active() { return S().active; }

void AddBytes(const void* data, std::size_t size) {
  auto& h = S().hash;
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * kPrime;
}

void AddTexture(const Texture* texture) { Add(texture ? texture->ContentId() : std::uint64_t{0}); }

void EndDraw() {
  if (S().active) S().marks.push_back(S().hash);
}

const std::vector<std::uint64_t>& DrawMarks() { return S().marks; }

}  // namespace Engine::FrameFingerprint
