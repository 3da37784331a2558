/*
 * Each call on a handle looks its node up again by slot and generation, so no node pointer is kept
 * between calls and a handle whose tween has ended falls through to a neutral answer. Settings are
 * plain writes to the node, which take effect when the player next plays it. The sequence part
 * places children and timed calls on a time line in seconds and stretches the sequence's duration
 * to cover them.
 */
#include "engine/tween/Tween.h"

#include "engine/app/Debug.h"
#include "engine/tween/TweenNode.h"

namespace Engine {

Detail::TweenNode* TweenHandle::Node() const { return Detail::LookupTween(index_, generation_); }

bool TweenHandle::IsActive() const { return Node() != nullptr; }
bool TweenHandle::IsPlaying() const {
  auto* n = Node();
  return n && n->playing;
}
// With a delay of 0.5, a duration of 2 and 3 loops this gives 2, or 6.5 with includeLoopsAndDelay.
float TweenHandle::Duration(bool includeLoopsAndDelay) const {
  auto* n = Node();
  if (!n) return 0.0f;
  return static_cast<float>(includeLoopsAndDelay ? n->FullDuration() : n->duration);
}
float TweenHandle::Elapsed() const {
  auto* n = Node();
  return n ? static_cast<float>(n->elapsed) : 0.0f;
}
void TweenHandle::Kill(bool complete) const {
  if (auto* n = Node()) complete ? Detail::CompleteTween(n) : Detail::EndTween(n, Detail::TweenEnd::Killed);
}
void TweenHandle::Complete() const {
  auto* n = Node();
  if (n && n->loops >= 0) Detail::CompleteTween(n);
}
// PlayFrame skips a paused node, so elapsed stands still and Play goes on from the same point.
void TweenHandle::Pause() const {
  if (auto* n = Node()) n->playing = false;
}
void TweenHandle::Play() const {
  if (auto* n = Node()) n->playing = true;
}
Task<> TweenHandle::AwaitCompletion() const {
  auto* n = Node();
  if (!n) return CompletedTask();
  // Each call gets its own source; EndTween settles them after the last callbacks.
  n->waiters.emplace_back();
  return n->waiters.back().GetTask();
}

void TweenHandle::DoSetDelay(float seconds) const {
  if (auto* n = Node()) n->delay = std::max(0.0f, seconds);
}
void TweenHandle::DoSetEase(Ease ease) const {
  if (auto* n = Node()) n->ease = ease;
}
// A negative count becomes -1 and 0 becomes 1, so a run is either endless or has at least one
// loop.
void TweenHandle::DoSetLoops(int loops, LoopType type) const {
  if (auto* n = Node()) {
    n->loops = loops < 0 ? -1 : std::max(loops, 1);
    n->loopType = type;
  }
}
void TweenHandle::DoSetUnscaled(bool unscaled) const {
  if (auto* n = Node()) n->unscaled = unscaled;
}
void TweenHandle::DoSetTarget(const Object* target) const {
  if (auto* n = Node()) {
    n->hasTarget = target != nullptr;
    // The address is only compared by Tweens::Kill and IsTweening; the token tells whether the
    // object still lives.
    n->targetObject = target;
    n->target = target ? target->Token() : nullptr;
  }
}
// which indexes callbacks, so the numbers passed by TweenSettings must match the order of
// TweenCallback.
void TweenHandle::DoSetCallback(int which, std::function<void()> fn) const {
  if (auto* n = Node()) n->callbacks[which] = std::move(fn);
}

Tween& Tween::SetSnapping(bool snap) {
  if (auto* n = Node()) n->snapping = snap;
  return *this;
}

// ---------------------------------------------------------------- sequences

Sequence& Sequence::Add(float at, const TweenHandle& child, bool moveEnd) {
  auto* seq = dynamic_cast<Detail::SequenceNode*>(Node());
  Detail::TweenNode* node = child.Node();
  if (!seq || !node) return *this;
  if (node == seq || node->inSequence || node->started) {
    Debug::LogWarning("a tween can join one sequence only, before it has started");
    return *this;
  }
  // The length is read once, here: a delay or loop count set on the child later would not stretch
  // the sequence.
  double full = node->FullDuration();
  if (full < 0) {
    Debug::LogWarning("a tween that loops forever plays one loop inside a sequence");
    full = node->delay + node->duration;
  }
  // From now on PlayFrame passes the child over and SequenceNode::Seek drives it.
  node->inSequence = true;
  seq->children.push_back({node->index, node->generation, at});
  seq->lastItemStart = at;
  // Appending a 2 second tween to an empty sequence and joining one of 3 seconds starts both at 0
  // and gives a duration of 3, where the next Append begins.
  seq->duration = std::max(seq->duration, at + full);
  (void)moveEnd;
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
  auto* n = Node();
  return n ? Add(static_cast<float>(n->duration), tween, true) : *this;
}
Sequence& Sequence::Append(const Sequence& sequence) {
  auto* n = Node();
  return n ? Add(static_cast<float>(n->duration), sequence, true) : *this;
}
Sequence& Sequence::Join(const Tween& tween) {
  auto* seq = dynamic_cast<Detail::SequenceNode*>(Node());
  return seq ? Add(static_cast<float>(seq->lastItemStart), tween, false) : *this;
}
Sequence& Sequence::Insert(float atSeconds, const Tween& tween) { return Add(std::max(0.0f, atSeconds), tween, false); }
Sequence& Sequence::Insert(float atSeconds, const Sequence& sequence) {
  return Add(std::max(0.0f, atSeconds), sequence, false);
}
Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* n = Node()) n->duration += std::max(0.0f, seconds);
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  auto* n = Node();
  return n ? InsertCallback(static_cast<float>(n->duration), std::move(fn)) : *this;
}
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
  if (auto* seq = dynamic_cast<Detail::SequenceNode*>(Node())) {
    const double at = std::max(0.0f, atSeconds);
    seq->calls.push_back({at, std::move(fn)});
    seq->duration = std::max(seq->duration, at);
  }
  return *this;
}

}  // namespace Engine
