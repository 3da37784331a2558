#pragma once
// ClickPlayAnimation: a button that plays its object's animation and its own sound (the main
// clip of its audio source) when clicked, unless the player muted the scene sounds
// ("sceneSound"). Only objects with an audio source get the behaviour. The button's own click
// handler then plays no other sound, so one press sounds once.
#include "engine/scene/Component.h"

class ClickPlayAnimation : public Engine::Behaviour {
 public:
  /// Encrypted preference flag: scene sounds muted (default false).
  static constexpr const char* kSceneSoundKey = "sceneSound";

  /// The click: animation and sound, or nothing while muted.
  void OnClick();

 protected:
  /// Binds the button on this object when the object has an audio source.
  void Start() override;
};
