/*
 * Plays a piece through a software synthesizer offline and folds the result into a loop.
 * RenderLoop turns notes into on and off events timed in sample frames, renders the audio between
 * them into separate left and right buffers, then adds both into one interleaved buffer of the
 * loop's length. Normalise is a separate step on that finished sound, so it measures the level
 * with the tail already mixed in.
 */
#include "tools/media/music/Render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Music {
namespace {

struct Event {
  long long frame;
  bool on;
  int channel, key, velocity;
};

// Rounds from the absolute beat, so errors do not add up along the piece: at 120 bpm and 44100 Hz,
// beat 1 is frame 22050.
long long FrameOf(double beat, double bpm, int rate) { return std::llround(beat * 60.0 / bpm * rate); }

}  // namespace

std::optional<Stereo> RenderLoop(const Piece& piece, const std::string& soundfont, int rate, double tailSeconds) {
  fluid_settings_t* settings = new_fluid_settings();
  // The settings have to be in place before new_fluid_synth, which reads the sample rate when the
  // synth is created.
  fluid_settings_setnum(settings, "synth.sample-rate", rate);
  fluid_settings_setint(settings, "synth.chorus.active", 0);  // its modulation is not needed here
  fluid_settings_setint(settings, "synth.reverb.active", 1);
  fluid_settings_setnum(settings, "synth.reverb.room-size", 0.5);
  fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
  fluid_settings_setnum(settings, "synth.reverb.width", 0.9);
  fluid_settings_setnum(settings, "synth.reverb.level", 0.55);
  fluid_settings_setnum(settings, "synth.gain", 0.3);
  fluid_settings_setint(settings, "synth.polyphony", 256);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (!synth || fluid_synth_sfload(synth, soundfont.c_str(), 1) == FLUID_FAILED) {
    std::fprintf(stderr, "cannot load soundfont %s\n", soundfont.c_str());
    if (synth) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return std::nullopt;
  }
  for (const Instrument& in : piece.instruments) {
    // The drum channel gets no program change and so keeps the synth's default drum preset.
    if (in.channel != 9) fluid_synth_program_change(synth, in.channel, in.program);
    fluid_synth_cc(synth, in.channel, 7, in.volume);
    fluid_synth_cc(synth, in.channel, 10, in.pan);
    fluid_synth_cc(synth, in.channel, 91, in.reverb);
    fluid_synth_cc(synth, in.channel, 93, 0);
  }

  std::vector<Event> events;
  for (const Note& n : piece.notes) {
    events.push_back({FrameOf(n.beat, piece.bpm, rate), true, n.channel, n.key, n.velocity});
    events.push_back({FrameOf(n.beat + n.length, piece.bpm, rate), false, n.channel, n.key, 0});
  }
  // Offs before ons at the same moment, so a repeated key restarts cleanly.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
  });

  const long long loopFrames = FrameOf(piece.Beats(), piece.bpm, rate);
  const long long total = loopFrames + std::llround(tailSeconds * rate);
  std::vector<float> left(static_cast<size_t>(total)), right(static_cast<size_t>(total));
  long long at = 0;
  auto renderTo = [&](long long frame) {
    // The clamp keeps notes that reach past the tail from writing beyond the buffers.
    frame = std::min(frame, total);
    while (at < frame) {
      const int n = static_cast<int>(std::min<long long>(frame - at, 4096));
      fluid_synth_write_float(synth, n, left.data() + at, 0, 1, right.data() + at, 0, 1);
      at += n;
    }
  };
  for (const Event& e : events) {
    // Audio up to the event is rendered before the synth's state changes; the other way round, the
    // note would start or stop too early.
    renderTo(e.frame);
    if (e.on)
      fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
    else
      fluid_synth_noteoff(synth, e.channel, e.key);
  }
  renderTo(total);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);

  Stereo out;
  out.rate = rate;
  out.frames.resize(static_cast<size_t>(loopFrames) * 2);
  for (long long i = 0; i < total; ++i) {
    // Frames past the loop's end wrap onto its start: with 2822400 loop frames, frame 2822400 is
    // added to frame 0. The loop must not be empty, as its length is the divisor.
    const size_t o = static_cast<size_t>(i % loopFrames) * 2;
    out.frames[o] += left[static_cast<size_t>(i)];
    out.frames[o + 1] += right[static_cast<size_t>(i)];
  }
  return out;
}

void Normalise(Stereo& sound, double rmsDb, double peakDb) {
  double sum = 0, peak = 0;
  for (float s : sound.frames) {
    sum += static_cast<double>(s) * s;
    peak = std::max(peak, static_cast<double>(std::fabs(s)));
  }
  // Silence has no level to scale, and the divisions below need a peak and RMS above zero.
  if (sound.frames.empty() || peak <= 0) return;
  const double rms = std::sqrt(sum / static_cast<double>(sound.frames.size()));
  // The smaller gain wins. For targets of -21 and -3 dB, an RMS of 0.05 allows about 1.78 but a
  // peak of 0.5 only 1.42, so 1.42 is used.
  const double gain = std::min(std::pow(10.0, rmsDb / 20.0) / rms, std::pow(10.0, peakDb / 20.0) / peak);
  for (float& s : sound.frames) s = static_cast<float>(s * gain);
}

}  // namespace Music
