/*
 * Moves a panel and the pieces around it between two fixed heights, and switches the camera
 * between two clips. Show and Hide do nothing when isShow already matches, and hand the moves to
 * slide_, so a reversal midway replaces the running ones. The camera has its own flag, facesShow.
 */
#include "widgets/panels/ShowOrHideScrollView.h"

#include "widgets/panels/ShowHideBtn.h"
#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"

void ShowOrHideScrollView::Show() {
  if (isShow) return;
  // The moves share one duration but not one distance: the panel pieces travel 581 units (-154 to
  // 427), the button 571 (151 to 722).
  slide_.AnchorY(view.Get(), kPanelShownY);
  slide_.AnchorY(toggle.Get(), kPanelShownY);
  slide_.AnchorY(HairChild.Get(), kPanelShownY);
  slide_.AnchorY(showBtn.Get(), kShowBtnShownY);
  slide_.LocalY(playerPoint.Get(), kPointShownY);
  if (Engine::RectTransform* button = showBtn.Get(); button && button->ChildCount() > kShowHideBtnChild) {
    // Keeps the button's flag right when something other than its press shows the panel, so the
    // next press hides it.
    if (auto* showHide = button->GetChild(kShowHideBtnChild)->GetSceneObject()->GetComponent<ShowHideBtn>())
      showHide->show = true;
  }
  if (IDUToggle* tab = eyebrow.Get(); tab && tab->IsOn()) {
    if (Engine::SceneObject* color = eyebrowColorTarget.Get()) color->SetActive(true);
  }
  // Must be set before ShowFaces, which returns early while isShow is false.
  isShow = true;
  if (isFaces) ShowFaces();
}

void ShowOrHideScrollView::Hide() {
  if (!isShow) return;
  slide_.AnchorY(view.Get(), kPanelHiddenY);
  slide_.AnchorY(toggle.Get(), kPanelHiddenY);
  slide_.AnchorY(HairChild.Get(), kPanelHiddenY);
  // Takes effect at once, so this piece vanishes without waiting for its slide.
  if (Engine::RectTransform* hair = HairChild.Get()) hair->SetLocalScale(Engine::Vector3::zero());
  slide_.AnchorY(showBtn.Get(), kShowBtnHiddenY);
  slide_.LocalY(playerPoint.Get(), kPointHiddenY);
  HideFaces();
  isShow = false;
}

void ShowOrHideScrollView::ShowFaces() {
  // The facesShow check keeps a repeated call from restarting the clip.
  if (!isShow || facesShow) return;
  PlayCameraClip(kFaceClip);
  facesShow = true;
}

void ShowOrHideScrollView::HideFaces() {
  if (!facesShow) return;
  PlayCameraClip(kBodyClip);
  facesShow = false;
}

void ShowOrHideScrollView::PlayCameraClip(const char* clip) {
  Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return;
  if (auto* animation = camera->GetComponent<Engine::Animation>()) animation->Play(clip);
}
