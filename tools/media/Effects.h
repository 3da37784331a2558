#pragma once
// The game's sound effects, synthesised: each one short, shaped so that actions sound apart,
// and brought to one loudness (the same peak short-term RMS) with headroom below clipping.
#include <string>
#include <vector>

namespace MediaGen {

constexpr int kEffectRate = 44100;
/// Loudness every effect is brought to: the RMS of its loudest 50 ms, in dBFS.
constexpr double kEffectLoudnessDb = -16.0;
/// No effect peaks above this, in dBFS.
constexpr double kEffectPeakDb = -1.0;

struct Effect {
  std::string file;            // e.g. "click.wav"; the clip's name is the file name without ".wav"
  std::vector<float> samples;  // mono, kEffectRate
};

/// Every effect of the game, loudness-matched.
std::vector<Effect> Effects();

}  // namespace MediaGen
