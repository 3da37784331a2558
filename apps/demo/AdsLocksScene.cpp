// "AdsLocks": the ad locks in the game's look over the simulated network. Three hats on item
// tiles, two of them locked behind a video; a tap on a locked one plays a rewarded video whose
// end unlocks it for good and shows the success panel. A tap right after a video, before the
// next one has loaded, shows the "still loading" notice. The pill button is an offering
// action: the first press starts the interstitial count, and after 50 s the next press plays
// an interstitial. The bar under it shows the count.
#include <algorithm>
#include <string>
#include <vector>

#include "ads/listeners/DUAdsController.h"
#include "ads/listeners/InterstitialAdsController.h"
#include "ads/locks/DUAdsLock.h"
#include "ads/screen/AdsPanelKit.h"
#include "ads/source/Ads.h"
#include "apps/demo/DemoScenes.h"
#include "core/app/Consts.h"
#include "core/config/ContentAssets.h"
#include "core/config/ListAssets.h"
#include "core/remote/Analytics.h"
#include "core/remote/AnalyticsEvents.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Button.h"
#include "widgets/kit/GameUi.h"

namespace Demo {
namespace {

using namespace Engine;
namespace Kit = Nimbra::UI::Kit;

constexpr const char* kCatalogue = "HeadgearItems";

/// One hat on a tile. A tap on a locked hat asks the screen's controller for a video; a tap on
/// a free one selects it (the tile turns to its selected look).
class DemoItemView : public DUAdsLock, public IPointerClickHandler {
 public:
  Ref<DUAdsController> controller;
  Ref<UiImage> tile;
  static inline Ref<DemoItemView> selectedView;

  void OnPointerClick(PointerEventData&) override {
    if (isMove) return;
    if (adsLock) {
      Nimbra::Utils::Analytics::LogEvent(Nimbra::Utils::AnalyticsEvents::Watchvideo_SecondPage);
      if (controller) {
        panels = controller->panels;
        controller->WatchVideoAdsFor(this);
      }
      return;
    }
    OnClick();
  }
  void OnClick() override {
    if (selectedView && selectedView.Get() != this) selectedView->Select(false);
    Select(true);
  }
  void Select(bool on) {
    if (tile) tile->SetSprite(Resources::LoadSprite(on ? "art/ui/item_tile_selected" : "art/ui/item_tile"));
    if (on) selectedView = this;
  }
};

/// The interstitial count as a bar, so the wait can be seen.
class CountBar : public Behaviour {
 public:
  Ref<UiImage> fill;

