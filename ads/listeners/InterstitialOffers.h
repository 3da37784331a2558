#pragma once
// Small components that attach interstitial offers to a screen's controls without code in the
// screen: a button that offers one on every click, a toggle that offers one on every change,
// and a start-up check that shows one when the stored flag "Saved" is set.
#include "engine/scene/Component.h"

/// On its button's click: starts the interstitial count, then offers an interstitial.
class ButtonInterstitialShow : public Engine::Behaviour {
 protected:
  void Awake() override;
};

/// On every value change of its toggle (either value): offers an interstitial.
class ToggleInterstitialShow : public Engine::Behaviour {
 protected:
  void Awake() override;
};

/// At start: when the encrypted flag "Saved" is true, asks the facade for an interstitial.
class CheckInterstitialOnStart : public Engine::Behaviour {
 public:
  static constexpr const char* kSavedKey = "Saved";

 protected:
  void Start() override;
};
