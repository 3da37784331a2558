#include "engine/render/FrameCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <optional>

#include "engine/render/Display.h"
#include "engine/render/FrameRegions.h"
#include "engine/render/Texture.h"

namespace Engine::FrameCache {
namespace {

using FrameFingerprint::DrawNote;

enum class Phase { Off, Filling, Screen, Regions };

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
  /// Holds the start of the frame with these draws.
  bool StartsFrame(const std::vector<DrawNote>& frame) const {
    return Fits() && draws > 0 && draws <= frame.size() && frame[draws - 1].mark == mark;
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
  // The last frame drawn through the cache, whole (draws > 0 while it holds the frame of `last`).
  Kept frame;
  std::vector<DrawNote> last;
  // The frame being drawn.
  Phase phase = Phase::Off;
  std::size_t skip = 0;    // draws [0, skip) come from the picture
  std::size_t target = 0;  // draws [skip, target) are added to it
  std::size_t next = 0;
  const Kept* from = nullptr;    // the base the picture starts as a copy of
  const Kept* source = nullptr;  // the picture that holds the kept draws: the kept one or a base
  bool clear = false;            // the picture starts from the clear
  bool newBase = false;          // the filled picture becomes a base
  bool intoFrame = false;        // the frame is drawn into `frame`, which the screen then shows
  bool useRegions = false;       // only `regions` are drawn again, over the last frame
  std::vector<SDL_Rect> regions;
  std::vector<int> passes;  // the regions the draw that asked last is drawn in
  Stats stats;
};

State& S() {
  static State s;
  return s;
}

/// Leading draws two frames agree on.
std::size_t CommonPrefix(const std::vector<DrawNote>& a, const std::vector<DrawNote>& b) {
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < n && a[i].mark == b[i].mark) ++i;
  return i;
}

/// Copies from onto the whole of the current target (or its region), unblended and unfiltered.
void Copy(const RenderTexture& from, const SDL_Rect* region = nullptr) {
  SDL_Renderer* r = Display::Renderer();
  SDL_RenderSetClipRect(r, nullptr);
  SDL_Texture* tex = from.Handle();
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_RenderCopy(r, tex, region, region);
}

/// Ends the filling: keeps a base when asked, then goes on drawing on the screen (or the whole
/// frame's picture) over a copy of the kept picture, or over the last frame with its regions
/// copied from the kept picture.
void EndFilling() {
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
      Copy(*s.kept.picture);
      base.draws = s.kept.draws;
      base.mark = s.kept.mark;
      s.bases.push_back(std::move(base));
    }
  }
  SDL_SetRenderTarget(r, s.intoFrame ? s.frame.picture->Handle() : nullptr);
  if (s.useRegions) {
    for (const SDL_Rect& region : s.regions) Copy(*s.source->picture, &region);
    s.phase = Phase::Regions;
  } else {
    Copy(*s.source->picture);
    s.phase = Phase::Screen;
  }
  SDL_RenderSetClipRect(r, hadClip ? &clip : nullptr);
}

/// The regions of the screen the frame with these draws changes from the last frame (none when
/// nothing changed), or nothing when it is better drawn whole (or must be).
std::optional<std::vector<SDL_Rect>> ChangedRegions(const std::vector<DrawNote>& last, const std::vector<DrawNote>& now,
                                                    std::size_t still, std::size_t drawnFrom) {
  // A change in the first draw may be the screen's own clear.
  if (still == 0) return std::nullopt;
  std::size_t same = 0;  // trailing draws the two agree on
  while (same < last.size() - still && same < now.size() - still &&
         last[last.size() - 1 - same].own == now[now.size() - 1 - same].own)
    ++same;
  // Between them, the draws of the two frames are paired in order where they are the same (a
  // draw or two may have come or gone): a pixel that no unpaired draw touches has the same draws
  // over it in both, so it is the same.
  FrameRegions regions({0, 0, Display::Width(), Display::Height()});
  const std::size_t lastEnd = last.size() - same, nowEnd = now.size() - same;
  const auto sameAt = [&](std::size_t i, std::size_t j) {
    return i < lastEnd && j < nowEnd && last[i].own == now[j].own;
  };
  for (std::size_t i = still, j = still; i < lastEnd || j < nowEnd;) {
    if (sameAt(i, j)) {
      ++i, ++j;
    } else if (sameAt(i + 1, j) || j >= nowEnd) {
      regions.Add(last[i++].bounds);  // gone
    } else if (sameAt(i, j + 1) || i >= lastEnd) {
      regions.Add(now[j++].bounds);  // come
    } else {
      regions.Add(last[i++].bounds);  // changed
      regions.Add(now[j++].bounds);
    }
  }
  if (!Display::ClipsExactly()) regions.WidenOverCuts(now, drawnFrom);
  if (regions.Rects().empty()) return regions.Rects();  // nothing changed: the last frame as it was
  if (!regions.WorthDrawingAlone() || !regions.SaveDrawing(now, drawnFrom)) return std::nullopt;
  return regions.Rects();
}

/// Where the draw at index i is drawn: the regions it touches.
void PassesOf(std::size_t i) {
  State& s = S();
  s.passes.clear();
  if (i >= s.last.size()) return;
  const SDL_Rect& bounds = s.last[i].bounds;
  for (std::size_t k = 0; k < s.regions.size(); ++k)
    if (SDL_HasIntersection(&bounds, &s.regions[k])) s.passes.push_back(static_cast<int>(k));
}

}  // namespace

