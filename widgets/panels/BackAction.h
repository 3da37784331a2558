#pragma once
// The screen's back action: Escape on a desktop, the back button on Android. Each screen or
// open panel puts a BackAction on itself; the newest one that is open answers a press (a panel
// opened over a screen closes before the screen goes back). When no BackAction is open, the
// router presses the screen's active, usable back button (a button named "Back" or
// "BackButton"), if it has one.
//
// An advert on screen comes before all of them: while one shows, the press is the advert's
// alone (it closes a closable advert, asks before a rewarded video is given up, or does
// nothing), so nothing beneath it goes back. Nor does a press that ends typing in a text field.
#include <functional>

#include "engine/scene/Component.h"

namespace Nimbra {

class BackAction : public Engine::Behaviour {
 public:
  static constexpr const char* kBackButtonName = "BackButton";
  static constexpr const char* kShortBackButtonName = "Back";

  /// What going back does here (close the panel, leave the screen, quit on the title).
  std::function<void()> action;

  /// Whether this one can answer now: active and enabled (a pop-up also checks it is shown).
  virtual bool IsOpen() const { return IsActiveAndEnabled(); }
  /// Goes back here; false when there is nothing to do (no action set).
  virtual bool Answer();

  /// True in a frame in which the player pressed Escape (or the device's back button).
  static bool BackPressed();
  /// Answers one press: the advert on screen, else the newest open BackAction, else the
  /// screen's back button (the first found, depth first); true when one did.
  static bool HandleBack();
  /// Presses the screen's active, usable back button (the first found, depth first); false
  /// when there is none.
  static bool PressScreenBackButton();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Lives across scenes and routes each back press to HandleBack (the game makes one at boot).
class BackKeyRouter : public Engine::Behaviour {
 protected:
  void Update() override;

 private:
  bool typingLastFrame_ = false;
};

}  // namespace Nimbra
