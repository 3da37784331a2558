// "Ads": the simulated ad network. Two buttons ask for an interstitial and a rewarded video;
// the status line lists the SDK events as they arrive, so screenshots show the overlay with its
// countdown and close button and the order of the events afterwards.
#include <algorithm>
#include <string>

#include "apps/demo/DemoScenes.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiShapes.h"

namespace Demo {
namespace {

using namespace Engine;

// Loads and shows must name the same unit, so both the load calls and the button presses take it
// from these constants.
constexpr const char* kInterstitialUnit = "demo-interstitial";
constexpr const char* kRewardedUnit = "demo-rewarded";

// Both anchors sit on one point, given as fractions of the parent, so the size delta is the
// rectangle's real size and does not stretch with the parent.
RectTransform* Node(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size) {
  RectTransform* rt = SceneObject::CreateRect(name, parent)->GetRectTransform();
  rt->SetAnchors(anchor, anchor);
  rt->SetSizeDelta(size);
  return rt;
}

Text* Label(RectTransform* rt, const std::string& text, int size, Color color) {
  auto* t = rt->GetSceneObject()->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(TextAnchor::MiddleCenter);
  // In AdButton the label covers the whole button, so a label that took the pointer would sit
  // between the tap and the button.
  t->SetRaycastTarget(false);
  return t;
}

// y is the height in the parent as a fraction from 0 to 1. The button comes back without a
// listener; BuildAds adds it once the events are wired.
Button* AdButton(Transform* parent, const std::string& name, const std::string& text, float y) {
  RectTransform* rt = Node(name, parent, {0.5f, y}, {760, 170});
  auto* img = rt->GetSceneObject()->AddComponent<UiImage>();
  img->SetSprite(UiShapes::RoundedRect(40));
  img->SetType(UiImage::Type::Sliced);
  img->SetColor({0.42f, 0.46f, 0.96f, 1});
  Label(Node("Label", rt, {0.5f, 0.5f}, {760, 170}), text, 60, Color::white());
  return rt->GetSceneObject()->AddComponent<Button>();
}

void BuildAds() {
  Display::SetClearColor({0.955f, 0.950f, 0.985f, 1});
  RectTransform* canvas = SceneObject::CreateRect("Canvas")->GetRectTransform();
  canvas->GetSceneObject()->AddComponent<Canvas>();
  canvas->GetSceneObject()->AddComponent<CanvasScaler>();
  Label(Node("Title", canvas, {0.5f, 0.88f}, {1000, 120}), "Simulated ads", 80, {0.20f, 0.21f, 0.30f, 1});
  Text* status =
      Label(Node("Status", canvas, {0.5f, 0.35f}, {1000, 700}), "starting the ad SDK...", 40, {0.20f, 0.21f, 0.30f, 1});
  Button* interstitial = AdButton(canvas, "Interstitial", "Interstitial", 0.68f);
  Button* rewarded = AdButton(canvas, "Rewarded", "Rewarded video", 0.56f);

  // The demo wants the same run every time, whatever the shipped fill rate says.
  AdMediation& ads = AdMediation::Instance();
  ads.SetSettings(AdNetworkSettings::Steady(ads.Settings()));

  // The listeners keep copies of say after BuildAds has returned, so it holds a Ref and does
  // nothing once the text is gone.
  Ref<Text> line(status);
  auto say = [line](const std::string& what) {
    if (!line) return;
    std::string text = line->GetText() + "\n" + what;
    // Each one-line message adds one line break. The tenth break makes eleven lines, so the oldest
    // is cut and ten remain; one cut per call is enough.
    if (std::count(text.begin(), text.end(), '\n') > 9) text = text.substr(text.find('\n') + 1);
    line->SetText(text);
  };
  auto* owner = canvas->GetSceneObject();
  // Subscribed before InitializeSdk is called below, so the event that starts the first loads
  // cannot be missed.
  ads.SdkInitialized().AddListener(owner, [say, &ads] {
    say("SDK initialised");
    ads.LoadInterstitial(kInterstitialUnit);
    ads.LoadRewardedAd(kRewardedUnit);
  });
  for (auto* events : {&ads.Interstitial(), &ads.Rewarded()}) {
    // The trailing space is part of the value: it separates the words in the status line, and the
    // Hidden listener compares against it to pick the load call.
    const std::string kind = events == &ads.Interstitial() ? "interstitial " : "rewarded ";
    events->Loaded.AddListener(owner, [say, kind](const std::string&, const AdInfo&) { say(kind + "loaded"); });
    events->Displayed.AddListener(owner, [say, kind](const std::string&, const AdInfo&) { say(kind + "displayed"); });
    // A shown ad is used up, so closing it loads the same unit again for the next press.
    events->Hidden.AddListener(owner, [say, kind, &ads](const std::string& unit, const AdInfo&) {
      say(kind + "hidden");
      if (kind == "interstitial ")
        ads.LoadInterstitial(unit);
      else
        ads.LoadRewardedAd(unit);
    });
    events->DisplayFailed.AddListener(owner, [say, kind](const std::string&, const AdError& e, const AdInfo&) {
      say(kind + "not shown: " + e.message);
    });
  }
  ads.Rewarded().ReceivedReward.AddListener(owner, [say](const std::string&, const AdReward& r, const AdInfo&) {
    say("reward: " + std::to_string(r.amount) + " " + r.label);
  });
  // The presses ignore any result of the show calls; the outcome reaches the status line through
  // the events above.
  interstitial->onClick.AddListener(interstitial, [&ads] { ads.ShowInterstitial(kInterstitialUnit); });
  rewarded->onClick.AddListener(rewarded, [&ads] { ads.ShowRewardedAd(kRewardedUnit); });

  ads.SetSdkKey("demo-sdk-key");
  ads.SetUserId("USER_ID");
  // If another scene has already started the SDK, the loads are requested here directly instead of
  // waiting for the initialised event.
  if (ads.IsInitialized()) {
    ads.LoadInterstitial(kInterstitialUnit);
    ads.LoadRewardedAd(kRewardedUnit);
  } else {
    ads.InitializeSdk();
  }
}

}  // namespace

void RegisterAdsScene() {
  SceneManager::Register(kAdsScene, [](Scene&) { BuildAds(); });
}

}  // namespace Demo
