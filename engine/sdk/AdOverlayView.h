#pragma once
// The simulated ad on screen: a full-screen overlay canvas over the game with the ad's title, a
// countdown and, once the countdown has ended, a close button. It only draws what the AdShow
// of its AdMediation says and forwards the player's taps (the ad body clicks the ad, the close
// button closes it); all logic stays in AdMediation.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class AdMediation;
struct AdShow;
class Text;
class UiImage;
class SceneObject;

class AdOverlayView : public Behaviour, public IPointerClickHandler {
 public:
  /// Creates the overlay for the show in progress when there is none yet (needs a display;
  /// headless test runs without one draw nothing). Called each frame by the game's AdMediation.
  static void Present(AdMediation& mediation);
  /// The texts the overlay shows for a show: title and countdown line.
  static std::string TitleText(const AdShow& show);
  static std::string CountdownText(const AdShow& show);

  void OnPointerClick(PointerEventData& e) override;

 protected:
  void LateUpdate() override;

 private:
  static AdOverlayView* Build(AdMediation& mediation);

  AdMediation* mediation_ = nullptr;
  Text* title_ = nullptr;
  Text* countdown_ = nullptr;
  SceneObject* closeButton_ = nullptr;
  UiImage* progress_ = nullptr;
  double total_ = 1.0;  // seconds of the countdown at the start
};

}  // namespace Engine
