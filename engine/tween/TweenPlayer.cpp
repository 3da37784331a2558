// The slot table of tweens and the Animation-phase player.
#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/Tweens.h"

namespace Engine::Detail {
namespace {

// Generations start at 1, so a default handle, which carries 0, does not match a fresh slot.
struct Slot {
  unsigned generation = 1;
  std::unique_ptr<TweenNode> node;
};

// A slot goes from live to deadSlots when its tween ends, and to freeSlots once its node has been
// destroyed. The gap between the two lets code further up the stack go on using the node it was
// working with.
struct Player {
  std::vector<Slot> slots;
  std::vector<unsigned> freeSlots;
  std::vector<unsigned> deadSlots;
  int busy = 0;  // callbacks running: nodes are freed only once it is back to 0
  bool installed = false;
};

Player& P() {
  static auto* player = new Player();
  return *player;
}

// The list is moved out first, so a nested call made while a node's captures are destroyed does
// not walk the same entries. Raising the generation turns old handles stale before the slot is
// used again.
void FreeDead() {
  auto& p = P();
  if (p.busy > 0) return;
  auto dead = std::move(p.deadSlots);
  p.deadSlots.clear();
  for (unsigned i : dead) {
    Slot& s = p.slots[i];
    s.node.reset();
    ++s.generation;
    p.freeSlots.push_back(i);
  }
}

struct Busy {
  Busy() { ++P().busy; }
  ~Busy() {
    --P().busy;
    FreeDead();
  }
};

void PlayFrame() {
  Busy busy;
  auto& p = P();
  const int frame = Time::FrameCount();
  const size_t count = p.slots.size();  // tweens made during the pass start next frame
  for (size_t i = 0; i < count; ++i) {
    // The slot is indexed afresh in each round because a callback may add tweens and move the
    // vector; the node itself stays where it is on the heap.
    TweenNode* node = p.slots[i].node.get();
    if (!node || !node->alive || node->inSequence || !node->playing) continue;
    if (node->TargetGone()) {
      EndTween(node, TweenEnd::Quiet);
      continue;
    }
    // Time adds up through the delay too, and GoTo takes the delay off again. A tween made in
    // Update is first played at 0 in that same frame.
    if (node->createdFrame != frame) node->elapsed += node->unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const bool finished = node->GoTo(node->elapsed);
    if (node->alive && node->TargetGone())
      EndTween(node, TweenEnd::Quiet);
    else if (finished && node->alive)
      EndTween(node, TweenEnd::Completed);
  }
}

}  // namespace

void TweenNode::Call(TweenCallback which) {
  if (!callbacks[which]) return;
  // Keeps this node in memory while its own callback runs, even if the callback kills the tween.
  Busy busy;
  auto fn = callbacks[which];  // the callback may replace itself
  try {
    fn();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
    Debug::LogException("unknown error in a tween callback");
  }
}

// t is the whole time since the start, not a step, so the player, CompleteTween and a sequence can
// all use it to go to a point. With a delay of 1, a duration of 2 and 3 loops, t = 6 gives local
// 5, loop 2 and pos 1; at t = 7 the run is finished.
bool TweenNode::GoTo(double t) {
  if (TargetGone()) return false;
  if (t < delay) return false;
  if (!started) {
    started = true;
    Call(kOnStart);
    // OnStart may have killed the tween or destroyed its target, and Begin would then read from a
    // dead object.
    if (!alive || TargetGone()) return false;
    Begin();
  }
  const double local = t - delay;
  const bool finished = loops >= 0 && local >= duration * loops;
  int loop = 0;
  double pos = 0.0;
  // Dividing here would name a loop past the last one, so the end is pinned to the last loop at
  // full duration. With Yoyo and 2 loops that is loop 1 played back, which leaves the value at its
  // start.
  if (finished) {
    loop = std::max(loops, 1) - 1;
    pos = duration;
    played = duration * std::max(loops, 1);
  } else if (duration > 0.0) {
    loop = static_cast<int>(std::floor(local / duration));
    pos = local - loop * duration;
    played = local;
  }
  // One long frame can cross several loops, and each gets its call: in an endless tween with a
  // duration of 0.5, going from local 0.4 to 1.6 makes three.
  for (; lastLoop < loop && alive; ++lastLoop) Call(kOnStepComplete);
  if (!alive) return false;
  Seek(loop, pos, loopType == LoopType::Yoyo && (loop % 2) == 1);
  if (!alive) return false;
  Call(kOnUpdate);
  if (finished && alive && lastLoop == loop) {
    ++lastLoop;  // the last loop's step completes once
    Call(kOnStepComplete);
  }
  return finished;
}

void SequenceNode::Seek(int loop, double pos, bool reversed) {
  const double at = reversed ? duration - pos : pos;
  const auto list = children;  // a callback may add to the sequence
  for (size_t i = 0; i < list.size() && alive; ++i) {
    TweenNode* child = LookupTween(list[i].index, list[i].generation);
    if (!child || !child->alive) continue;
    if (child->TargetGone()) {
      EndTween(child, TweenEnd::Quiet);
      continue;
    }
    double local = at - list[i].start;
    double full = child->FullDuration();
    if (full < 0) full = child->delay + child->duration;
    local = std::min(local, full);
    if (local == children[i].lastLocal) continue;  // unchanged: leave the value to later items
    // Written to children because list is only a copy; children only grows, so i stays valid.
    children[i].lastLocal = local;
    if (local < 0) {
      // A child that has not started has not read its start value yet, so there is nothing to put
      // back.
      if (child->started) child->Seek(0, 0.0, false);  // played back past its start
      child->completedOnce = false;
      continue;
    }
    const bool done = child->GoTo(local);
    // The flag is cleared when the child is moved back before its end, so OnComplete runs again in
    // the next loop that reaches it.
    if (done && !child->completedOnce) {
      child->completedOnce = true;
      child->Call(kOnComplete);
    } else if (!done) {
      child->completedOnce = false;
    }
  }
  if (!alive) return;
  // Timed calls crossed since the last frame, in play order (mirrored in backward loops).
  const double now = played;
  const int firstLoop = lastPlayed < 0 || duration <= 0 ? 0 : static_cast<int>(std::floor(lastPlayed / duration));
  std::vector<std::pair<double, size_t>> due;
  for (int k = firstLoop; k <= loop; ++k) {
    const bool backward = loopType == LoopType::Yoyo && (k % 2) == 1;
    for (size_t c = 0; c < calls.size(); ++c) {
      // Call times are laid out on the time line of all loops. With a duration of 2, Yoyo and a
      // call at 0.5, loop 1 plays back and meets the call at 2 + 1.5 = 3.5. The open lower bound
      // keeps a call from running again in the next frame, and lastPlayed starting at -1 lets a
      // call at 0 run.
      const double p = k * duration + (backward ? duration - calls[c].at : calls[c].at);
      if (p > lastPlayed && p <= now) due.emplace_back(p, c);
    }
  }
  // Moved on before the calls run, so one that plays this sequence further does not find the same
  // calls due again.
  lastPlayed = now;
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // A call may insert more calls, which could move the vector under the function being run.
  const auto callsNow = calls;
  for (const auto& [p, c] : due) {
    if (!alive) break;
    Busy busy;
    try {
      if (callsNow[c].fn) callsNow[c].fn();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
}

TweenNode* LookupTween(unsigned index, unsigned generation) {
  auto& p = P();
  if (index >= p.slots.size()) return nullptr;
  Slot& s = p.slots[index];
  // An ended node keeps its slot and generation until FreeDead, so alive has to be checked as
  // well.
  if (s.generation != generation || !s.node || !s.node->alive) return nullptr;
  return s.node.get();
}

TweenNode* AddTween(std::unique_ptr<TweenNode> node) {
  auto& p = P();
  if (!p.installed) {
    p.installed = true;
    FrameLoop::AddSystem(FramePhase::Animation, "tweens", &PlayFrame, 0);
  }
  unsigned index;
  if (!p.freeSlots.empty()) {
    index = p.freeSlots.back();
    p.freeSlots.pop_back();
  } else {
    index = static_cast<unsigned>(p.slots.size());
    p.slots.emplace_back();
  }
  node->index = index;
  node->generation = p.slots[index].generation;
  node->createdFrame = Time::FrameCount();
  p.slots[index].node = std::move(node);
  return p.slots[index].node.get();
}

void EndTween(TweenNode* node, TweenEnd how) {
  if (!node || !node->alive) return;
  Busy busy;
  if (how == TweenEnd::Completed) node->Call(kOnComplete);
  node->alive = false;
  P().deadSlots.push_back(node->index);
  // The sequence already reads as inactive here, so a child's OnKill cannot add to children during
  // the loop. Nested sequences end their own children the same way.
  if (auto* seq = dynamic_cast<SequenceNode*>(node))
    for (const auto& c : seq->children)
      EndTween(LookupTween(c.index, c.generation), how == TweenEnd::Quiet ? TweenEnd::Quiet : TweenEnd::Killed);
  if (how != TweenEnd::Quiet) node->Call(kOnKill);
  auto waiters = std::move(node->waiters);
  for (auto& w : waiters) how == TweenEnd::Completed ? w.TrySetResult() : w.TrySetCanceled();
}

void CompleteTween(TweenNode* node) {
  if (!node || !node->alive) return;
  if (node->loops < 0 || node->TargetGone()) {
    EndTween(node, node->TargetGone() ? TweenEnd::Quiet : TweenEnd::Killed);
    return;
  }
  Busy busy;
  node->elapsed = node->FullDuration();
  const bool finished = node->GoTo(node->elapsed);
  if (node->alive) EndTween(node, finished ? TweenEnd::Completed : TweenEnd::Quiet);
}

}  // namespace Engine::Detail

namespace Engine::Tweens {

void SetCapacity(int tweens, int sequences) {
  auto& p = Detail::P();
  const size_t total = static_cast<size_t>(std::max(0, tweens) + std::max(0, sequences));
  p.slots.reserve(total);
  p.freeSlots.reserve(total);
  p.deadSlots.reserve(total);
}

int Kill(const Object* target, bool complete) {
  if (!target) return 0;
  auto& p = Detail::P();
  // Collected first, because ending a tween runs callbacks that may add slots. Busy then keeps the
  // collected pointers valid, and a tween that an earlier callback has already ended is passed
  // over.
  std::vector<Detail::TweenNode*> hits;
  for (auto& s : p.slots)
    if (s.node && s.node->alive && !s.node->inSequence && s.node->targetObject == target &&
        s.node->target == target->Token())
      hits.push_back(s.node.get());
  Detail::Busy busy;
  for (auto* n : hits) complete ? Detail::CompleteTween(n) : Detail::EndTween(n, Detail::TweenEnd::Killed);
  return static_cast<int>(hits.size());
}

// Paused tweens and those inside a sequence count too, while Kill leaves the latter to their
// sequence.
bool IsTweening(const Object* target) {
  if (!target) return false;
  for (auto& s : Detail::P().slots)
    if (s.node && s.node->alive && s.node->targetObject == target && s.node->target == target->Token()) return true;
  return false;
}

void KillAll(bool complete) {
  auto& p = Detail::P();
  std::vector<Detail::TweenNode*> all;
  for (auto& s : p.slots)
    if (s.node && s.node->alive && !s.node->inSequence) all.push_back(s.node.get());
  Detail::Busy busy;
  for (auto* n : all) complete ? Detail::CompleteTween(n) : Detail::EndTween(n, Detail::TweenEnd::Killed);
}

int ActiveTweenCount() {
  int n = 0;
  for (auto& s : Detail::P().slots) n += s.node && s.node->alive && !s.node->isSequence;
  return n;
}

int ActiveSequenceCount() {
  int n = 0;
  for (auto& s : Detail::P().slots) n += s.node && s.node->alive && s.node->isSequence;
  return n;
}

// Drops the tweens without running their callbacks.
void ResetForTests() {
  auto& p = Detail::P();
  for (auto& s : p.slots)
    if (s.node && s.node->alive) {
      s.node->alive = false;
      p.deadSlots.push_back(s.node->index);
    }
  Detail::FreeDead();
}

}  // namespace Engine::Tweens
