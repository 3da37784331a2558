#pragma once
// FrameCache: the still beginning of a changing frame, kept in one picture. A frame is a
// sequence of draws (camera clears, quads, triangles) and its fingerprint notes itself after
// each one (FrameFingerprint::Draws). When a frame begins with the same k draws as the last
// one, the screen after those k draws is the same too: it is kept in a texture the size of the
// screen, and every following frame that begins with them copies that texture instead of
// drawing them again. Only the draws from the first one that changed are drawn: a sticker
// dragged over three hundred still ones costs one copy and the sticker. A change further down
// starts the picture again, from the clear or from a copy kept of it the last times it was
// started again (just below the last changes, where the next one most likely comes: picking up
// the sticker just placed).
//
// The last frame is kept too, whole. A frame that differs from it only in some draws (the others
// the same and in the same order) changes no pixel outside the bounds of those draws, old and
// new: only those regions are drawn again, from the kept beginning, with every later draw that
// touches them clipped to them. The panels drawn over a dragged sticker are then drawn only where
// the sticker was or is. That is done when it spares more drawing than the copies cost (the
// regions in, the whole frame out): not for a moving logo over a still backdrop. Clipping must
// not change what a draw puts inside the clip: GPU renderers clip each pixel, the software
// renderer only draws a level fill or an unscaled level copy so; any other draw a region cuts
// widens the region to the whole draw.
//
// The copy is exact. The kept pictures start from the frame's clear colour, which must be
// opaque, so every pixel of them stays opaque; they have the screen's pixel format, so each
// draw into them computes what the same draw computes on the screen; and they are copied
// without blending or filtering. Frames that draw into render targets of their own are drawn
// directly.
//
// The render system drives it: Plan before a frame's draw, BeginFrame, every draw asks Admit
// and draws once per pass under a PassClip, draws meant for the screen go to ScreenTarget(),
// EndFrame.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/FrameFingerprint.h"

namespace Engine {

class RenderTexture;

namespace FrameCache {

/// Plans the frame about to be drawn from its draws as the fingerprint noted them. With
/// usable false (or when nothing at its start stayed still) the frame is drawn directly and
/// the kept pictures are dropped. True when the kept pictures will cover the whole screen (it
/// need not be cleared first).
bool Plan(const std::vector<FrameFingerprint::DrawNote>& draws, bool usable);
/// Starts the planned frame's draw (the display has been cleared).
void BeginFrame();
/// Asked by every draw of the frame before it draws: how many passes to draw it in (each under
/// its PassClip). 0 when its pixels are already in place; always 1 outside a planned frame.
int Admit();
/// For the pass-th pass of the draw that asked last: narrows the renderer's clip to the region
/// drawn in that pass while it lives (no-op outside region frames).
class PassClip {
 public:
  explicit PassClip(int pass);
  ~PassClip();
  PassClip(const PassClip&) = delete;
  PassClip& operator=(const PassClip&) = delete;

 private:
  bool active_ = false;
  bool hadClip_ = false;
  SDL_Rect clip_{};
};
/// A clip rectangle of the draw that asked last narrowed to its pass-th pass (for a draw that
/// sets its clip itself; unchanged outside region frames).
SDL_Rect NarrowToPass(SDL_Rect clip, int pass);
/// Where draws meant for the screen go: a kept picture while the frame is drawn into one, else
/// the screen (null).
const RenderTexture* ScreenTarget();
/// Ends the frame's draw: the screen then shows exactly what drawing everything would show.
void EndFrame();
/// Forgets the kept pictures (a closed display, a test).
void Reset();

/// What the last planned frame did, for tests and benchmarks.
struct Stats {
  int draws = 0;               ///< draws of the frame
  int copied = 0;              ///< draws whose pixels came from the kept picture
  int kept = 0;                ///< draws the kept picture holds after the frame
  bool rebuilt = false;        ///< the kept picture was started again from the clear
  int regions = -1;            ///< regions drawn again over the last frame (-1: the whole screen)
  long long regionPixels = 0;  ///< pixels of those regions
};
Stats LastFrame();

}  // namespace FrameCache
}  // namespace Engine
