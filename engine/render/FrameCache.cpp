#include "engine/render/FrameCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/Display.h"
#include "engine/render/Texture.h"

namespace Engine::FrameCache {
namespace {

enum class Phase { Off, Filling, Screen };

/// A picture of the screen after the first `draws` draws of a frame.
struct Kept {
  RenderTexturePtr picture;
  unsigned generation = 0;
  std::size_t draws = 0;
  std::uint64_t mark = 0;  // the fingerprint after the last of them

  bool Fits() const {
    return picture && generation == Display::Generation() && picture->Width() == Display::Width() &&
           picture->Height() == Display::Height();
  }
  /// Holds the start of the frame with these marks.
  bool StartsFrame(const std::vector<std::uint64_t>& marks) const {
    return Fits() && draws > 0 && draws <= marks.size() && marks[draws - 1] == mark;
  }
  bool Make() {
    if (Fits()) return true;
    picture = RenderTexture::Create(Display::Width(), Display::Height(), "frame cache", Display::ScreenPixelFormat());
    generation = Display::Generation();
    draws = 0;
    if (picture) SDL_SetTextureScaleMode(picture->Handle(), SDL_ScaleModeNearest);
    return picture != nullptr;
  }
};

// Pictures the kept one was last started again from, lowest first: the start of the frame
// below each of the last changes. The next change most likely comes where one of them did (the
// sticker just placed is the one picked up next; picking it up shows its buttons just above it).
constexpr std::size_t kBases = 2;

struct State {
  Kept kept;
  std::vector<Kept> bases;
  std::vector<std::uint64_t> lastMarks;
  // The frame being drawn.
  Phase phase = Phase::Off;
  std::size_t skip = 0;    // draws [0, skip) come from the picture
  std::size_t target = 0;  // draws [skip, target) are added to it
  std::size_t next = 0;
  const Kept* from = nullptr;  // the base the picture starts as a copy of
  bool clear = false;          // the picture starts from the clear
  bool newBase = false;        // the filled picture becomes a base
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

/// Copies from onto the whole of the current target, unblended and unfiltered.
void CopyAll(const RenderTexture& from) {
  SDL_Renderer* r = Display::Renderer();
  SDL_RenderSetClipRect(r, nullptr);
  SDL_Texture* tex = from.Handle();
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_RenderCopy(r, tex, nullptr, nullptr);
}

/// Ends the filling: keeps a base when asked, copies the picture onto the whole screen and goes
/// on drawing there.
void ToScreen() {
  State& s = S();
  SDL_Renderer* r = Display::Renderer();
  SDL_Rect clip{};
  const bool hadClip = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
  if (hadClip) SDL_RenderGetClipRect(r, &clip);
  if (s.newBase) {
    // The lowest base gives way (its picture is reused).
    Kept base;
    if (s.bases.size() >= kBases) {
      base = std::move(s.bases.front());
      s.bases.erase(s.bases.begin());
    }
    if (base.Make()) {
      SDL_SetRenderTarget(r, base.picture->Handle());
      CopyAll(*s.kept.picture);
      base.draws = s.kept.draws;
      base.mark = s.kept.mark;
      s.bases.push_back(std::move(base));
    }
  }
  SDL_SetRenderTarget(r, nullptr);
  CopyAll(*s.kept.picture);
  SDL_RenderSetClipRect(r, hadClip ? &clip : nullptr);
  s.phase = Phase::Screen;
}

}  // namespace

bool Plan(const std::vector<std::uint64_t>& marks, bool usable) {
  State& s = S();
  s.phase = Phase::Off;
  s.stats = {static_cast<int>(marks.size()), 0, 0, false};
  const std::size_t still = CommonPrefix(marks, s.lastMarks);
  s.lastMarks = marks;
  usable = usable && Display::Renderer() && Color32::From(Display::ClearColor()).a == 255;
  const bool valid = usable && s.kept.StartsFrame(marks);
  // What stayed still since the last frame is worth keeping; a kept picture that still matches
  // the frame's start is used even when the last frame differed (a change undone).
  const std::size_t target = valid ? std::max(s.kept.draws, still) : still;
  if (!usable || target == 0 || !s.kept.Make()) {
    s.kept.draws = 0;
    return false;
  }
  // A picture that no longer matches starts again: from the highest base that still matches,
  // else from the clear; and what it is filled up to becomes a base.
  s.from = nullptr;
  if (!valid) {
    std::erase_if(s.bases, [&](const Kept& b) { return !b.StartsFrame(marks) || b.draws > target; });
    if (!s.bases.empty()) s.from = &s.bases.back();
  }
  s.clear = !valid && !s.from;
  s.newBase = !valid && target > (s.from ? s.from->draws : 0);
  s.skip = valid ? s.kept.draws : s.from ? s.from->draws : 0;
  s.target = target;
  s.next = 0;
  s.kept.draws = target;
  s.kept.mark = marks[target - 1];
  s.phase = Phase::Filling;
  s.stats.copied = static_cast<int>(s.skip);
  s.stats.kept = static_cast<int>(target);
  s.stats.rebuilt = !valid;
  return true;
}

void BeginFrame() {
  State& s = S();
  if (s.phase == Phase::Off) return;
  SDL_Renderer* r = Display::Renderer();
  SDL_SetRenderTarget(r, s.kept.picture->Handle());
  SDL_RenderSetClipRect(r, nullptr);
  if (s.from) {
    CopyAll(*s.from->picture);
  } else if (s.clear) {
    // The same clear the screen has.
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

const RenderTexture* ScreenTarget() { return S().phase == Phase::Filling ? S().kept.picture.get() : nullptr; }

void EndFrame() {
  State& s = S();
  if (s.phase == Phase::Filling) ToScreen();
  s.phase = Phase::Off;
}

void Reset() {
  State& s = S();
  s.kept = {};
  s.bases.clear();
  s.lastMarks.clear();
  s.phase = Phase::Off;
}

Stats LastFrame() { return S().stats; }

}  // namespace Engine::FrameCache
