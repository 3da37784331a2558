// "Splash", the title: the game's logo over the candy backdrop, the big Play button, and the
// settings and more-games buttons in the top corners. Play opens the creator with a new
// character on a player's very first start and the main screen on every later one.
#include "core/app/App.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/shared/IdleRest.h"
#include "game/shared/NewGamePanelTemplate.h"
#include "game/shared/SceneAudio.h"
#include "game/shared/SettingPanelTemplate.h"
#include "game/shared/StoreNoticePanel.h"
#include "game/splash/SplashScenes.h"
#include "navigation/Services.h"
#include "navigation/flow/SplashStartButton.h"
#include "navigation/promo/NewGamePanel.h"
#include "save/DUSerialization.h"
#include "widgets/kit/GameUi.h"
#include "widgets/panels/BackAction.h"

namespace Tinselle {
namespace {

using namespace Engine;
namespace Kit = Nimbra::UI::Kit;

/// Where the title's pieces go (design units).
struct Layout {
  Vector2 logoAt{0, -330};
  Vector2 logoSize{960, 440};
  Vector2 startAt{0, 230};
  Vector2 startSize{640, 220};
  float labelLeft = 190;
  float labelRight = 40;
  float labelTop = 14;
  float labelBottom = 20;
  /// The corner buttons, under the top margin.
  float cornerY = -Kit::kGeometry.safeMargin - 200;
};
constexpr Layout kLayout{};

void BuildTitle(Scene&) {
  Display::SetClearColor(Kit::kPage);
  AddSceneAudio(SceneMusic::Title);

  RectTransform* canvas = Kit::ScreenCanvas("Canvas");
  Kit::Picture(Kit::Fill("Background", canvas), "ui/title_bg");

  RectTransform* logo = Kit::Node("Logo", canvas, {0.5f, 1.0f}, kLayout.logoAt, kLayout.logoSize);
  Kit::Picture(logo, "ui/logo")->SetPreserveAspect(true);
  auto* rest = canvas->GetSceneObject()->AddComponent<Extras::IdleRest>();
  rest->Add(Tweens::AnchorPosY(logo, logo->AnchoredPosition().y - 18.0f, 1.4f)
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Yoyo));

  // The start button stands on the stage at the bottom and breathes to invite a tap.
  RectTransform* start = Kit::Node("StartButton", canvas, {0.5f, 0.0f}, kLayout.startAt, kLayout.startSize);
  UiImage* startImage = Kit::Picture(start, "ui/btn_start", true);
  auto* button = start->GetSceneObject()->AddComponent<Button>();
  button->SetTargetGraphic(startImage);
  Kit::LocalizedLabel(
      Kit::Fill("Label", start, kLayout.labelLeft, kLayout.labelRight, kLayout.labelTop, kLayout.labelBottom), "Play",
      Kit::kTitleSize);
  rest->Add(Tweens::Scale(start, 1.06f, 0.7f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo));
  auto* startButton = start->GetSceneObject()->AddComponent<SplashStartButton>();
  startButton->newUsernextScene = Nimbra::SceneNames::kPlayerCreator;
  startButton->nextScene = Nimbra::SceneNames::kMain;
  startButton->key = DUSerialization::kObjectDictionary;

  Button* more = Kit::RoundButton("MoreGamesButton", canvas, {0, 1}, {Kit::kMargin, kLayout.cornerY}, "btn_more");
  Button* gear = Kit::RoundButton("SettingsButton", canvas, {1, 1}, {-Kit::kMargin, kLayout.cornerY}, "btn_settings");

  // Cross-promotion: the built-in panel, replaced by a downloaded one when there is one. It
  // comes after the corner buttons so that, open, it covers them.
  RectTransform* promo = Kit::Fill("NewGame", canvas);
  auto* holder = promo->GetSceneObject()->AddComponent<LoadNewGamePanel>();
  holder->newGamePanel = CreateBuiltInNewGamePanel(promo);
  more->GetSceneObject()->AddComponent<NewGameButton>()->loadNewGamePanel = holder;

  SceneObject* settings = CreateSettingPanel();
  gear->onClick.AddListener(gear, [settings] {
    Nimbra::Navigation::PlayClickSound();
    if (settings) settings->SetActive(true);
  });

  // Back on the title leaves the game, as on a phone.
  SceneObject::Create("Back")->AddComponent<Nimbra::BackAction>()->action = [] { Nimbra::App::Kill(); };

  // A save or preference store in trouble at start is told here, once.
  AddStoreNoticePanel();
}

}  // namespace

void RegisterSplashScene() { SceneManager::Register(Nimbra::SceneNames::kTitle, BuildTitle); }

}  // namespace Tinselle
