/*
 * Turns taps on the top bar into changes of MainScene, the undo list and the save file, and keeps
 * the undo and empty buttons matched to that state. Messages from the bus, not the tap handlers,
 * tell the bar when the undo list or the set of placed objects has changed. Clearing takes two
 * steps: the empty button only opens the question panel, and the confirmed answer runs
 * DeleteObject. Scene members are looked up through MainScene::instance() at each use and checked
 * for null, so a partly built screen skips steps.
 */
#include "composition/main/DUMainCanvas.h"

#include "ads/listeners/InterstitialAdsController.h"
#include "composition/draggable/SortZ.h"
#include "composition/main/DUBackground.h"
#include "composition/main/DUStickerLoad.h"
#include "composition/main/MainScene.h"
#include "core/bus/MessagerCenter.h"
#include "core/bus/Messages.h"
#include "core/remote/Analytics.h"
#include "core/util/SoundController.h"
#include "engine/ui/UiImage.h"
#include "save/DUSerialization.h"
#include "undo/DURevocationMgr.h"
#include "widgets/panels/DUSelectPanel.h"

using Nimbra::MessagerCenter;
namespace Messages = Nimbra::Messages;

void DUMainCanvas::Awake() {
  // Registered from Awake until OnDestroy, not per enable: UnfoldBtnClick deactivates this canvas,
  // and the registrations have to outlast that so the buttons are right when it comes back.
  MessagerCenter<>::Register(Messages::OnRevocationAddObjectList,
                             Nimbra::DelegateDef(this, &DUMainCanvas::CheckRevocationBtnState));
  MessagerCenter<>::Register(Messages::OnRevocationRemoveObjectList,
                             Nimbra::DelegateDef(this, &DUMainCanvas::CheckRevocationBtnState));
  MessagerCenter<>::Register(Messages::ToggleEmptyBtn, Nimbra::DelegateDef(this, &DUMainCanvas::ToggleEmptyBtn));
}

void DUMainCanvas::OnDestroy() {
  // Each UnRegister names the same message, object and method as its Register in Awake; keep the
  // two lists in step, or the bus is left with a delegate to a destroyed canvas.
  MessagerCenter<>::UnRegister(Messages::OnRevocationAddObjectList,
                               Nimbra::DelegateDef(this, &DUMainCanvas::CheckRevocationBtnState));
  MessagerCenter<>::UnRegister(Messages::OnRevocationRemoveObjectList,
                               Nimbra::DelegateDef(this, &DUMainCanvas::CheckRevocationBtnState));
  MessagerCenter<>::UnRegister(Messages::ToggleEmptyBtn, Nimbra::DelegateDef(this, &DUMainCanvas::ToggleEmptyBtn));
}

void DUMainCanvas::Start() {
  if (revocationBtn) revocationBtn->onClick.AddListener(this, [this] { RevocationBtnClick(); });
  if (unfoldBtn) unfoldBtn->onClick.AddListener(this, [this] { UnfoldBtnClick(); });
  if (emptyBtn) emptyBtn->onClick.AddListener(this, [this] { EmptyBtnClick(); });
  if (settingBtn) settingBtn->onClick.AddListener(this, [this] { SettingBtnClick(); });
  if (activeBtn) activeBtn->onValueChanged.AddListener(this, [this](bool on) { ActiveBtnChanged(on); });
  // No message may have been sent yet, so both looks are worked out once here from the current
  // state.
  CheckRevocationBtnState();
  ToggleEmptyBtn();
}

void DUMainCanvas::SetButtonLook(Engine::Button* button, bool usable) {
  if (!button) return;
  button->SetInteractable(usable);
  // The button's pictures (its face and any icon under it) dim together.
  for (Engine::UiImage* image : button->GetSceneObject()->GetComponentsInChildren<Engine::UiImage>(true))
    image->SetColor({1, 1, 1, usable ? 1.0f : 0.5f});
}

void DUMainCanvas::CheckRevocationBtnState() {
  // An empty undo list gives alpha 0.5 and no taps; one entry is enough for full alpha.
  SetButtonLook(revocationBtn.Get(), DURevocationMgr::GetRevocationObjectListCount() > 0);
}

void DUMainCanvas::ToggleEmptyBtn() {
  MainScene* scene = MainScene::instance();
  // Counts the children of stickerParent, so a sender of ToggleEmptyBtn must have parented its new
  // object first. A chosen frame is not counted here; the frames list adds that case through
  // SetEmptyButtonUsable.
  const bool placed = scene && scene->stickerParent && scene->stickerParent->GetTransform()->ChildCount() > 0;
  SetButtonLook(emptyBtn.Get(), placed);
}

