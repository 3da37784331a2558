/*
 * Shrinks an RGBA picture to half size in one pass, making each output pixel from the up to four
 * source pixels of its 2 x 2 block.
 */
#include "engine/render/ImageHalving.h"

#include <algorithm>

namespace Engine {

Image HalvedImage(const Image& image) {
  Image out;
  if (image.Empty()) return out;
  out.width = (image.width + 1) / 2;
  out.height = (image.height + 1) / 2;
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      unsigned weighted[3] = {0, 0, 0}, alpha = 0, count = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const int sx = 2 * x + dx, sy = 2 * y + dy;
          if (sx >= image.width || sy >= image.height) continue;
          const Color32 c = image.At(sx, sy);
          weighted[0] += c.r * c.a;
          weighted[1] += c.g * c.a;
          weighted[2] += c.b * c.a;
          alpha += c.a;
          ++count;
        }
      std::uint8_t* p = &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4];
      // One opaque pixel of red 200 among three transparent ones gives red (51000 + 127) / 255 =
      // 200 and alpha (255 + 2) / 4 = 64. count is at least 1, as 2x and 2y stay inside the image.
      for (int i = 0; i < 3; ++i) p[i] = alpha ? static_cast<std::uint8_t>((weighted[i] + alpha / 2) / alpha) : 0;
      p[3] = static_cast<std::uint8_t>((alpha + count / 2) / count);
    }
  return out;
}

}  // namespace Engine
