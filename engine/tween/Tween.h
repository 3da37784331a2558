#pragma once
// Tweens: a value moved from where it is to an end value over a duration, once per frame in
// the Animation phase. A Tween or Sequence is a small handle (a slot number and a generation):
// once the tween has ended the handle reads as inactive and every call on it does nothing, and
// it never mistakes a newer tween in the same slot for its own.
//
// Timing: a tween waits its delay once, then plays its loops back to back (Restart: start to end
// each time; Yoyo: every second loop plays back). It reads its start value when the delay is
// over and counts time from the frame after it was made. Finite tweens end by setting the exact
// final value, calling OnUpdate and OnComplete, then OnKill. A tween with a target ends quietly
// (no callbacks) as soon as the target has been destroyed. Configure a tween before adding it to
// a sequence.
#include <functional>

#include "engine/scene/Object.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"

namespace Engine {

enum class LoopType { Restart, Yoyo };

namespace Detail {
struct TweenNode;
}

/// What tweens and sequences share.
class TweenHandle {
 public:
  /// True until the tween has completed or been killed.
  bool IsActive() const;
  bool IsPlaying() const;
  /// Seconds of one loop; with loops, the whole run including the delay (-1: loops forever).
  float Duration(bool includeLoopsAndDelay = false) const;
  /// Seconds played so far, including the delay.
  float Elapsed() const;
  /// Ends the tween now; with complete, it first jumps to its final value and calls OnComplete.
  void Kill(bool complete = false) const;
  /// Jumps to the final value and ends (Kill(true)); does nothing to a tween that loops forever.
  void Complete() const;
  void Pause() const;
  void Play() const;
  /// A task that succeeds when the tween completes, or is cancelled when it is killed first.
  Task<> AwaitCompletion() const;

  bool operator==(const TweenHandle&) const = default;

 protected:
  TweenHandle() = default;
  TweenHandle(unsigned index, unsigned generation) : index_(index), generation_(generation) {}
  Detail::TweenNode* Node() const;
  void DoSetDelay(float seconds) const;
  void DoSetEase(Ease ease) const;
  void DoSetLoops(int loops, LoopType type) const;
  void DoSetUnscaled(bool unscaled) const;
  void DoSetTarget(const Object* target) const;
  void DoSetCallback(int which, std::function<void()> fn) const;
  friend struct Detail::TweenNode;
  friend class Sequence;

  unsigned index_ = ~0u;
  unsigned generation_ = 0;
};

/// Fluent settings of tweens and sequences (each returns the handle for chaining).
template <class Self>
class TweenSettings : public TweenHandle {
 public:
  /// Seconds to wait before the first loop.
  Self& SetDelay(float seconds) { return DoSetDelay(seconds), self(); }
  Self& SetEase(Ease ease) { return DoSetEase(ease), self(); }
  /// Number of loops (1 = play once, -1 = forever) and how they repeat.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) { return DoSetLoops(loops, type), self(); }
  /// Plays on unscaled time (ignores Time::TimeScale) when true.
  Self& SetUpdate(bool unscaledTime) { return DoSetUnscaled(unscaledTime), self(); }
  /// The object the tween animates: Tweens::Kill(target) finds it, and its destruction ends it.
  Self& SetTarget(const Object* target) { return DoSetTarget(target), self(); }
  /// Called when the delay is over, before the first value is set.
  Self& OnStart(std::function<void()> fn) { return DoSetCallback(0, std::move(fn)), self(); }
  /// Called after every frame's value.
  Self& OnUpdate(std::function<void()> fn) { return DoSetCallback(1, std::move(fn)), self(); }
  /// Called once the last loop has played.
  Self& OnComplete(std::function<void()> fn) { return DoSetCallback(2, std::move(fn)), self(); }
  /// Called when the tween ends for any reason except its target being destroyed.
  Self& OnKill(std::function<void()> fn) { return DoSetCallback(3, std::move(fn)), self(); }
  /// Called at the end of every loop.
  Self& OnStepComplete(std::function<void()> fn) { return DoSetCallback(4, std::move(fn)), self(); }

 protected:
  using TweenHandle::TweenHandle;

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

/// A single value tween.
class Tween : public TweenSettings<Tween> {
 public:
  Tween() = default;
  /// Rounds the value to whole numbers (per component) when true.
  Tween& SetSnapping(bool snap);

 private:
  friend struct Detail::TweenNode;
  using TweenSettings::TweenSettings;
};

/// Tweens and callbacks laid out on one time line, played as one tween.
class Sequence : public TweenSettings<Sequence> {
 public:
  Sequence() = default;
  /// Adds tween after everything appended so far.
  Sequence& Append(const Tween& tween);
  /// Adds tween at the start of the last appended (or inserted) item, running alongside it.
  Sequence& Join(const Tween& tween);
  /// Adds tween at atSeconds from the start of the sequence.
  Sequence& Insert(float atSeconds, const Tween& tween);
  /// Adds a nested sequence like a tween.
  Sequence& Append(const Sequence& sequence);
  Sequence& Insert(float atSeconds, const Sequence& sequence);
  /// Leaves seconds of nothing at the end.
  Sequence& AppendInterval(float seconds);
  /// Calls fn when play reaches the current end / atSeconds (in every loop).
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

 private:
  friend struct Detail::TweenNode;
  using TweenSettings::TweenSettings;
  Sequence& Add(float at, const TweenHandle& child, bool moveEnd);
};

}  // namespace Engine
