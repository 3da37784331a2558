#pragma once
// FrameCache: the still beginning of a changing frame, kept in one picture. A frame is a
// sequence of draws (camera clears, quads, triangles) and its fingerprint notes itself after
// each one (FrameFingerprint::DrawMarks). When a frame begins with the same k draws as the last
// one, the screen after those k draws is the same too: it is kept in a texture the size of the
// screen, and every following frame that begins with them copies that texture instead of
// drawing them again. Only the draws from the first one that changed are drawn: a sticker
// dragged over three hundred still ones costs one copy and the sticker. A change further down
// starts the picture again, from the clear or from a copy kept of it the last times it was
// started again (just below the last changes, where the next one most likely comes: picking up
// the sticker just placed).
//
// The copy is exact. The kept picture starts from the frame's clear colour, which must be
// opaque, so every pixel of it stays opaque; it has the screen's pixel format, so each draw
// into it computes what the same draw computes on the screen; and it is copied without
// blending or filtering. Frames that draw into render targets of their own are drawn directly.
//
// The render system drives it: Plan before a frame's draw, BeginFrame, every draw asks Admit,
// draws meant for the screen go to ScreenTarget(), EndFrame.
#include <cstdint>
#include <vector>

namespace Engine {

class RenderTexture;

namespace FrameCache {

/// Plans the frame about to be drawn from its draw marks (FrameFingerprint::DrawMarks). With
/// usable false (or when nothing at its start stayed still) the frame is drawn directly and
/// the kept picture is dropped. True when the kept picture will cover the whole screen (it
/// need not be cleared first).
bool Plan(const std::vector<std::uint64_t>& marks, bool usable);
/// Starts the planned frame's draw (the display has been cleared).
void BeginFrame();
/// Asked by every draw of the frame before it draws: false when its pixels are already in the
/// kept picture. Always true outside a planned frame.
bool Admit();
/// Where draws meant for the screen go: the kept picture while it is being filled, else the
/// screen (null).
const RenderTexture* ScreenTarget();
/// Ends the frame's draw: the screen then shows exactly what drawing everything would show.
void EndFrame();
/// Forgets the kept picture (a closed display, a test).
void Reset();

/// What the last planned frame did, for tests and benchmarks.
struct Stats {
  int draws = 0;         ///< draws of the frame
  int copied = 0;        ///< draws whose pixels came from the kept picture
  int kept = 0;          ///< draws the kept picture holds after the frame
  bool rebuilt = false;  ///< the kept picture was started again from the clear
};
Stats LastFrame();

}  // namespace FrameCache
}  // namespace Engine
