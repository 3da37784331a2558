#pragma once
// Renders a piece through FluidSynth with a General MIDI soundfont into a seamless loop: the
// notes play once over the piece's length plus a tail, and the tail (notes and reverb still
// ringing after the last bar) is added onto the start, exactly as it sounds when the loop wraps.
#include <optional>
#include <string>
#include <vector>

#include "tools/media/music/Score.h"

namespace Music {

struct Stereo {
  int rate = 44100;
  std::vector<float> frames;  // interleaved left, right
  size_t FrameCount() const { return frames.size() / 2; }
};

/// The loop, exactly piece.Seconds() long; nothing when the soundfont cannot be loaded.
std::optional<Stereo> RenderLoop(const Piece& piece, const std::string& soundfont, int rate, double tailSeconds);

/// Scales the sound so that its RMS is rmsDb (dBFS), lowered further if needed to keep its
/// peak at or below peakDb.
void Normalise(Stereo& sound, double rmsDb, double peakDb);

}  // namespace Music
