/*
 * Runs one current state per layer, each with its own playback. Enter is the single way into a
 * state and copies the state's clip and speed into the layer's playback, which Step then advances.
 * Step works in three passes: advance all layers, pose the object, then send the collected events.
 * A negative current index means the layer has no state, and such layers are skipped.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/app/Debug.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

LiveSet<Animator>& Live() {
  static auto* live = new LiveSet<Animator>();  // outlives every component
  return *live;
}

}  // namespace

Animator::Animator() { AnimationSystem::Install(); }
Animator::~Animator() { Live().Remove(this); }

void Animator::OnEnable() {
  Live().Add(this);
  // Layers start in their first state, so the order of AddState calls decides the default.
  for (auto& layer : layers_)
    if (layer.current < 0 && !layer.states.empty()) Enter(layer, 0, 0.0f);
}

void Animator::OnDisable() {
  // Like the engine this mirrors, a disabled animator forgets its states and starts over.
  Live().Remove(this);
  for (auto& layer : layers_) layer.current = -1;
}

void Animator::AddState(const std::string& name, AnimationClipPtr clip, int layer, float speed) {
  if (layer < 0) layer = 0;
  // Using layer 2 first also creates layers 0 and 1 without states.
  if (static_cast<int>(layers_.size()) <= layer) layers_.resize(static_cast<size_t>(layer) + 1);
  auto& states = layers_[static_cast<size_t>(layer)].states;
  for (auto& s : states) {
    if (s.name == name) {
      // A layer already in this state keeps its old clip and speed until the state is entered
      // again, because playback holds its own copies.
      s.clip = std::move(clip);
      s.speed = speed;
      return;
    }
  }
  states.push_back({name, std::move(clip), speed});
  Layer& target = layers_[static_cast<size_t>(layer)];
  // The first state added to an active animator starts at once, as OnEnable has already run
  // without it.
  if (target.current < 0 && IsActiveAndEnabled()) Enter(target, 0, 0.0f);
}

bool Animator::HasState(int layer, const std::string& name) const {
  if (layer < 0 || layer >= LayerCount()) return false;
  for (const auto& s : layers_[static_cast<size_t>(layer)].states)
    if (s.name == name) return true;
  return false;
}

// The index must be valid for this layer; it is not checked here.
void Animator::Enter(Layer& layer, int state, float normalizedTime) {
  const State& s = layer.states[static_cast<size_t>(state)];
  layer.current = state;
  layer.playback.clip = s.clip;
  layer.playback.speed = s.speed;
  layer.playback.wrapMode = EffectiveWrapMode(WrapMode::Default, s.clip.get());
  // A state has to stay current after its clip ends, so a clip that plays once holds its last
  // frame instead.
  if (layer.playback.wrapMode == WrapMode::Once) layer.playback.wrapMode = WrapMode::ClampForever;
  // Comes last because normalized time is a fraction of the clip assigned above: 0.5 of a 2 second
  // clip is 1 second.
  layer.playback.SetNormalizedTime(normalizedTime);
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  for (int l = 0; l < LayerCount(); ++l) {
    // A negative layer searches all of them, and the first layer holding the name wins.
    if (layer >= 0 && l != layer) continue;
    Layer& target = layers_[static_cast<size_t>(l)];
    for (int i = 0; i < static_cast<int>(target.states.size()); ++i) {
      if (target.states[static_cast<size_t>(i)].name != stateName) continue;
      // Negative infinity means no start time was asked for: a state already current plays on
      // undisturbed, another starts at 0. Any other value enters the state again, even if it is
      // current.
      if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (target.current != i) Enter(target, i, 0.0f);
      } else {
        Enter(target, i, normalizedTime);
      }
      return;
    }
  }
  Debug::LogWarning("Animator.Play: state " + stateName + " could not be found on " + GetSceneObject()->Name());
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  // An invalid layer, or one without a current state, yields the default info instead of an error.
  if (layer < 0 || layer >= LayerCount()) return info;
  const Layer& l = layers_[static_cast<size_t>(layer)];
  if (l.current < 0) return info;
  const State& s = l.states[static_cast<size_t>(l.current)];
  info.name = s.name;
  info.normalizedTime = l.playback.NormalizedTime();
  info.length = l.playback.Length();
  info.speed = s.speed;
  info.loop = s.clip && s.clip->IsLooping();
  return info;
}

void Animator::Step(float seconds) {
  struct Pending {
    // Indices stay valid when a handler adds states or layers, whereas references into the vectors
    // could dangle.
    int layer;
    int state;
    std::vector<AnimationEvent> events;
  };
  std::vector<Pending> pending;
  for (int l = 0; l < LayerCount(); ++l) {
    Layer& layer = layers_[static_cast<size_t>(l)];
    if (layer.current < 0) continue;
    auto result = layer.playback.Advance(seconds * speed_);
    pending.push_back({l, layer.current, std::move(result.events)});
  }
  // Layers are applied in index order, so a higher one overwrites properties it shares with a
  // lower one.
  for (auto& layer : layers_)
    if (layer.current >= 0 && layer.playback.clip)
      layer.playback.clip->SampleAnimation(*GetSceneObject(), layer.playback.LocalTime());
  // Tested first in the loop below, since no member may be read once a handler has destroyed the
  // animator.
  Ref<Animator> self(this);
  for (auto& p : pending) {
    for (const auto& e : p.events) {
      // A handler may switch the layer to another state: the old state's events end there.
      if (!self || !IsActiveAndEnabled() || layers_[static_cast<size_t>(p.layer)].current != p.state) break;
      AnimationEvents::Send(*GetSceneObject(), e);
    }
  }
}

void Animator::UpdateAll(float seconds) {
  Live().ForEach([seconds](Animator& a) { a.Step(seconds); });
}

}  // namespace Engine