// Static, so that lists without a reference to the bar can reach it through MainScene. The value
// holds only until the next ToggleEmptyBtn, which recomputes it from the placed objects.
void DUMainCanvas::SetEmptyButtonUsable(bool usable) {
  MainScene* scene = MainScene::instance();
  if (!scene || !scene->mainCanvas) return;
  if (auto* canvas = scene->mainCanvas->GetComponentInChildren<DUMainCanvas>(true))
    SetButtonLook(canvas->emptyBtn.Get(), usable);
}

void DUMainCanvas::Preamble(bool sound) {
  MainScene::HideSelectedFrame();
  if (MainScene* scene = MainScene::instance(); scene && scene->background)
    if (auto* toggle = scene->background->GetComponent<DUBackGroundToggle>()) toggle->OnClick();
  InterstitialAdsController::GetOrCreate()->WatchVideoAds();
  if (sound)
    if (SoundController* s = SoundController::instance()) s->PlayClickSound();
}

void DUMainCanvas::RevocationBtnClick() {
  // No click here, because the undo sound takes its place.
  Preamble(false);
  PlaySoundEffect(SoundEffect::Undo);
  DURevocationMgr::RemoveObjectList();
  // Sent after the undo step, since that step may have put back an earlier background or frame key
  // and the open lists must mark the restored one.
  MessagerCenter<>::Broadcast(Messages::UpdateToggle);
}

void DUMainCanvas::UnfoldBtnClick() {
  Nimbra::Utils::Analytics::LogEvent("OnClick_UI_Camera");
  MainScene::HideSelectedFrame();
  if (activeBtn) activeBtn->GetSceneObject()->SetActive(false);
  Preamble(true);
  MainScene* scene = MainScene::instance();
  if (!scene) return;
  // DUShowPeopleUI::BackOnClick reverses this block: it sets interactable again and reactivates
  // the main canvas and the active toggle. State added here needs its counterpart there.
  scene->interactable = false;
  if (scene->showPeopleUI) scene->showPeopleUI->SetActive(true);
  GetSceneObject()->SetActive(false);  // the button bar (the whole screen canvas) goes away
}

void DUMainCanvas::EmptyBtnClick() {
  Preamble(true);
  Nimbra::Utils::Analytics::LogEvent("OnClick_UI_Deletion1");
  MainScene* scene = MainScene::instance();
  if (!scene || !scene->deletePanel) return;
  scene->deletePanel->SetActive(true);
  if (auto* panel = scene->deletePanel->GetComponent<DUSelectPanel>()) {
    // The panel serves several askers, so the caller and the question are set at every opening.
    // Nothing is cleared until AffirmBtnOnClick runs DeleteObject.
    panel->caller = GetSceneObject();
    panel->UpdateStrings(emptyKey);
  }
}

void DUMainCanvas::DeleteObject() {
  MainScene* scene = MainScene::instance();
  if (!scene) return;
  if (scene->bianKuang)
    if (auto* frame = scene->bianKuang->GetComponent<DUBackground>()) {
      frame->ShowSprite(defultSprite);
      // The key changes before the broadcast, so listeners that read it find the default frame,
      // and before SaveAndWrite, so the default is what gets saved.
      frame->key = kDefaultFrameKey;
      MessagerCenter<>::Broadcast(Messages::UpdateToggle);
      frame->SaveAndWrite();
    }
  Nimbra::Utils::Analytics::LogEvent("OnClick_UI_Confirm_Deletion2");
  SetButtonLook(emptyBtn.Get(), false);
  if (scene->stickerParent)
    if (auto* loader = scene->stickerParent->GetComponent<DUStickerLoad>()) loader->Remove();
  // Undo entries refer to the objects just removed, so the list is emptied with them.
  DURevocationMgr::ClearObjectList();
  // New objects take the current value minus SortZ::kStep. From 0, the first one placed after
  // clearing lies at -kStep and the second at -2 * kStep.
  SortZ::Set(0);
  // Written last, once the removals above are done.
  DUSerialization::WriteFile();
}

void DUMainCanvas::SettingBtnClick() {
  Preamble(true);
  // A set openSettings replaces the default panel instead of running in addition to it.
  if (openSettings) {
    openSettings();
    return;
  }
  if (MainScene* scene = MainScene::instance(); scene && scene->settingPanel) scene->settingPanel->SetActive(true);
}

void DUMainCanvas::ActiveBtnChanged(bool on) {
  Preamble(false);
  if (!activeBtn) return;
  Engine::Transform* t = activeBtn->GetTransform();
  // Child 2 exists only from three children up, hence the test for more than 2. With on true,
  // child 1 shows and child 2 hides; child 0 is left alone.
  if (t->ChildCount() > 2) {
    t->GetChild(1)->GetSceneObject()->SetActive(on);
    t->GetChild(2)->GetSceneObject()->SetActive(!on);
  }
}
