#include "composition/main/DUItemToggle.h"

#include "composition/main/DUUtil.h"
#include "composition/main/MainScene.h"
#include "composition/panels/ShowHideMainBtn.h"
#include "core/app/Consts.h"
#include "core/util/SoundController.h"
#include "engine/assets/Resources.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace {
void ShowLook(Engine::SceneObject* tab, bool on) {
  if (auto* image = tab->GetComponent<Engine::UiImage>())
    image->SetSprite(Engine::Resources::LoadSprite(on ? "art/ui/tab_on" : "art/ui/tab_off"));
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
}

void DUItemToggle::ToggleNoChange() {
  // The open tab pressed again brings a panel that was slid away back into view.
  MainScene::HideSelectedFrame();
  if (SoundController* sound = SoundController::instance()) sound->PlayClickSound();
  if (ShowHideMainBtn* show = showButton.Get(); show && !show->show) show->Show();
}

void DUItemToggle::Opened(bool quiet) {
  if (!quiet) PlaySoundEffect(SoundEffect::TabChange);
  if (!selectType.empty()) Nimbra::Consts::selectType = selectType;
  if (ShowHideMainBtn* show = showButton.Get(); show && !show->show) show->Show();
  // The first time the characters page opens in a run, pictures nothing uses are cleaned up.
  Engine::SceneObject* page = target.Get();
  if (auto* cleanup = page ? page->GetComponent<DUDeltetFile>() : nullptr; cleanup && Nimbra::Consts::isFirstDelete) {
    Nimbra::Consts::isFirstDelete = false;
    cleanup->DelayDelete();
  }
}
