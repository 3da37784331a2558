/*
 * Measures sound files in two ways: figures parsed from the text report of the sox command, and
 * calculations on samples read straight from a WAV file. ReadWav supplies the samples that
 * LoudestWindow and SeamJump work on, and the start LoudestWindow returns can be handed to Sox to
 * measure just that stretch. Failures to run, parse or read come back as an empty optional.
 */
#include "tests/media/SoundMeasure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace SoundMeasure {
namespace {

std::string Run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, pipe)) out += buf;
  pclose(pipe);
  return out;
}

// The first number on the line that starts with label.
std::optional<double> Field(const std::string& text, const std::string& label) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(label, 0) != 0) continue;
    std::istringstream rest(line.substr(label.size()));
    double v = 0;
    if (rest >> v) return v;
  }
  return std::nullopt;
}

// Builds a little-endian number from its highest byte down: 44 AC 00 00 gives 0xAC44, 44100. The
// cast to an unsigned byte keeps a char of 0x80 or more from sign-extending over the other bits.
std::uint32_t Le(const std::vector<char>& b, size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + static_cast<size_t>(i)]);
  return v;
}

// The second difference at i of a looping signal.
double Curve(const std::vector<float>& s, size_t i) {
  const size_t n = s.size();
  // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at i = 0; s
  // must not be empty.
  return std::fabs(static_cast<double>(s[(i + 1) % n]) - 2.0 * s[i] + s[(i + n - 1) % n]);
}

}  // namespace

std::optional<SoxStats> Sox(const std::string& path, double start, double length) {
  std::string command = "sox '" + path + "' -n";
  if (start >= 0) command += " trim " + std::to_string(start) + " " + std::to_string(length);
  // sox writes its stats to standard error, while popen captures only standard output, hence the
  // redirection.
  const std::string out = Run(command + " stats 2>&1");
  const auto len = Field(out, "Length s"), peak = Field(out, "Pk lev dB"), rms = Field(out, "RMS lev dB");
  if (!len || !peak || !rms) return std::nullopt;
  return SoxStats{*len, *peak, *rms};
}

std::optional<Pcm> ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  Pcm pcm;
  int bits = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.data() + at, 4);
    const size_t size = Le(b, at + 4, 4), body = at + 8;
    if (body + size > b.size()) return std::nullopt;
    if (id == "fmt ") {
      if (Le(b, body, 2) != 1) return std::nullopt;
      pcm.channels = static_cast<int>(Le(b, body + 2, 2));
      pcm.rate = static_cast<int>(Le(b, body + 4, 4));
      bits = static_cast<int>(Le(b, body + 14, 2));
    } else if (id == "data") {
      // bits stays 0 until a format chunk is read, so data that comes before it is refused too.
      if (bits != 16 || pcm.channels < 1) return std::nullopt;
      pcm.channel.assign(static_cast<size_t>(pcm.channels), {});
      const size_t frames = size / (2 * static_cast<size_t>(pcm.channels));
      for (size_t f = 0; f < frames; ++f)
        for (size_t c = 0; c < pcm.channel.size(); ++c) {
          const auto v = static_cast<std::int16_t>(Le(b, body + 2 * (f * pcm.channel.size() + c), 2));
          pcm.channel[c].push_back(static_cast<float>(v) / 32768.0f);
        }
      return pcm;
    }
    // RIFF chunks are padded to an even length: a body of 5 bytes moves on by 6.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

double LoudestWindow(const Pcm& pcm, double windowSeconds) {
  const size_t win = static_cast<size_t>(windowSeconds * pcm.rate), frames = pcm.Frames();
  if (frames <= win) return 0;
  std::vector<double> energy(frames, 0.0);
  for (const auto& ch : pcm.channel)
    for (size_t i = 0; i < frames; ++i) energy[i] += static_cast<double>(ch[i]) * ch[i];
  double sum = 0, best = -1;
  size_t bestStart = 0;
  for (size_t i = 0; i < frames; ++i) {
    sum += energy[i];
    if (i >= win) sum -= energy[i - win];
    // The first full window ends at i = win - 1 and starts at 0. Starting best at -1 lets silence
    // count, and the strict comparison keeps the earliest of equal windows.
    if (i + 1 >= win && sum > best) best = sum, bestStart = i + 1 - win;
  }
  return static_cast<double>(bestStart) / pcm.rate;
}

double SeamJump(const std::vector<float>& samples) {
  if (samples.size() < 16) return 0;
  std::vector<double> inside;
  inside.reserve(samples.size());
  for (size_t i = 1; i + 1 < samples.size(); ++i) inside.push_back(Curve(samples, i));
  // With 44100 samples there are 44098 inner curves and the rank is 44053, so the 44 sharpest do
  // not set the typical value.
  const size_t rank = inside.size() * 999 / 1000;
  std::nth_element(inside.begin(), inside.begin() + static_cast<std::ptrdiff_t>(rank), inside.end());
  // The floor avoids dividing by zero when the signal is silent.
  const double typical = std::max(inside[rank], 1e-6);
  // The two samples that touch the join.
  return std::max(Curve(samples, 0), Curve(samples, samples.size() - 1)) / typical;
}

}  // namespace SoundMeasure
