#include "composition/main/DUItemToggle.h"

#include "ads/listeners/InterstitialAdsController.h"
#include "composition/main/DUUtil.h"
#include "composition/main/MainScene.h"
#include "composition/panels/DUContentSort.h"
#include "composition/panels/ShowHideMainBtn.h"
#include "core/app/Session.h"
#include "core/util/SoundController.h"
#include "engine/assets/Resources.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"

namespace {
void ShowLook(Engine::SceneObject* tab, bool on) {
  if (auto* image = tab->GetComponent<Engine::UiImage>())
    image->SetSprite(Engine::Resources::LoadSprite(on ? "art/ui/tab_on" : "art/ui/tab_off"));
}

/// The alignment switch of the page's short item grids.
void SortContent(Engine::SceneObject* page) {
  if (!page) return;
  for (DUContentSort* sort : page->GetComponentsInChildren<DUContentSort>(true)) sort->Sort();
}

/// Back to the start of the page's lists: the top (y 0, x kept), and the first item of a list
/// that scrolls sideways.
void ScrollToStart(Engine::SceneObject* page) {
  if (!page) return;
  for (Engine::ScrollRect* scroll : page->GetComponentsInChildren<Engine::ScrollRect>(true)) {
    Engine::RectTransform* content = scroll->Content();
    if (!content) continue;
    scroll->StopMovement();
    Engine::Vector2 at = content->AnchoredPosition();
    at.y = 0;
    if (scroll->Horizontal() && !scroll->Vertical()) at.x = 0;
    content->SetAnchoredPosition(at);
  }
}
}  // namespace

void DUItemToggle::Awake() {
  if (Engine::SceneObject* page = target.Get(); page && page->GetRectTransform())
    targetStartPosition = page->GetRectTransform()->AnchoredPosition();
  ShowLook(GetSceneObject(), false);
  DUToggle::Awake();  // joins the group, which may turn this tab on
}

void DUItemToggle::Start() {
  started_ = true;
  if (!isOn) {
    if (Engine::SceneObject* page = target.Get()) page->SetActive(false);
    return;
  }
  MainScene::HideSelectedFrame();
  Opened(true);
}

void DUItemToggle::ToggleChangeState(bool on) {
  DUToggle::ToggleChangeState(on);
  ShowLook(GetSceneObject(), on);
  if (Engine::SceneObject* page = target.Get()) {
    if (on) {
      if (Engine::RectTransform* rt = page->GetRectTransform()) rt->SetAnchoredPosition(targetStartPosition);
      page->GetTransform()->SetAsLastSibling();
    }
    page->SetActive(on);
  }
  // A tab turned on while the screen is being built opens quietly at start.
  if (!started_) return;
  MainScene::HideSelectedFrame();
  if (on) Opened(false);
  SortContent(target.Get());
}

void DUItemToggle::ToggleNoChange() {
  // The open tab pressed again brings a panel that was slid away back into view.
  MainScene::HideSelectedFrame();
  if (SoundController* sound = SoundController::instance()) sound->PlayClickSound();
  if (ShowHideMainBtn* show = showButton.Get(); show && !show->show) show->Show();
}

void DUItemToggle::Opened(bool quiet) {
  if (!quiet) PlaySoundEffect(SoundEffect::TabChange);
  if (!selectType.empty()) Nimbra::Session::Current().selectType = selectType;
  if (ShowHideMainBtn* show = showButton.Get(); show && !show->show) show->Show();
  Engine::SceneObject* page = target.Get();
  SortContent(page);
  ScrollToStart(page);
  // The first time the characters page opens in a run, pictures nothing uses are cleaned up.
  if (auto* cleanup = page ? page->GetComponent<DUDeltetFile>() : nullptr;
      cleanup && Nimbra::Session::Current().isFirstDelete) {
    Nimbra::Session::Current().isFirstDelete = false;
    cleanup->DelayDelete();
  }
  // A tab the player opened starts the interstitial count and offers one when it is due.
  if (!quiet) {
    InterstitialAdsController* interstitials = InterstitialAdsController::GetOrCreate();
    interstitials->InterstitialAdsTimeStart();
    interstitials->WatchVideoAds();
  }
}
