#pragma once
// The simulated ad on screen: a full-screen overlay canvas over the game with the ad's title, a
// countdown and a close button. An interstitial offers the close button once its countdown has
// ended; a rewarded video offers it from the start, and closing before the end first asks
// whether to give up the reward (the video waits meanwhile). It only draws what the AdShow of
// its AdMediation says and forwards the player's taps (the ad body clicks the ad, the close
// button closes it); all logic stays in AdMediation. The back key (Back) acts on the ad alone
// while it shows.
//
// The overlay knows no game: its pictures, colours and texts come from an AdOverlayStyle the
// game installs once (SetStyle). Without one it draws plain engine shapes. Its objects are
// held through Ref handles, so a scene change or a test that tears the survivors down leaves
// nothing dangling.
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class AdMediation;
struct AdShow;
class Text;
class UiImage;
class SceneObject;

/// How the overlay looks. Null pictures fall back to plain shapes; empty text functions to
/// the built-in English texts.
struct AdOverlayStyle {
  Color backdrop{0.08f, 0.08f, 0.12f, 1};
  /// A sliced card behind the title, the countdown and the progress bar.
  SpritePtr card;
  /// A picture above the title: one for rewarded videos, one for interstitials.
  SpritePtr rewardedIcon;
  SpritePtr interstitialIcon;
  /// The round badge carrying the seconds left, where the close control appears later.
  SpritePtr countdownBadge;
  /// The close control (a whole picture: no text is drawn on it).
  SpritePtr closeButton;
  /// Sliced track and fill of the bar that empties with the countdown.
  SpritePtr progressTrack;
  SpritePtr progressFill;
  Color titleColor{1, 1, 1, 1};
  Color statusColor{1, 1, 1, 1};
  Color badgeTextColor{0.1f, 0.1f, 0.1f, 1};
  Color fillColor{0.42f, 0.46f, 0.96f, 1};
  /// Title and status line of a show (asked every frame, so they follow a language change).
  std::function<std::string(const AdShow&)> titleText;
  std::function<std::string(const AdShow&)> statusText;
  /// A sliced pill behind the question's two answers.
  SpritePtr answerButton;
  /// The question before a rewarded video is given up, and its two answers.
  std::function<std::string()> abandonQuestion;
  std::function<std::string()> keepWatchingText;
  std::function<std::string()> abandonText;
};

class AdOverlayView : public Behaviour, public IPointerClickHandler {
 public:
  /// Creates the overlay for the show in progress when there is none yet (needs a display;
  /// headless test runs without one draw nothing). Called each frame by the game's AdMediation.
  static void Present(AdMediation& mediation);
  /// The look of every overlay built from now on.
  static void SetStyle(AdOverlayStyle style);
  static const AdOverlayStyle& Style();
  /// The texts the overlay shows for a show: title, status line and the number on the badge.
  static std::string TitleText(const AdShow& show);
  static std::string CountdownText(const AdShow& show);
  static std::string BadgeText(const AdShow& show);
  /// The back key while an ad shows: closes a closable ad, asks before a rewarded video is
  /// given up (or, with the question open, keeps watching), and otherwise does nothing. True
  /// when an ad was showing: the press belongs to it, never to the screen beneath.
  static bool Back(AdMediation& mediation);
  /// The close button: closes the ad, or asks first while a rewarded video still runs.
  void OnCloseButton();
  /// The question's answers.
  void KeepWatching();
  void GiveUpReward();
  bool AskingToGiveUp() const;

  void OnPointerClick(PointerEventData& e) override;

 protected:
  void LateUpdate() override;

 private:
  static AdOverlayView* Build(AdMediation& mediation);

  AdMediation* mediation_ = nullptr;  // process-lived SDK, not a scene object
  Ref<SceneObject> root_;
  Ref<Text> title_;
  Ref<Text> countdown_;
  Ref<Text> badgeText_;
  Ref<SceneObject> badge_;
  Ref<SceneObject> closeButton_;
  Ref<SceneObject> question_;
  Ref<UiImage> icon_;
  Ref<UiImage> progress_;
  double total_ = 1.0;  // seconds of the countdown at the start
};

}  // namespace Engine
