#pragma once
// FrameRegions: the parts of the screen a frame draws again over the last one (see FrameCache).
// Rectangles of target pixels, inside the screen and apart from each other: a pixel in two of
// them would get the draws over it twice.
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "engine/render/FrameFingerprint.h"

namespace Engine {

class FrameRegions {
 public:
  explicit FrameRegions(SDL_Rect screen) : screen_(screen) {}

  /// Adds the pixels of bounds (cut to the screen); regions it overlaps become one.
  void Add(SDL_Rect bounds);
  /// For a renderer that samples a cut picture differently: a draw of draws[from..] that a
  /// region cuts (and would not draw exactly cut) makes the region take the whole draw.
  void WidenOverCuts(const std::vector<FrameFingerprint::DrawNote>& draws, std::size_t from);
  /// True when drawing only the regions is worth it: they are few and cover at most half the
  /// screen.
  bool WorthDrawingAlone() const;
  /// True when drawing draws[from..] only inside the regions spares more than it costs: the
  /// regions are copied in and the whole screen copied out, so more of those draws must lie
  /// outside them than the regions hold (the panels over a dragged sticker, not a moving logo
  /// over a still backdrop).
  bool SaveDrawing(const std::vector<FrameFingerprint::DrawNote>& draws, std::size_t from) const;
  const std::vector<SDL_Rect>& Rects() const { return rects_; }

 private:
  SDL_Rect screen_;
  std::vector<SDL_Rect> rects_;
};

}  // namespace Engine
