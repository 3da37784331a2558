#pragma once
// Inside the tween module: the tweens and sequences behind the handles, and the slot table the
// Animation phase plays. Not for use outside engine/tween.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tween/Tween.h"

namespace Engine::Detail {

enum TweenCallback { kOnStart, kOnUpdate, kOnComplete, kOnKill, kOnStepComplete, kCallbackCount };
enum class TweenEnd { Completed, Killed, Quiet };

struct TweenNode {
  virtual ~TweenNode() = default;

  /// Plays to t seconds since the tween's own start (delay included). True once finished.
  bool GoTo(double t);
  /// Sets the value (or children) for position pos within loop number loop.
  virtual void Seek(int loop, double pos, bool reversed) = 0;
  /// Reads start values (when the delay is over).
  virtual void Begin() {}
  void Call(TweenCallback which);
  bool TargetGone() const { return hasTarget && !(target && target->alive); }
  Tween TweenHandleOf() const { return Tween(index, generation); }
  Sequence SequenceHandleOf() const { return Sequence(index, generation); }
  /// Whole run including the delay; -1 when it loops forever.
  double FullDuration() const { return loops < 0 ? -1.0 : delay + duration * loops; }

  unsigned index = 0;
  unsigned generation = 0;
  bool isSequence = false;
  bool alive = true;
  bool playing = true;
  bool inSequence = false;
  bool started = false;
  bool snapping = false;
  bool unscaled = false;
  bool hasTarget = false;
  bool completedOnce = false;  // inside a sequence: OnComplete already ran at this end
  float delay = 0.0f;
  double duration = 0.0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  std::shared_ptr<LifeToken> target;
  const Object* targetObject = nullptr;
  std::function<void()> callbacks[kCallbackCount];
  double elapsed = 0.0;
  double played = 0.0;  // time into the loops reached by the last GoTo
  int lastLoop = 0;
  int createdFrame = -1;
  std::vector<CompletionSource<>> waiters;
};

template <class T>
struct ValueTween final : TweenNode {
  std::function<T()> get;
  std::function<void(T)> set;
  T start{};
  T end{};

  void Begin() override { start = get(); }
  void Seek(int, double pos, bool reversed) override {
    double f = duration > 0.0 ? pos / duration : 1.0;
    if (reversed) f = 1.0 - f;
    const float e = EvaluateEase(ease, static_cast<float>(f));
    T value = f >= 1.0 ? end : f <= 0.0 ? start : Mix(start, end, e);  // exact at both ends
    if (snapping) value = Snap(value);
    set(value);
  }
  static T Mix(const T& a, const T& b, float e) {
    if constexpr (std::is_same_v<T, Color>)
      return {a.r + (b.r - a.r) * e, a.g + (b.g - a.g) * e, a.b + (b.b - a.b) * e, a.a + (b.a - a.a) * e};
    else
      return a + (b - a) * e;
  }
  static T Snap(T v) {
    if constexpr (std::is_same_v<T, float>)
      return std::round(v);
    else if constexpr (std::is_same_v<T, Vector2>)
      return {std::round(v.x), std::round(v.y)};
    else if constexpr (std::is_same_v<T, Vector3>)
      return {std::round(v.x), std::round(v.y), std::round(v.z)};
    else
      return v;  // colours are not snapped
  }
};

struct SequenceNode final : TweenNode {
  struct Child {
    unsigned index;
    unsigned generation;
    double start;
    double lastLocal = -1.0;
  };
  struct TimedCall {
    double at;
    std::function<void()> fn;
  };
  std::vector<Child> children;
  std::vector<TimedCall> calls;
  double lastItemStart = 0.0;
  double lastPlayed = -1.0;

  SequenceNode() {
    isSequence = true;
    ease = Ease::Linear;
  }
  void Seek(int loop, double pos, bool reversed) override;
};

/// The node behind a handle, or null when the handle is stale.
TweenNode* LookupTween(unsigned index, unsigned generation);
/// Stores a new node and hooks the player into the frame loop on first use.
TweenNode* AddTween(std::unique_ptr<TweenNode> node);
/// Ends a node (and a sequence's children) and frees its slot once no callback is running.
void EndTween(TweenNode* node, TweenEnd how);
/// Jumps to the end and completes (loops forever: just kills).
void CompleteTween(TweenNode* node);

}  // namespace Engine::Detail
