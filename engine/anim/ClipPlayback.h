#pragma once
// ClipPlayback: the playhead of one clip, shared by Animation, Animator and SkeletonView. It
// keeps unwrapped time, so it knows which events and which loop ends a step has crossed:
// an event at time t fires when the playhead passes t (a < t <= b; on the first step from the
// start, a <= t), once per pass: every loop of a looping clip, both ways of a ping-pong.
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace Engine {

struct ClipPlayback {
  AnimationClipPtr clip;
  WrapMode wrapMode = WrapMode::Once;  ///< never Default here
  float time = 0.0f;                   ///< unwrapped seconds
  float speed = 1.0f;
  bool fresh = true;  ///< no step taken since (re)start

  struct StepResult {
    std::vector<AnimationEvent> events;  ///< in the order they were passed
    int completions = 0;                 ///< ends of the clip (or loops) reached
    bool finished = false;               ///< a Once clip reached its end
  };

  /// Restarts at seconds into the clip.
  void Restart(float seconds = 0.0f);
  /// Moves the playhead by seconds × speed and reports what it passed.
  StepResult Advance(float seconds);
  /// Seconds into the clip after wrapping.
  float LocalTime() const;
  float Length() const { return clip ? clip->Length() : 0.0f; }
  /// Unwrapped time over length (1 = one pass done).
  float NormalizedTime() const;
  void SetNormalizedTime(float t);
};

/// The wrap mode to play with: the player's unless Default, then the clip's, then Once.
WrapMode EffectiveWrapMode(WrapMode player, const AnimationClip* clip);

}  // namespace Engine
