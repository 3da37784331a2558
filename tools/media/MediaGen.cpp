// tinselle-mediagen: makes the sound effects and the splash clip that the demo and the engine's
// video player use, so the repository keeps no binary media. Everything is synthesized or
// drawn here, deterministically: the same build gives the same bytes.
//
//   tinselle-mediagen effects FOLDER       the game's sound effects (Effects.cpp), one WAV each
//   tinselle-mediagen music OUT.wav        a 4-second gentle arpeggio that loops seamlessly (the
//                                          engine showcase's music; the game's is tinselle-musicgen's)
//   tinselle-mediagen splash OUT_FOLDER    the splash clip: clip.json + 60 PNG frames (24 fps)
//   tinselle-mediagen all FOLDER           all three: the effects, music-loop.wav, splash.clip/
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/media/Effects.h"
#include "tools/media/Wav.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Samples per second for both sounds: the 0.06 s click is 1323 samples and the 4 s loop is 88200.
constexpr int kRate = 22050;

// Eight notes per bar over C major and A minor, each a soft plucked tone; 4 s = 2 bars at
// 120 bpm, so the end joins the start.
std::vector<float> Music() {
  const double notes[16] = {261.63, 329.63, 392.00, 523.25, 392.00, 329.63, 392.00, 329.63,
                            220.00, 261.63, 329.63, 440.00, 329.63, 261.63, 329.63, 261.63};
  const double step = 0.25;
  std::vector<float> s(static_cast<size_t>(kRate * 4.0), 0.0f);
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0.0;
    // The previous note rings on under the current one (wrapping, for a seamless loop).
    for (int back = 0; back < 2; ++back) {
      // Adding 16 keeps the index from going negative: at t = 0.1 the current note is 0 and the
      // previous one is (0 - 1 + 16) % 16 = 15, the last of the loop.
      const int n = (static_cast<int>(t / step) - back + 16) % 16;
      // The age of the note in seconds. At t = 0.6 note 2 is 0.1 s old and note 1, still ringing,
      // is 0.35 s old.
      const double local = std::fmod(t, step) + back * step;
      // The second factor ramps the note up over its first 5 ms, so it does not start with a
      // click. The decay leaves about 8 percent at 0.5 s, when the note is dropped.
      const double env = std::exp(-local * 5.0) * std::min(1.0, local * 200.0);
      v += env * (std::sin(2 * kPi * notes[n] * t) + 0.25 * std::sin(4 * kPi * notes[n] * t));
    }
    s[i] = static_cast<float>(0.22 * v);
  }
  return s;
}

struct Rgba {
  Uint8 r, g, b, a;
};

