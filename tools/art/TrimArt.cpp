// tinselle-arttrim: cuts a baked layer of the character down to its visible pixels.
//
//   tinselle-arttrim IN.png OUT.png OUT.trim.json
//
// Every layer of the character is drawn on the shared character canvas, so most of a layer's
// pixels are transparent; drawing and keeping them costs fill rate and memory on a phone. The
// tool writes the smallest rectangle holding every pixel with some alpha and a thin transparent
// margin (kMargin), grown outwards to a multiple of kAlign pixels of the canvas (so a layer shown
// at half or a quarter of its size samples the same canvas pixels as before and the pictures
// stay identical), and a small JSON file with where that rectangle sat on the canvas:
//   {"canvas": [W, H], "rect": [x, y, w, h]}     x, y from the top-left corner
// A layer with no visible pixel (the empty look of a slot) gets "rect": [0, 0, 0, 0] and a
// 1 x 1 transparent picture; the game then draws nothing for it. Deterministic.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int kAlign = 8;
// Transparent pixels kept around the visible ones: a filtered draw samples the neighbours of
// the edge pixels, which must stay transparent as they were on the canvas.
constexpr int kMargin = 2;

int Fail(const std::string& what) {
  std::fprintf(stderr, "tinselle-arttrim: %s\n", what.c_str());
  return 1;
}

int AlignDown(int v) { return v / kAlign * kAlign; }
int AlignUp(int v, int limit) { return std::min(limit, (v + kAlign - 1) / kAlign * kAlign); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Fail("usage: tinselle-arttrim IN.png OUT.png OUT.trim.json");
  SDL_Surface* loaded = IMG_Load(argv[1]);
  if (!loaded) return Fail(std::string("cannot read ") + argv[1] + ": " + IMG_GetError());
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!image) return Fail(std::string("cannot convert ") + argv[1] + ": " + SDL_GetError());

  const int width = image->w, height = image->h;
  int minX = width, minY = height, maxX = -1, maxY = -1;
  SDL_LockSurface(image);
  for (int y = 0; y < height; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(image->pixels) + static_cast<std::ptrdiff_t>(y) * image->pitch;
    for (int x = 0; x < width; ++x)
      if (row[x * 4 + 3] != 0) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  }
  SDL_UnlockSurface(image);

  SDL_Rect rect{0, 0, 0, 0};
  if (maxX >= 0) {
    rect.x = AlignDown(std::max(0, minX - kMargin));
    rect.y = AlignDown(std::max(0, minY - kMargin));
    rect.w = AlignUp(maxX + 1 + kMargin, width) - rect.x;
    rect.h = AlignUp(maxY + 1 + kMargin, height) - rect.y;
  }
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(rect.w, 1), std::max(rect.h, 1), 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) {
    SDL_FreeSurface(image);
    return Fail(std::string("out of memory: ") + SDL_GetError());
  }
  SDL_FillRect(out, nullptr, 0);
  if (rect.w > 0) {
    SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(image, &rect, out, nullptr);
  }
  const bool saved = IMG_SavePNG(out, argv[2]) == 0;
  SDL_FreeSurface(out);
  SDL_FreeSurface(image);
  if (!saved) return Fail(std::string("cannot write ") + argv[2] + ": " + IMG_GetError());

  std::ofstream json(argv[3], std::ios::binary | std::ios::trunc);
  json << "{\"canvas\": [" << width << ", " << height << "], \"rect\": [" << rect.x << ", " << rect.y << ", " << rect.w
       << ", " << rect.h << "]}\n";
  if (!json) return Fail(std::string("cannot write ") + argv[3]);
  return 0;
}
