#include "engine/render/FrameCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/Display.h"
#include "engine/render/Texture.h"

namespace Engine::FrameCache {
namespace {

enum class Phase { Off, Filling, Screen };

struct State {
  RenderTexturePtr picture;
  unsigned generation = 0;
  std::size_t kept = 0;        // draws the picture holds
  std::uint64_t keptMark = 0;  // the fingerprint after the last of them
  std::vector<std::uint64_t> lastMarks;
  // The frame being drawn.
  Phase phase = Phase::Off;
  std::size_t skip = 0;    // draws [0, skip) come from the picture
  std::size_t target = 0;  // draws [skip, target) are added to it
  std::size_t next = 0;
  bool rebuild = false;
  Stats stats;
};

State& S() {
  static State s;
  return s;
}

/// Leading draws two mark lists agree on.
std::size_t CommonPrefix(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
  const auto [ia, ib] =
      std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(std::min(a.size(), b.size())), b.begin());
  return static_cast<std::size_t>(ia - a.begin());
}

bool PictureFits() {
  const State& s = S();
  return s.picture && s.generation == Display::Generation() && s.picture->Width() == Display::Width() &&
         s.picture->Height() == Display::Height();
}

/// Copies the kept picture onto the whole screen, unblended, and goes on drawing there.
void ToScreen() {
  SDL_Renderer* r = Display::Renderer();
  SDL_Rect clip{};
  const bool hadClip = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
  if (hadClip) SDL_RenderGetClipRect(r, &clip);
  SDL_SetRenderTarget(r, nullptr);
  SDL_RenderSetClipRect(r, nullptr);
  SDL_Texture* tex = S().picture->Handle();
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_RenderCopy(r, tex, nullptr, nullptr);
  SDL_RenderSetClipRect(r, hadClip ? &clip : nullptr);
  S().phase = Phase::Screen;
}

}  // namespace

void Plan(const std::vector<std::uint64_t>& marks, bool usable) {
  State& s = S();
  s.phase = Phase::Off;
  s.stats = {static_cast<int>(marks.size()), 0, 0, false};
  const std::size_t still = CommonPrefix(marks, s.lastMarks);
  s.lastMarks = marks;
  usable = usable && Display::Renderer() && Color32::From(Display::ClearColor()).a == 255;
  const bool valid = usable && PictureFits() && s.kept > 0 && s.kept <= marks.size() && marks[s.kept - 1] == s.keptMark;
  // What stayed still since the last frame is worth keeping; a kept picture that still matches
  // the frame's start is used even when the last frame differed (a change undone).
  const std::size_t target = valid ? std::max(s.kept, still) : still;
  if (!usable || target == 0) {
    s.kept = 0;
    return;
  }
  if (!PictureFits()) {
    s.picture = RenderTexture::Create(Display::Width(), Display::Height(), "frame cache", Display::ScreenPixelFormat());
    s.generation = Display::Generation();
    if (!s.picture) {
      s.kept = 0;
      return;
    }
    SDL_SetTextureScaleMode(s.picture->Handle(), SDL_ScaleModeNearest);
  }
  s.rebuild = !valid;
  s.skip = valid ? s.kept : 0;
  s.target = target;
  s.next = 0;
  s.kept = target;
  s.keptMark = marks[target - 1];
  s.phase = Phase::Filling;
  s.stats.copied = static_cast<int>(s.skip);
  s.stats.kept = static_cast<int>(target);
  s.stats.rebuilt = s.rebuild;
}

void BeginFrame() {
  State& s = S();
  if (s.phase == Phase::Off) return;
  SDL_Renderer* r = Display::Renderer();
  SDL_SetRenderTarget(r, s.picture->Handle());
  SDL_RenderSetClipRect(r, nullptr);
  if (s.rebuild) {
    // The same clear the screen had.
    const Color32 c = Color32::From(Display::ClearColor());
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderClear(r);
  }
  if (s.skip >= s.target) ToScreen();
}

bool Admit() {
  State& s = S();
  if (s.phase == Phase::Off) return true;
  const std::size_t i = s.next++;
  if (i < s.skip) return false;
  if (s.phase == Phase::Filling && i >= s.target) ToScreen();
  return true;
}

const RenderTexture* ScreenTarget() { return S().phase == Phase::Filling ? S().picture.get() : nullptr; }

void EndFrame() {
  State& s = S();
  if (s.phase == Phase::Filling) ToScreen();
  s.phase = Phase::Off;
}

void Reset() {
  State& s = S();
  s.picture.reset();
  s.kept = 0;
  s.lastMarks.clear();
  s.phase = Phase::Off;
}

Stats LastFrame() { return S().stats; }

}  // namespace Engine::FrameCache