// Draws a fan of triangles round the centre, with the colour blending from inner to outer. The
// loop includes i == segments, which repeats the first rim point and closes the circle. Vertex 0
// is the centre, so rim point i has index i + 1 and each triangle joins it to the rim point
// before.
void Disc(SDL_Renderer* r, float cx, float cy, float radius, Rgba inner, Rgba outer, int segments = 48) {
  std::vector<SDL_Vertex> v{{{cx, cy}, {inner.r, inner.g, inner.b, inner.a}, {0, 0}}};
  std::vector<int> idx;
  for (int i = 0; i <= segments; ++i) {
    const float a = static_cast<float>(2 * kPi * i / segments);
    v.push_back({{cx + std::cos(a) * radius, cy + std::sin(a) * radius}, {outer.r, outer.g, outer.b, outer.a}, {0, 0}});
    if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
  }
  SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

// The same fan with eight rim steps of 45 degrees, alternating long and short radii, which makes a
// four-pointed star. With turn 0 the first tip points up, because y grows downwards.
void Star(SDL_Renderer* r, float cx, float cy, float radius, float turn, Rgba c) {
  std::vector<SDL_Vertex> v{{{cx, cy}, {c.r, c.g, c.b, c.a}, {0, 0}}};
  std::vector<int> idx;
  for (int i = 0; i <= 8; ++i) {
    const float a = turn + static_cast<float>(kPi * i / 4);
    const float rr = (i % 2 == 0) ? radius : radius * 0.38f;
    v.push_back({{cx + std::sin(a) * rr, cy - std::cos(a) * rr}, {c.r, c.g, c.b, c.a}, {0, 0}});
    if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
  }
  SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

// Covers the full frame with opaque colour, whatever alpha is passed in, and so also wipes the
// previous frame from the reused surface.
void Gradient(SDL_Renderer* r, int w, int h, Rgba top, Rgba bottom) {
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  SDL_Vertex v[4] = {{{0, 0}, {top.r, top.g, top.b, 255}, {0, 0}},
                     {{fw, 0}, {top.r, top.g, top.b, 255}, {0, 0}},
                     {{fw, fh}, {bottom.r, bottom.g, bottom.b, 255}, {0, 0}},
                     {{0, fh}, {bottom.r, bottom.g, bottom.b, 255}, {0, 0}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r, nullptr, v, 4, idx, 6);
}

// Eases from 0 to 1 with no speed at either end: 0.25 gives 0.15625 and 0.5 gives 0.5. Input
// outside the range is clamped, so a caller can delay a movement by subtracting its start time.
float Smooth(float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return t * t * (3 - 2 * t);
}

bool Splash(const std::string& folder) {
  constexpr int kW = 270, kH = 480, kFrames = 60, kFps = 24;
  std::filesystem::create_directories(folder);
  if (TTF_Init() != 0) return false;
  // A font that cannot be opened leaves a null pointer; its line of text is then skipped and the
  // clip is still made.
  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 44);
  TTF_Font* small = TTF_OpenFont("/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf", 16);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  // The renderer draws straight into the surface, which is what gets saved as a PNG for each
  // frame.
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!surface || !r) return false;
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  std::string list;
  for (int f = 0; f < kFrames; ++f) {
    const float t = static_cast<float>(f) / kFps;  // seconds
    Gradient(r, kW, kH, {255, 224, 236, 255}, {206, 218, 255, 255});
    // A ring of light that opens, then the star that grows and turns into place.
    const float open = Smooth(t / 1.2f);
    // As the ring opens over the first 1.2 s, its radius grows from 40 to 130 and the alpha at its
    // centre falls from 200 to 100.
    Disc(r, kW / 2.0f, 200, 40 + 90 * open, {255, 255, 255, static_cast<Uint8>(200 * (1 - 0.5f * open))},
         {255, 255, 255, 0});
    for (int i = 0; i < 8; ++i) {
      const float a = static_cast<float>(i * kPi / 4) + t * 0.8f;
      const float d = 30 + 70 * open;
      Star(r, kW / 2.0f + std::cos(a) * d, 200 + std::sin(a) * d, 6 + 4 * std::sin(t * 6 + i), t * 2,
           {255, 236, 150, static_cast<Uint8>(220 * open)});
    }
    // Starts at 0.2 s and ends at 1.2 s: the radius goes from 12 to 60 while the turn runs from 3
    // radians down to 0, so the star comes to rest upright.
    const float grow = Smooth((t - 0.2f) / 1.0f);
    Star(r, kW / 2.0f, 200, 12 + 48 * grow, (1 - grow) * 3.0f, {255, 150, 182, 255});
    Star(r, kW / 2.0f, 200, (12 + 48 * grow) * 0.55f, (1 - grow) * 3.0f, {255, 246, 200, 255});
    // The title fades in under the star.
    const float fade = Smooth((t - 1.0f) / 0.8f);
    // At exactly 1.0 s, frame 24, fade is still 0, so the title first appears in frame 25. It
    // starts up to 12 pixels low and rises to y = 290.
    if (font && fade > 0) {
      SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Tinselle", SDL_Color{150, 82, 132, 255});
      SDL_Texture* tex = SDL_CreateTextureFromSurface(r, text);
      SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(255 * fade));
      SDL_Rect dst{(kW - text->w) / 2, 290 + static_cast<int>(12 * (1 - fade)), text->w, text->h};
      SDL_RenderCopy(r, tex, nullptr, &dst);
      SDL_DestroyTexture(tex);
      SDL_FreeSurface(text);
    }
    const float sub = Smooth((t - 1.6f) / 0.6f);
    if (small && sub > 0) {
      SDL_Surface* text = TTF_RenderUTF8_Blended(small, "dress up & play", SDL_Color{120, 110, 160, 255});
      SDL_Texture* tex = SDL_CreateTextureFromSurface(r, text);
      SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(255 * sub));
      SDL_Rect dst{(kW - text->w) / 2, 350, text->w, text->h};
      SDL_RenderCopy(r, tex, nullptr, &dst);
      SDL_DestroyTexture(tex);
      SDL_FreeSurface(text);
    }
    // Finishes any queued drawing, so the surface holds the whole frame before it is saved.
    SDL_RenderPresent(r);
    char name[16];
    std::snprintf(name, sizeof name, "%04d.png", f);
    if (IMG_SavePNG(surface, (folder + "/" + name).c_str()) != 0) return false;
    list += std::string(f ? ",\"" : "\"") + name + "\"";
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  if (font) TTF_CloseFont(font);
  if (small) TTF_CloseFont(small);
  TTF_Quit();
  // Written after the frames, since list fills up as they are saved; a frame that fails returns
  // earlier and leaves this step out.
  std::ofstream json(folder + "/clip.json");
  json << "{\"format\": \"tinselle-clip\", \"version\": 1, \"fps\": " << kFps << ", \"width\": " << kW
       << ", \"height\": " << kH << ", \"frames\": [" << list << "]}\n";
  return static_cast<bool>(json);
}

bool WriteEffects(const std::string& folder) {
  std::filesystem::create_directories(folder);
  for (const MediaGen::Effect& e : MediaGen::Effects())
    if (!MediaGen::WriteWav(folder + "/" + e.file, e.samples, MediaGen::kEffectRate)) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s effects|music|splash|all OUT\n", argv[0]);
    return 2;
  }
  const std::string what = argv[1], out = argv[2];
  bool ok = true;
  if (what == "effects") {
    ok = WriteEffects(out);
  } else if (what == "music") {
    ok = MediaGen::WriteWav(out, Music(), kRate);
  } else if (what == "splash") {
    ok = Splash(out);
  } else if (what == "all") {
    std::filesystem::create_directories(out);
    ok = WriteEffects(out) && MediaGen::WriteWav(out + "/music-loop.wav", Music(), kRate) &&
         Splash(out + "/splash.clip");
  } else {
    std::fprintf(stderr, "unknown media: %s\n", what.c_str());
    return 2;
  }
  if (!ok) std::fprintf(stderr, "could not write %s: %s\n", out.c_str(), SDL_GetError());
  return ok ? 0 : 1;
}
