#pragma once
// The rating prompt: CheckRatingOnStart counts the starts of the main screen in this run and
// shows the rating panel at the second and then every fourth one, until the player has rated
// this version; DURRatePanel's stars and rate button open the store page and close the panel.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "widgets/panels/DUBasePanel.h"

class DURRatePanel : public DUBasePanel {
 public:
  /// The star pictures, first to last.
  std::vector<Engine::Ref<Engine::SceneObject>> images;

  /// Star id (from 0) tapped: shows stars 0..id, rates (when not yet rated), hides the panel.
  void ButtonClick(int id);
  /// The rate button: rates (when not yet rated), click sound, hides the panel.
  void ButtonClick2();

 private:
  void Hide();
};

class CheckRatingOnStart : public Engine::Behaviour {
 public:
  /// Starts between two showings once the panel has been shown.
  static constexpr int kRepeatEvery = 4;
  /// The screen's rating panel (shown by activating it).
  Engine::Ref<Engine::SceneObject> ratingPanel;

 protected:
  void Start() override;
};

/// The hidden switch that turns logging on: the 11th click enables it and logs the device.
class DebugButton : public Engine::Behaviour {
 public:
  int clicks = 10;
  void OnClick();

 protected:
  void Start() override;
};
