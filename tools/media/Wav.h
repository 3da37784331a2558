#pragma once
// 16-bit PCM WAV writing for the build-time media generators. Samples are floats in -1..1,
// interleaved when there is more than one channel; values outside are clamped, so a caller that
// wants no clipping keeps its own peak below 1.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace MediaGen {

inline void Put16(std::ofstream& out, unsigned v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
  out.write(b, 2);
}

inline void Put32(std::ofstream& out, unsigned v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

/// Writes samples (interleaved frames of channels) at rate; false when the file cannot be written.
inline bool WriteWav(const std::string& path, const std::vector<float>& samples, int rate, int channels = 1) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  const unsigned data = static_cast<unsigned>(samples.size() * 2);
  const unsigned frameBytes = static_cast<unsigned>(channels) * 2;
  out.write("RIFF", 4);
  Put32(out, 36 + data);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, static_cast<unsigned>(channels));
  Put32(out, static_cast<unsigned>(rate));
  Put32(out, static_cast<unsigned>(rate) * frameBytes);
  Put16(out, frameBytes);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, data);
  for (float s : samples) {
    const float c = s < -1.0f ? -1.0f : (s > 1.0f ? 1.0f : s);
    Put16(out, static_cast<unsigned>(static_cast<std::int16_t>(std::lround(c * 32767.0f))) & 0xffff);
  }
  return static_cast<bool>(out);
}

}  // namespace MediaGen
