#pragma once
// Measuring the built sounds: sox's own figures (length, peak, RMS) and the samples themselves
// for what sox does not report (the loudest short window, the join of a loop).
#include <optional>
#include <string>
#include <vector>

namespace SoundMeasure {

struct SoxStats {
  double lengthSeconds = 0;
  double peakDb = 0;  // highest sample, dBFS
  double rmsDb = 0;   // RMS of the whole file (or of the trimmed part), dBFS
};

/// sox's "stats" of the file, optionally of the part [start, start + length) seconds; nothing
/// when sox cannot read it.
std::optional<SoxStats> Sox(const std::string& path, double start = -1, double length = 0);

struct Pcm {
  int rate = 0;
  int channels = 0;
  std::vector<std::vector<float>> channel;  // samples per channel, -1..1
  size_t Frames() const { return channel.empty() ? 0 : channel[0].size(); }
};

/// A 16-bit PCM WAV file; nothing when it is not one.
std::optional<Pcm> ReadWav(const std::string& path);

/// Start (seconds) of the loudest window of the given length, all channels together.
double LoudestWindow(const Pcm& pcm, double windowSeconds);

/// How much the join of the loop (last sample into the first) stands out: its second
/// difference divided by the 99.9th percentile of the second differences inside the sound. A
/// click at the wrap reads far above 1; a smooth join reads about 1 or below.
double SeamJump(const std::vector<float>& samples);

}  // namespace SoundMeasure
