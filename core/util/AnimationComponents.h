#pragma once
// Components that animation clips talk to: relaying start/end/frame events to another object,
// putting clips on layers, and playing sounds by index from animation events.
#include <string>
#include <vector>

#include "core/config/Dictionaries.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Nimbra::Effects {

/// Relays the clip events "OnAnimationStart", "OnAnimationEnd" and "OnAnimationFrame" to the
/// handlers named startEvent, endEvent and frameEvent on eventTarget.
class AnimationCallback : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::SceneObject> target;
  std::string startEvent = "OnAnimationStart";
  std::string endEvent = "OnAnimationEnd";
  std::string frameEvent = "OnAnimationFrame";

  Engine::SceneObject* eventTarget() const { return target ? target.Get() : GetSceneObject(); }
  void OnAnimationStart(const Engine::AnimationEvent& e) { Relay(startEvent, e); }
  void OnAnimationEnd(const Engine::AnimationEvent& e) { Relay(endEvent, e); }
  void OnAnimationFrame(const Engine::AnimationEvent& e) { Relay(frameEvent, e); }
  /// Registers the three clip events with the engine (done once, on first creation).
  static void RegisterHandlers();

 protected:
  void Awake() override { RegisterHandlers(); }

 private:
  void Relay(const std::string& handler, const Engine::AnimationEvent& e);
  bool relaying_ = false;
};

/// Puts every clip state of the object's animation on defaultLayer, then the listed clips on
/// their own layers.
class AnimationLayerConfig : public Engine::Behaviour {
 public:
  int defaultLayer = 0;
  Containers::IntDictionary layerConfig;

 protected:
  void Awake() override;
};

/// Plays sounds from animation events, throttled to one per 0.05 s per clip.
class AnimationPlayAudioClip : public Engine::Behaviour {
 public:
  static constexpr float kInterval = 0.05f;
  std::vector<Engine::AudioClipPtr> audioClips;
  /// audioClips[index]; an index outside the array logs "音效越界:" + scene + "+" + object.
  void PlayAudioClip(int index);
  void PlaySound(const Engine::AudioClipPtr& clip);
};

}  // namespace Nimbra::Effects
