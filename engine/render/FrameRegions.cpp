/*
 * Keeps a set of screen rectangles that never overlap and judges whether redrawing only them pays.
 * Add alone changes the set, merging what touches, and WidenOverCuts grows it through Add. The two
 * tests only compare areas, and rely on the rectangles being apart to count no pixel twice.
 */
#include "engine/render/FrameRegions.h"

namespace Engine {
namespace {

constexpr std::size_t kMostRegions = 8;

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

}  // namespace

void FrameRegions::Add(SDL_Rect bounds) {
  SDL_Rect r{};
  if (!SDL_IntersectRect(&bounds, &screen_, &r)) return;
  // Starts over after each merge, as the union may reach a rectangle that r itself missed: with
  // (0,0,10,10) and (12,0,5,5) kept, adding (8,8,10,10) ends as one (0,0,18,18).
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = rects_.begin(); it != rects_.end(); ++it)
      if (SDL_HasIntersection(&*it, &r)) {
        SDL_UnionRect(&*it, &r, &r);
        rects_.erase(it);
        merged = true;
        break;
      }
  }
  rects_.push_back(r);
  if (rects_.size() > kMostRegions) {
    // Many small changes: one region round them all.
    for (const SDL_Rect& other : rects_) SDL_UnionRect(&other, &r, &r);
    rects_ = {r};
  }
}

void FrameRegions::WidenOverCuts(const std::vector<FrameFingerprint::DrawNote>& draws, std::size_t from) {
  for (bool widened = true; widened;) {
    widened = false;
    for (std::size_t i = from; i < draws.size() && !widened; ++i) {
      if (draws[i].cutExact) continue;
      SDL_Rect b{};
      if (!SDL_IntersectRect(&draws[i].bounds, &screen_, &b)) continue;
      for (const SDL_Rect& r : rects_)
        if (SDL_HasIntersection(&b, &r) && !Contains(r, b)) {
          Add(b);
          // Add has changed rects_, so both loops stop and all draws are checked again. Regions
          // only grow within the screen, so this ends.
          widened = true;
          break;
        }
    }
  }
}

bool FrameRegions::WorthDrawingAlone() const {
  long long area = 0;
  for (const SDL_Rect& r : rects_) area += Area(r);
  return area * 2 <= Area(screen_);
}

bool FrameRegions::SaveDrawing(const std::vector<FrameFingerprint::DrawNote>& draws, std::size_t from) const {
  long long regions = 0, drawn = 0, inside = 0;
  for (const SDL_Rect& r : rects_) regions += Area(r);
  for (std::size_t i = from; i < draws.size(); ++i) {
    SDL_Rect b{}, part{};
    if (!SDL_IntersectRect(&draws[i].bounds, &screen_, &b)) continue;
    drawn += Area(b);
    for (const SDL_Rect& r : rects_)
      if (SDL_IntersectRect(&b, &r, &part)) inside += Area(part);
  }
  // With 900 pixels drawn, 300 of them inside and regions of 500, 600 are spared: worth it.
  return drawn - inside > regions;
}

}  // namespace Engine
