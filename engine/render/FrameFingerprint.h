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
// up to draw k drew the same first k draws (see FrameCache).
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
/// Ends one draw: notes the fingerprint so far (no-op unless Active()).
void EndDraw();
/// The notes of the last fingerprint, one per draw, valid until the next Begin.
const std::vector<std::uint64_t>& DrawMarks();

}  // namespace FrameFingerprint
}  // namespace Engine
