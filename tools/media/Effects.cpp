#include "tools/media/Effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace MediaGen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kEffectRate;

using Wave = std::vector<float>;

Wave Silence(double seconds) { return Wave(static_cast<size_t>(seconds * kRate), 0.0f); }

// A tone whose pitch glides exponentially from f0 to f1 over glide seconds, with a short linear
// attack and an exponential decay (per second); partials are (frequency multiple, amplitude).
void Tone(Wave& w, double start, double length, double f0, double f1, double glide, double attack, double decay,
          double amp, std::initializer_list<std::pair<double, double>> partials = {{1.0, 1.0}}, double vibratoHz = 0,
          double vibratoDepth = 0) {
  double phase = 0;
  const size_t from = static_cast<size_t>(start * kRate);
  const size_t n = static_cast<size_t>(length * kRate);
  for (size_t i = 0; i < n && from + i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double g = glide > 0 ? std::min(1.0, t / glide) : 1.0;
    double f = f0 * std::pow(f1 / f0, g);
    if (vibratoHz > 0) f *= 1.0 + vibratoDepth * std::sin(2 * kPi * vibratoHz * t);
    phase += 2 * kPi * f / kRate;
    const double env = std::min(1.0, t / attack) * std::exp(-decay * t);
    double v = 0;
    for (auto [mult, a] : partials) v += a * std::sin(phase * mult);
    w[from + i] += static_cast<float>(amp * env * v);
  }
}

// A struck bar or bell: partials that die away faster the higher they are.
void Bell(Wave& w, double start, double freq, double amp, double decay) {
  Tone(w, start, 1.5, freq, freq, 0, 0.002, decay, amp, {{1.0, 1.0}});
  Tone(w, start, 1.0, freq * 2.0, freq * 2.0, 0, 0.002, decay * 1.8, amp * 0.35, {{1.0, 1.0}});
  Tone(w, start, 0.6, freq * 3.01, freq * 3.01, 0, 0.001, decay * 3.0, amp * 0.18, {{1.0, 1.0}});
  Tone(w, start, 0.3, freq * 4.2, freq * 4.2, 0, 0.001, decay * 5.0, amp * 0.1, {{1.0, 1.0}});
}

// A marimba-like bar: the fundamental and its bright fourth partial, quickly damped.
void Bar(Wave& w, double start, double freq, double amp) {
  Tone(w, start, 0.5, freq, freq, 0, 0.002, 14, amp, {{1.0, 1.0}});
  Tone(w, start, 0.2, freq * 3.93, freq * 3.93, 0, 0.001, 45, amp * 0.25, {{1.0, 1.0}});
}

// Band-limited noise: white noise through a one-pole low-pass (cut-off gliding lo0 → lo1)
// minus its own low-passed copy below hp; a linear attack then an exponential decay.
void Noise(Wave& w, double start, double length, double lo0, double lo1, double hp, double attack, double decay,
           double amp, std::uint32_t seed) {
  std::uint32_t state = seed;
  double low = 0, high = 0;
  const size_t from = static_cast<size_t>(start * kRate);
  const size_t n = static_cast<size_t>(length * kRate);
  for (size_t i = 0; i < n && from + i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    state = state * 1664525u + 1013904223u;
    const double white = static_cast<double>(state >> 8) / 8388608.0 - 1.0;
    const double cut = lo0 * std::pow(lo1 / lo0, std::min(1.0, t / length));
    low += (1 - std::exp(-2 * kPi * cut / kRate)) * (white - low);
    high += (1 - std::exp(-2 * kPi * hp / kRate)) * (low - high);
    const double env = std::min(1.0, t / attack) * std::exp(-decay * t);
    w[from + i] += static_cast<float>(amp * env * (low - high));
  }
}

