/*
 * Moves a clip's playhead along unwrapped time and works out, from the interval each step covers,
 * which events and ends it crossed. Restart sets the time and the fresh flag; the next Advance
 * consumes the flag, so an event exactly at the starting point still fires. Time is wrapped just
 * for reading, in LocalTime, which lets Advance count passes from time alone.
 */
#include "engine/anim/ClipPlayback.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

WrapMode EffectiveWrapMode(WrapMode player, const AnimationClip* clip) {
  if (player != WrapMode::Default) return player;
  if (clip && clip->GetWrapMode() != WrapMode::Default) return clip->GetWrapMode();
  return WrapMode::Once;
}

void ClipPlayback::Restart(float seconds) {
  time = std::max(0.0f, seconds);
  fresh = true;
}

float ClipPlayback::LocalTime() const { return WrapTime(wrapMode, time, Length()); }

float ClipPlayback::NormalizedTime() const {
  const float length = Length();
  return length > 0.0f ? time / length : 0.0f;
}

void ClipPlayback::SetNormalizedTime(float t) { Restart(t * Length()); }

ClipPlayback::StepResult ClipPlayback::Advance(float seconds) {
  StepResult result;
  const float length = Length();
  const float a = time;
  float b = a + std::max(0.0f, seconds * std::max(0.0f, speed));
  const bool once = wrapMode == WrapMode::Once || wrapMode == WrapMode::ClampForever;
  // Once stops at the end: with length 2, time 1.9 and a step of 0.3, b is 2.0. A time already
  // past the end stays where it is.
  if (wrapMode == WrapMode::Once) b = std::max(a, std::min(b, std::max(length, a)));
  const bool inclusiveStart = fresh;
  fresh = false;
  time = b;
  if (!clip || length <= 0.0f) {
    result.finished = wrapMode == WrapMode::Once;
    if (clip && inclusiveStart)
      for (const auto& e : clip->Events()) result.events.push_back(e);
    result.completions = result.finished ? 1 : 0;
    return result;
  }

  // Unwrapped positions of each event in one period, then every period the step touches.
  const bool pingPong = wrapMode == WrapMode::PingPong;
  const float period = pingPong ? 2.0f * length : length;
  std::vector<std::pair<float, const AnimationEvent*>> passed;
  const long first = once ? 0 : static_cast<long>(std::floor(a / period));
  // The cap bounds the event scan when a step spans a huge number of periods.
  const long last = once ? 0 : std::min(static_cast<long>(std::floor(b / period)), first + 1000);
  for (long k = first; k <= last; ++k) {
    const float base = static_cast<float>(k) * period;
    for (const auto& e : clip->Events()) {
      const float t = std::clamp(e.time, 0.0f, length);
      float positions[2] = {base + t, -1.0f};
      // With length 2, an event at 0.5 is passed at 0.5 and 3.5 of each 4 s period; one at either
      // end is passed once.
      if (pingPong && t > 0.0f && t < length) positions[1] = base + period - t;
      for (float pos : positions) {
        if (pos < 0.0f) continue;
        if ((inclusiveStart ? pos >= a : pos > a) && pos <= b) passed.emplace_back(pos, &e);
      }
    }
  }
  std::stable_sort(passed.begin(), passed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (const auto& p : passed) result.events.push_back(*p.second);

  if (once) {
    if (a < length && b >= length) result.completions = 1;
    result.finished = wrapMode == WrapMode::Once && b >= length;
  } else {
    // Ping-pong counts each direction: length 2, from 1.5 to 4.5, gives 2 - 0 = 2.
    result.completions = static_cast<int>(std::floor(b / length) - std::floor(a / length));
  }
  return result;
}

}  // namespace Engine