bool Plan(const std::vector<DrawNote>& draws, bool usable) {
  State& s = S();
  s.phase = Phase::Off;
  s.stats = {static_cast<int>(draws.size()), 0, 0, false, -1, 0};
  s.regions.clear();
  s.intoFrame = s.useRegions = false;
  const std::size_t still = CommonPrefix(draws, s.last);
  std::vector<DrawNote> last = std::move(s.last);
  s.last = draws;
  usable = usable && Display::Renderer() && Color32::From(Display::ClearColor()).a == 255;
  const bool valid = usable && s.kept.StartsFrame(draws);
  // What stayed still since the last frame is worth keeping; a kept picture that still matches
  // the frame's start is used even when the last frame differed (a change undone).
  const std::size_t target = valid ? std::max(s.kept.draws, still) : still;
  const bool lastFrameKept = s.frame.Fits() && s.frame.draws > 0;
  s.frame.draws = 0;
  if (!usable || target == 0 || !s.kept.Make() || !s.frame.Make()) {
    s.kept.draws = 0;
    return false;
  }
  // A picture that no longer matches starts again: from the highest base that still matches,
  // else from the clear; and what it is filled up to becomes a base.
  s.from = nullptr;
  if (!valid) {
    std::erase_if(s.bases, [&](const Kept& b) { return !b.StartsFrame(draws) || b.draws > target; });
    if (!s.bases.empty()) s.from = &s.bases.back();
  }
  s.clear = !valid && !s.from;
  s.newBase = !valid && target > (s.from ? s.from->draws : 0);
  s.skip = valid ? s.kept.draws : s.from ? s.from->draws : 0;
  // A base that holds all the frame keeps is copied from as it is; the kept picture is left to
  // be started again from it when the frame keeps more.
  s.source = &s.kept;
  if (s.from && s.from->draws == target) {
    s.source = s.from;
    s.from = nullptr;
  }
  s.target = target;
  s.next = 0;
  s.kept.draws = s.source == &s.kept ? target : 0;
  s.kept.mark = draws[target - 1].mark;
  // A small change is drawn into the picture of the whole frame, so that the next one can draw
  // only its own regions; over the last frame when that is there. A large one goes straight to
  // the screen (a copy fewer).
  auto changed = ChangedRegions(last, draws, still, target);
  s.intoFrame = changed.has_value();
  s.useRegions = changed && lastFrameKept;
  if (s.useRegions) s.regions = std::move(*changed);
  s.phase = Phase::Filling;
  s.stats.copied = static_cast<int>(s.skip);
  s.stats.kept = static_cast<int>(target);
  s.stats.rebuilt = !valid && s.source == &s.kept;
  s.stats.regions = s.useRegions ? static_cast<int>(s.regions.size()) : -1;
  for (const SDL_Rect& r : s.regions) s.stats.regionPixels += static_cast<long long>(r.w) * r.h;
  return true;
}

void BeginFrame() {
  State& s = S();
  if (s.phase == Phase::Off) return;
  SDL_Renderer* r = Display::Renderer();
  SDL_SetRenderTarget(r, s.kept.picture->Handle());
  SDL_RenderSetClipRect(r, nullptr);
  if (s.from) {
    Copy(*s.from->picture);
  } else if (s.clear) {
    // The same clear the screen has.
    const Color32 c = Color32::From(Display::ClearColor());
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderClear(r);
  }
  if (s.skip >= s.target) EndFilling();
}

int Admit() {
  State& s = S();
  if (s.phase == Phase::Off) return 1;
  const std::size_t i = s.next++;
  if (i < s.skip) return 0;
  if (s.phase == Phase::Filling && i >= s.target) EndFilling();
  if (s.phase != Phase::Regions) return 1;
  PassesOf(i);
  return static_cast<int>(s.passes.size());
}

PassClip::PassClip(int pass) {
  const State& s = S();
  if (s.phase != Phase::Regions || pass < 0 || pass >= static_cast<int>(s.passes.size())) return;
  SDL_Renderer* r = Display::Renderer();
  active_ = true;
  hadClip_ = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
  if (hadClip_) SDL_RenderGetClipRect(r, &clip_);
  const SDL_Rect narrowed = NarrowToPass(hadClip_ ? clip_ : s.regions[static_cast<std::size_t>(s.passes[pass])], pass);
  SDL_RenderSetClipRect(r, &narrowed);
}

PassClip::~PassClip() {
  if (active_) SDL_RenderSetClipRect(Display::Renderer(), hadClip_ ? &clip_ : nullptr);
}

SDL_Rect NarrowToPass(SDL_Rect clip, int pass) {
  const State& s = S();
  if (s.phase != Phase::Regions || pass < 0 || pass >= static_cast<int>(s.passes.size())) return clip;
  SDL_Rect both{};
  if (!SDL_IntersectRect(&clip, &s.regions[static_cast<std::size_t>(s.passes[pass])], &both)) return {0, 0, 0, 0};
  return both;
}

const RenderTexture* ScreenTarget() {
  const State& s = S();
  if (s.phase == Phase::Filling) return s.kept.picture.get();
  if (s.intoFrame && (s.phase == Phase::Screen || s.phase == Phase::Regions)) return s.frame.picture.get();
  return nullptr;
}

void EndFrame() {
  State& s = S();
  if (s.phase == Phase::Off) return;
  if (s.phase == Phase::Filling) EndFilling();
  if (s.intoFrame) {
    // The whole frame is in its picture: the screen shows it, and the next frame starts from it.
    SDL_Renderer* r = Display::Renderer();
    SDL_SetRenderTarget(r, nullptr);
    Copy(*s.frame.picture);
    s.frame.draws = s.last.size() + 1;
  }
  s.phase = Phase::Off;
}

void Reset() {
  State& s = S();
  s.kept = {};
  s.bases.clear();
  s.frame = {};
  s.last.clear();
  s.regions.clear();
  s.phase = Phase::Off;
}

Stats LastFrame() { return S().stats; }

}  // namespace Engine::FrameCache
