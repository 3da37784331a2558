#include "engine/ui/UiShapes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/Display.h"

namespace Engine::UiShapes {

namespace {
std::map<std::tuple<int, int, int>, SpritePtr>& Cache() {
  static std::map<std::tuple<int, int, int>, SpritePtr> c;
  return c;
}

// Coverage of a pixel by a shape whose signed distance (negative inside) is d, over soft px.
std::uint8_t Coverage(float d, float soft) {
  const float t = std::clamp(0.5f - d / std::max(soft, 1.0f), 0.0f, 1.0f);
  return static_cast<std::uint8_t>(std::lround(t * t * (3 - 2 * t) * 255.0f));
}

// Builds a white picture of size x size whose alpha is coverage(signed distance(x, y)).
template <class F>
SpritePtr Make(int size, Vector4 border, F&& distance, float soft, const char* name) {
  if (!Display::IsOpen()) return nullptr;
  Image img = Image::Filled(size, size, {255, 255, 255, 0});
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) img.Set(x, y, {255, 255, 255, Coverage(distance(x + 0.5f, y + 0.5f), soft)});
  auto tex = Texture::FromImage(img, name);
  if (!tex) return nullptr;
  return Sprite::Create(tex, {}, {0.5f, 0.5f}, 100.0f, border, name);
}
}  // namespace

SpritePtr RoundedRect(int radius, int softness) {
  radius = std::max(1, radius);
  softness = std::max(1, softness);
  auto key = std::make_tuple(0, radius, softness);
  if (auto it = Cache().find(key); it != Cache().end()) return it->second;
  // Corner arcs plus a 2-pixel straight middle; the soft edge fits inside the border.
  const int edge = radius + softness;
  const int size = edge * 2 + 2;
  const float r = static_cast<float>(radius), half = size * 0.5f, inset = static_cast<float>(softness) * 0.5f;
  auto dist = [&](float x, float y) {
    // Signed distance to a rounded box of half-extent (half - inset) with corner radius r.
    const float qx = std::fabs(x - half) - (half - inset - r), qy = std::fabs(y - half) - (half - inset - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
  };
  const float b = static_cast<float>(edge);
  SpritePtr s = Make(size, {b, b, b, b}, dist, static_cast<float>(softness), "rounded-rect");
  if (s) Cache()[key] = s;
  return s;
}

SpritePtr Circle(int radius) {
  radius = std::max(1, radius);
  auto key = std::make_tuple(1, radius, 0);
  if (auto it = Cache().find(key); it != Cache().end()) return it->second;
  const int size = radius * 2 + 2;
  const float c = size * 0.5f, r = static_cast<float>(radius);
  SpritePtr s = Make(
      size, {}, [&](float x, float y) { return std::hypot(x - c, y - c) - r; }, 1.0f, "circle");
  if (s) Cache()[key] = s;
  return s;
}

SpritePtr Ring(int radius, int width) {
  radius = std::max(1, radius);
  width = std::clamp(width, 1, radius);
  auto key = std::make_tuple(2, radius, width);
  if (auto it = Cache().find(key); it != Cache().end()) return it->second;
  const int size = radius * 2 + 2;
  const float c = size * 0.5f, r = static_cast<float>(radius), w = static_cast<float>(width);
  SpritePtr s = Make(
      size, {}, [&](float x, float y) { return std::fabs(std::hypot(x - c, y - c) - (r - w * 0.5f)) - w * 0.5f; }, 1.0f,
      "ring");
  if (s) Cache()[key] = s;
  return s;
}

void ClearCache() { Cache().clear(); }

}  // namespace Engine::UiShapes
