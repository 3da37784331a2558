#pragma once
// FrameFingerprint: what a frame would draw, folded into one number. While a fingerprint is
// being taken the drawing calls (Draw2D, the UI painter, the cameras' clears) add what they
// would draw to it and change no pixel. Two frames with the same fingerprint put the same
// pixels on the screen, so the second one need not be drawn at all (see Display).
//
// A level copy on a renderer that lands it on whole pixels counts by those pixels (see
// Display::DrawsWholePixels): a move within a pixel is no change.
//
// A texture counts by identity and content version: a picture whose pixels change (SetPixels,
// a draw into a render target outside the frame, a renderer reset) changes the fingerprint.
//
// Each draw ends with EndDraw, which notes the fingerprint so far: two frames whose notes agree
// up to draw k drew the same first k draws (see FrameCache). It also notes the draw's own
// fingerprint (what it draws, where, with the context it draws in: the camera's viewport) and
// the target pixels it may touch: a draw with the same own fingerprint as one of the last frame
// puts the same pixels over what lies below it, and none outside its bounds.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Engine {

class Texture;

namespace FrameFingerprint {

/// Starts a fingerprint: from now on draws add to it instead of drawing.
void Begin();
/// Ends it and returns the number.
std::uint64_t End();
/// True between Begin and End.
bool Active();
void AddBytes(const void* data, std::size_t size);
template <class T>
void Add(const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  AddBytes(&value, sizeof value);
}
/// Adds a texture by identity and content version (null counts as "no texture").
void AddTexture(const Texture* texture);
/// What the draws that follow share (the target and viewport of the camera drawing them): part
/// of each one's own fingerprint. Begin starts with none.
void SetContextBytes(const void* data, std::size_t size);
template <class T>
void SetContext(const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  SetContextBytes(&value, sizeof value);
}

/// One draw of a frame, as the fingerprint notes it.
struct DrawNote {
  std::uint64_t mark = 0;  ///< the frame's fingerprint up to and with this draw
  std::uint64_t own = 0;   ///< this draw alone, with its context
  SDL_Rect bounds{};       ///< target pixels the draw may change (empty: none)
  /// Drawn clipped to any rectangle, it changes the pixels inside exactly as drawn whole (an
  /// unscaled level copy or a level fill; any draw on a renderer that clips each pixel).
  bool cutExact = false;
};
/// Ends one draw that may change the target pixels in bounds: notes it (no-op unless Active()).
void EndDraw(const SDL_Rect& bounds, bool cutExact = false);
/// The bounds of the points given (target pixels), widened by the rounding of any renderer.
SDL_Rect BoundsOf(const float* xs, const float* ys, std::size_t count);
/// The notes of the last fingerprint, one per draw, valid until the next Begin.
const std::vector<DrawNote>& Draws();

}  // namespace FrameFingerprint
}  // namespace Engine
