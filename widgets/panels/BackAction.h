#pragma once
// The screen's back action: Escape on a desktop, the back button on Android. Each screen or
// open panel puts a BackAction on itself; the newest one that is active and enabled answers a
// press (a panel opened over a screen closes before the screen goes back). When no BackAction
// is active, the router presses the screen's active, usable back button (a button named "Back"
// or "BackButton"), if it has one.
#include <functional>

#include "engine/scene/Component.h"

namespace Nimbra {

class BackAction : public Engine::Behaviour {
 public:
  static constexpr const char* kBackButtonName = "BackButton";
  static constexpr const char* kShortBackButtonName = "Back";

  /// What going back does here (close the panel, leave the screen, quit on the title).
  std::function<void()> action;

  /// True in a frame in which the player pressed Escape (or the device's back button).
  static bool BackPressed();
  /// Answers one press: the newest active BackAction, else the screen's back button (the first
  /// found, depth first); true when one did.
  static bool HandleBack();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Lives across scenes and routes each back press to HandleBack (the game makes one at boot).
class BackKeyRouter : public Engine::Behaviour {
 protected:
  void Update() override;
};

}  // namespace Nimbra