// Short fades at both ends, so no effect starts or stops with a click.
void Edges(Wave& w) {
  const size_t in = static_cast<size_t>(0.001 * kRate), out = static_cast<size_t>(0.008 * kRate);
  for (size_t i = 0; i < in && i < w.size(); ++i) w[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (size_t i = 0; i < out && i < w.size(); ++i)
    w[w.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

// The RMS of the loudest 50 ms window (stepping by 5 ms); a shorter sound counts as one window.
double PeakWindowRms(const Wave& w) {
  const size_t win = static_cast<size_t>(0.05 * kRate), step = static_cast<size_t>(0.005 * kRate);
  double best = 0;
  for (size_t s = 0; s == 0 || s + win <= w.size(); s += step) {
    double sum = 0;
    for (size_t i = s; i < s + win && i < w.size(); ++i) sum += static_cast<double>(w[i]) * w[i];
    best = std::max(best, std::sqrt(sum / static_cast<double>(win)));
  }
  return best;
}

void MatchLoudness(Wave& w) {
  Edges(w);
  double peak = 0;
  for (float s : w) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  const double rms = PeakWindowRms(w);
  if (rms <= 0 || peak <= 0) return;
  const double gain =
      std::min(std::pow(10.0, kEffectLoudnessDb / 20.0) / rms, std::pow(10.0, kEffectPeakDb / 20.0) / peak);
  for (float& s : w) s = static_cast<float>(s * gain);
}

// Note frequencies (equal temperament, A4 = 440 Hz).
double Hz(int midiKey) { return 440.0 * std::pow(2.0, (midiKey - 69) / 12.0); }
constexpr int C6 = 84, D6 = 86, E6 = 88, G6 = 91, A6 = 93, C7 = 96, D7 = 98, E7 = 100, B5 = 83, G5 = 79, A4 = 69,
              F4 = 65;

// A tap: a soft, short pop that falls in pitch.
Wave Tap() {
  Wave w = Silence(0.07);
  Tone(w, 0, 0.07, 1500, 900, 0.03, 0.001, 70, 1.0, {{1.0, 1.0}, {2.0, 0.3}});
  return w;
}

// A tab change: two quick wooden knocks, the second higher.
Wave Tab() {
  Wave w = Silence(0.16);
  Bar(w, 0.0, Hz(76), 0.8);
  Bar(w, 0.045, Hz(81), 0.8);
  return w;
}

// An item put on: a swish of cloth rising into a small bright pop.
Wave Wear() {
  Wave w = Silence(0.32);
  Noise(w, 0.0, 0.16, 1500, 7000, 900, 0.09, 8, 1.6, 7);
  Bar(w, 0.13, Hz(G6), 0.7);
  return w;
}

// A colour chosen: a drop of paint, a bloop that rises, and a softer one a fifth above.
Wave Colour() {
  Wave w = Silence(0.22);
  Tone(w, 0.0, 0.14, 550, 1400, 0.05, 0.002, 28, 1.0);
  Tone(w, 0.08, 0.14, 825, 2100, 0.05, 0.002, 30, 0.5);
  return w;
}

// Undo steps down; redo steps up.
Wave Undo() {
  Wave w = Silence(0.26);
  Bar(w, 0.0, Hz(E6), 0.8);
  Bar(w, 0.07, Hz(B5), 0.8);
  return w;
}

Wave Redo() {
  Wave w = Silence(0.26);
  Bar(w, 0.0, Hz(B5), 0.8);
  Bar(w, 0.07, Hz(E6), 0.8);
  return w;
}

// Something unlocked: a small chime, the major chord rising to its octave.
Wave Unlock() {
  Wave w = Silence(0.9);
  const int notes[4] = {C6, E6, G6, C7};
  for (int i = 0; i < 4; ++i) Bell(w, 0.07 * i, Hz(notes[i]), 0.5, 4.5);
  return w;
}

// The parachute floats in: a gentle falling whistle, then a soft landing.
Wave Parachute() {
  Wave w = Silence(0.72);
  Tone(w, 0.0, 0.48, 1600, 800, 0.45, 0.12, 1.5, 0.6, {{1.0, 1.0}}, 6.0, 0.015);
  Tone(w, 0.46, 0.25, 130, 65, 0.12, 0.003, 22, 1.0, {{1.0, 1.0}, {2.0, 0.2}});
  Bar(w, 0.47, Hz(G5), 0.35);
  return w;
}

// A gift opened: a quick upward sparkle of bells over a shimmer.
Wave Gift() {
  Wave w = Silence(0.85);
  const int notes[8] = {C6, D6, E6, G6, A6, C7, D7, E7};
  for (int i = 0; i < 8; ++i) Bell(w, 0.035 * i, Hz(notes[i]), 0.32, 6.0);
  Noise(w, 0.0, 0.6, 9000, 12000, 5000, 0.05, 5, 0.5, 11);
  return w;
}

// A capture: the two clicks of a shutter, the second with a low clack.
Wave Shutter() {
  Wave w = Silence(0.19);
  Noise(w, 0.0, 0.05, 6000, 4000, 1200, 0.001, 120, 2.2, 3);
  Noise(w, 0.07, 0.08, 5000, 3000, 600, 0.001, 90, 2.2, 5);
  Tone(w, 0.07, 0.06, 320, 220, 0.04, 0.001, 70, 0.6);
  return w;
}

// A delete: a whoop falling away, with a puff of air.
Wave Delete() {
  Wave w = Silence(0.3);
  Tone(w, 0.0, 0.28, 700, 180, 0.22, 0.004, 6, 0.8, {{1.0, 1.0}, {3.0, 0.12}});
  Noise(w, 0.0, 0.2, 3000, 800, 200, 0.01, 14, 0.9, 9);
  return w;
}

// A refusal: a soft, low "uh-uh", the second note lower.
Wave Refusal() {
  Wave w = Silence(0.36);
  Tone(w, 0.0, 0.12, Hz(A4), Hz(A4) * 0.98, 0.1, 0.008, 9, 0.7, {{1.0, 1.0}, {3.0, 0.25}, {5.0, 0.08}});
  Tone(w, 0.15, 0.2, Hz(F4), Hz(F4) * 0.97, 0.18, 0.008, 7, 0.7, {{1.0, 1.0}, {3.0, 0.25}, {5.0, 0.08}});
  return w;
}

// A random outfit: a quick rattle of dice on a table, then two bright notes rising.
Wave Shuffle() {
  Wave w = Silence(0.42);
  for (int i = 0; i < 5; ++i) Noise(w, 0.038 * i, 0.03, 6500, 3500, 1400, 0.001, 120, 1.5, 21u + i);
  Bar(w, 0.2, Hz(G5), 0.6);
  Bar(w, 0.27, Hz(D6), 0.6);
  return w;
}

}  // namespace

std::vector<Effect> Effects() {
  std::vector<Effect> effects = {
      {"click.wav", Tap()},       {"tab.wav", Tab()},         {"wear.wav", Wear()},     {"colour.wav", Colour()},
      {"undo.wav", Undo()},       {"redo.wav", Redo()},       {"unlock.wav", Unlock()}, {"parachute.wav", Parachute()},
      {"gift.wav", Gift()},       {"shutter.wav", Shutter()}, {"delete.wav", Delete()}, {"refusal.wav", Refusal()},
      {"shuffle.wav", Shuffle()},
  };
  for (Effect& e : effects) MatchLoudness(e.samples);
  return effects;
}

}  // namespace MediaGen
