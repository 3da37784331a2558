/*
 * Plays named clips on an object, with one heap-held state per name and at most one of them
 * started per layer by Play. Enabling adds the component to a shared live list, and UpdateAll
 * walks that list each frame and calls Step. Step advances the enabled states, poses the object
 * through Sample, and only then sends the clip events, because handlers may change or destroy
 * anything here. Play, Stop and Rewind only change flags and times; the pose follows at the next
 * Sample.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/app/Debug.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

LiveSet<Animation>& Live() {
  static auto* live = new LiveSet<Animation>();  // outlives every component
  return *live;
}

}  // namespace

Animation::Animation() { AnimationSystem::Install(); }
Animation::~Animation() { Live().Remove(this); }

void Animation::OnEnable() {
  Live().Add(this);
  // A state started while the component was disabled already counts as playing, so the default
  // clip does not replace it.
  if (playAutomatically_ && defaultClip_ && !IsPlaying()) Play();
}

void Animation::OnDisable() {
  Live().Remove(this);
  // A disabled animation stops where it is, as if Stop had been called.
  for (auto& s : states_) {
    s->enabled_ = false;
    s->playback_.Restart();
  }
}

AnimationState* Animation::Find(const std::string& name) const {
  for (const auto& s : states_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

void Animation::AddClip(AnimationClipPtr clip, std::string name) {
  if (!clip) return;
  // The name has to be read before the clip pointer is moved into the state below.
  if (name.empty()) name = clip->Name();
  AnimationState* state = Find(name);
  if (!state) {
    states_.push_back(std::make_unique<AnimationState>());
    state = states_.back().get();
    state->name_ = name;
  }
  // Replacing a clip keeps the state object with its layer, wrap mode and enabled flag, so a
  // playing state goes on with the new clip from the start.
  state->playback_.clip = std::move(clip);
  state->playback_.Restart();
}

void Animation::RemoveClip(const std::string& name) {
  std::erase_if(states_, [&](const auto& s) { return s->name_ == name; });
}

AnimationClipPtr Animation::GetClip(const std::string& name) const {
  AnimationState* s = Find(name);
  return s ? s->playback_.clip : nullptr;
}

AnimationState* Animation::GetState(const std::string& name) { return Find(name); }

std::vector<AnimationState*> Animation::States() {
  std::vector<AnimationState*> out;
  for (auto& s : states_) out.push_back(s.get());
  return out;
}

void Animation::SetClip(AnimationClipPtr clip) {
  defaultClip_ = std::move(clip);
  // Play() finds the default clip by name, so it needs a state of that name; an existing one is
  // left as it is.
  if (defaultClip_ && !Find(defaultClip_->Name())) AddClip(defaultClip_);
}

bool Animation::Play() { return defaultClip_ && Play(defaultClip_->Name()); }

bool Animation::Play(const std::string& name) {
  AnimationState* state = Find(name);
  if (!state) {
    Debug::LogWarning("The animation state " + name + " could not be played because it couldn't be found on " +
                      GetSceneObject()->Name());
    return false;
  }
  for (auto& s : states_) {
    // Only states of the same layer are stopped; clips on other layers play on.
    if (s.get() != state && s->layer_ == state->layer_ && s->enabled_) {
      s->enabled_ = false;
      s->playback_.Restart();
    }
  }
  if (!state->enabled_) {
    state->enabled_ = true;
    // Restarts from the stored time, not from zero, so a SetTime made while the state was stopped
    // chooses the starting point.
    state->playback_.Restart(state->playback_.time);
  }
  return true;
}

bool Animation::IsPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool Animation::IsPlaying(const std::string& name) const {
  const AnimationState* s = Find(name);
  return s && s->enabled_;
}

void Animation::Stop() {
  for (auto& s : states_) {
    s->enabled_ = false;
    s->playback_.Restart();
  }
}

void Animation::Stop(const std::string& name) {
  if (AnimationState* s = Find(name)) {
    s->enabled_ = false;
    s->playback_.Restart();
  }
}

void Animation::Rewind() {
  // Stopped states are reset too, which discards a start time set on them beforehand.
  for (auto& s : states_) s->playback_.Restart();
}

void Animation::Rewind(const std::string& name) {
  if (AnimationState* s = Find(name)) s->playback_.Restart();
}

void Animation::Sample() {
  std::vector<AnimationState*> playing;
  for (auto& s : states_)
    if (s->enabled_) playing.push_back(s.get());
  // Later samples overwrite earlier ones, so layer 1 wins over layer 0 where both animate a
  // property. The stable sort keeps states of equal layer in the order added.
  std::stable_sort(playing.begin(), playing.end(), [](auto* a, auto* b) { return a->layer_ < b->layer_; });
  for (AnimationState* s : playing)
    if (s->playback_.clip) s->playback_.clip->SampleAnimation(*GetSceneObject(), s->playback_.LocalTime());
}

void Animation::Step(float seconds) {
  // Advance every playing state first, pose the object, then call the events: a handler may
  // stop, replay or destroy this animation, so each event re-checks that it still may run.
  struct Pending {
    // A name and not a pointer, since a handler may remove the clip and so free its state.
    std::string state;
    std::vector<AnimationEvent> events;
    bool finished;
  };
  std::vector<Pending> pending;
  for (auto& s : states_) {
    if (!s->enabled_) continue;
    // Resolved anew on each step, so a changed wrap mode takes effect on the next one. A state set
    // to Default on a component set to Loop loops, whatever the clip says.
    s->playback_.wrapMode =
        EffectiveWrapMode(s->wrapMode_ != WrapMode::Default ? s->wrapMode_ : wrapMode_, s->playback_.clip.get());
    auto result = s->playback_.Advance(seconds);
    pending.push_back({s->name_, std::move(result.events), result.finished});
  }
  Sample();
  Ref<Animation> self(this);
  for (auto& p : pending) {
    for (const auto& e : p.events) {
      if (!self || !IsPlaying(p.state)) break;
      AnimationEvents::Send(*GetSceneObject(), e);
    }
    // Stopping waits until the events are out, as the check above would otherwise drop the last
    // ones. The time is compared again because a handler may have rewound the state: at 0 of 2
    // seconds it plays on.
    if (self && p.finished)
      if (AnimationState* s = Find(p.state); s && s->enabled_ && s->playback_.time >= s->Length()) Stop(p.state);
  }
}

void Animation::UpdateAll(float seconds) {
  Live().ForEach([seconds](Animation& a) { a.Step(seconds); });
}

}  // namespace Engine