 protected:
  void Update() override {
    auto* controller = InterstitialAdsController::instance();
    const float t = controller ? controller->time / controller->maxTime : 0.0f;
    if (fill) fill->SetFillAmount(t > 1 ? 1 : t);
  }
};

void StartAdsOnce() {
  // The splash starts the ads in the game; the demo may be opened first.
  if (Nimbra::Consts::appLovinSdkKey.empty()) Nimbra::Consts::appLovinSdkKey = "demo-sdk-key";
  if (Nimbra::Consts::interstitialID.empty()) Nimbra::Consts::interstitialID = "demo-interstitial";
  if (Nimbra::Consts::rewardVideoID.empty()) Nimbra::Consts::rewardVideoID = "demo-rewarded";
  if (Nimbra::Consts::rewardVideo2ID.empty()) Nimbra::Consts::rewardVideo2ID = "demo-rewarded-2";
  // The same run every time, whatever the shipped fill rate says.
  AdMediation& network = AdMediation::Instance();
  AdNetworkSettings settings = AdNetworkSettings::Steady(network.Settings());
  settings.initLatencySeconds = 0.2;
  network.SetSettings(settings);
  if (!Nimbra::Ads::Ads::initialized) Nimbra::Ads::Ads::Initialize();
}

void BuildAdsLocks() {
  Display::SetClearColor(Kit::kPage);
  StartAdsOnce();
  RectTransform* canvas = Kit::ScreenCanvas("Canvas");
  Kit::Fillet(Kit::Fill("Page", canvas), Kit::kPage);
  auto* controller = canvas->GetSceneObject()->AddComponent<DUAdsController>();

  RectTransform* header = Kit::Node("Header", canvas, {0.5f, 1}, {0, -120}, {980, 300});
  Kit::PanelCard(header);
  Kit::LocalizedLabel(Kit::Fill("Title", header, 40, 40, 30, 130), "AdsDemoTitle", Kit::kTitleSize);
  Kit::LocalizedLabel(Kit::Fill("Hint", header, 40, 40, 150, 30), "WatchVideoUnlock", Kit::kSmallSize);

  std::shared_ptr<Nimbra::Scriptables::DressUpItems> items =
      Nimbra::Scriptables::ContentAssets::LoadDressUpItems(kCatalogue);
  // Two locked hats and a free one, whatever their order in the catalogue.
  std::vector<int> chosen;
  for (int want : {1, 1, 0})
    for (int i = 0; items && i < items->Count(); ++i)
      if (items->GetAdsLock(i) == (want == 1) && std::find(chosen.begin(), chosen.end(), i) == chosen.end()) {
        chosen.push_back(i);
        break;
      }

  RectTransform* shelf = Kit::Node("Items", canvas, {0.5f, 0.5f}, {0, 260}, {1000, 320});
  for (std::size_t n = 0; n < chosen.size(); ++n) {
    const auto& item = items->Get(chosen[n]);
    RectTransform* rt = Kit::Node("Item" + std::to_string(n + 1), shelf, {0.5f, 0.5f},
                                  {(static_cast<float>(n) - 1.0f) * 320.0f, 0}, {280, 280});
    UiImage* tile = Kit::Picture(rt, "ui/item_tile", true);
    RectTransform* icon = Kit::Fill("Icon", rt, 30, 30, 30, 30);
    auto* picture = icon->GetSceneObject()->AddComponent<UiImage>();
    picture->SetSprite(item->GetSprite(0));
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    RectTransform* lock = Kit::Node("Lock", rt, {1, 1}, {14, 14}, {110, 110});
    Kit::Picture(lock, "ui/lock")->SetPreserveAspect(true);
    auto* view = rt->GetSceneObject()->AddComponent<DemoItemView>();
    view->controller = controller;
    view->tile = tile;
    view->image = picture;
    view->adsImg = lock->GetSceneObject();
    view->adsKey = kCatalogue;
    view->index = chosen[n];
    view->CheckLock(*item);
  }

  // The offering action and the interstitial count.
  RectTransform* breakCard = Kit::Node("Break", canvas, {0.5f, 0.5f}, {0, -220}, {980, 420});
  Kit::PanelCard(breakCard);
  Kit::LocalizedLabel(Kit::Node("Label", breakCard, {0.5f, 1}, {0, -40}, {900, 90}), "AdsDemoNextBreak",
                      Kit::kBodySize);
  RectTransform* track = Kit::Node("Count", breakCard, {0.5f, 0.5f}, {0, 30}, {760, 64});
  Kit::Picture(track, "ui/progress_bar");
  RectTransform* fillRt = Kit::Fill("Fill", track);
  UiImage* fill = Kit::Picture(fillRt, "ui/progress_fill");
  fill->SetType(UiImage::Type::Filled);
  fill->SetFillMethod(UiImage::FillMethod::Horizontal);
  fill->SetFillAmount(0);
  canvas->GetSceneObject()->AddComponent<CountBar>()->fill = fill;
  Button* next =
      Nimbra::Ads::AdsPanelKit::InkPillButton("Next", breakCard, {0.5f, 0}, {0, 40}, {480, 150}, "AdsDemoNext");
  next->onClick.AddListener(next, [] { InterstitialAdsController::GetOrCreate()->WatchVideoAds(); });

  controller->panels = Nimbra::Ads::AdsPanelKit::Build(canvas, Nimbra::Ads::AdsScreen::Main);
}

}  // namespace

void RegisterAdsLocksScene() {
  SceneManager::Register(kAdsLocksScene, [](Scene&) { BuildAdsLocks(); });
}

}  // namespace Demo
