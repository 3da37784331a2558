/*
 * Gives animated objects three separate helpers: passing animation events on to another object,
 * assigning layers to clips, and playing sounds by index.
 */
#include "core/util/AnimationComponents.h"

#include "core/app/Log.h"
#include "core/util/AudioPlayer.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/scene/Scene.h"

namespace Nimbra::Effects {

void AnimationCallback::RegisterHandlers() {
  // Shared by all instances, so the handlers are registered once however many components call
  // this.
  static bool registered = false;
  if (registered) return;
  registered = true;
  Engine::AnimationEvents::Register<AnimationCallback>("OnAnimationStart", &AnimationCallback::OnAnimationStart);
  Engine::AnimationEvents::Register<AnimationCallback>("OnAnimationEnd", &AnimationCallback::OnAnimationEnd);
  Engine::AnimationEvents::Register<AnimationCallback>("OnAnimationFrame", &AnimationCallback::OnAnimationFrame);
}

void AnimationCallback::Relay(const std::string& handler, const Engine::AnimationEvent& e) {
  Engine::SceneObject* to = eventTarget();
  if (!to || relaying_) return;  // relaying to itself under the same name would never end
  // Also ends longer loops: if A and B target each other, A relays to B, B relays back, and A
  // drops it.
  relaying_ = true;
  Engine::AnimationEvent relayed = e;
  relayed.functionName = handler;
  Engine::AnimationEvents::Send(*to, relayed);
  relaying_ = false;
}

void AnimationLayerConfig::Awake() {
  auto* animation = GetComponent<Engine::Animation>();
  if (!animation) return;
  // The default must come first, or it would overwrite the configured layers: with default 0 and
  // walk set to 2, walk ends on 2 and the rest on 0.
  for (Engine::AnimationState* state : animation->States())
    if (state) state->SetLayer(defaultLayer);
  for (const auto& [clip, layer] : layerConfig) {
    if (Engine::AnimationState* state = animation->GetState(clip))
      state->SetLayer(layer);
    else
      Log::WarningFormat("AnimationLayerConfig: {0} has no animation clip {1}", GetSceneObject()->Name(), clip);
  }
}

void AnimationPlayAudioClip::PlayAudioClip(int index) {
  // With three clips, 0 to 2 play and 3 is logged; an empty list rejects every index.
  if (index < 0 || static_cast<size_t>(index) >= audioClips.size()) {
    const Engine::Scene* scene = GetSceneObject()->GetScene();
    Log::Error("音效越界:" + (scene ? scene->Name() : std::string()) + "+" + GetSceneObject()->Name());
    return;
  }
  PlaySound(audioClips[static_cast<size_t>(index)]);
}

void AnimationPlayAudioClip::PlaySound(const Engine::AudioClipPtr& clip) {
  Utils::AudioPlayer::PlaySound(clip, 1.0f, kInterval);
}

}  // namespace Nimbra::Effects
