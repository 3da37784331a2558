/*
 * Presents an unlocked item in two stages. Opening plays the celebration with the contents hidden,
 * and after time1 seconds ShowItem reveals the picture and buttons. The use button runs the stored
 * action and closes the panel; the delete button closes it without that action. opening_ counts
 * openings and closings, so a delayed reveal from an earlier one is ignored.
 */
#include "ads/locks/DUAdsSuccessTipsPanel.h"

#include <algorithm>

#include "engine/tasks/Routines.h"

namespace {

// Accepts null, so a panel lacking some of its parts still works.
void SetShown(Engine::Component* c, bool shown) {
  if (c) c->GetSceneObject()->SetActive(shown);
}

}  // namespace

// Pictures whose sprite name contains either word are drawn at 0.8 of the fitted size.
float DUAdsSuccessTipsPanel::PictureScale(const Engine::SpritePtr& sprite) {
  if (!sprite) return 1.0f;
  const std::string& name = sprite->Name();
  return name.find("background") != std::string::npos || name.find("biankuang") != std::string::npos ? 0.8f : 1.0f;
}

void DUAdsSuccessTipsPanel::WireButtons() {
  // Start and opening both call this; without the flag one tap would run its handler twice.
  if (wired_) return;
  wired_ = true;
  if (button) button->onClick.AddListener(this, [this] { OnClick(); });
  if (deletBtu) deletBtu->onClick.AddListener(this, [this] { OnDeletClick(); });
}

void DUAdsSuccessTipsPanel::Start() {
  WireButtons();
  // Opened before its first frame: the contents are on their way already.
  if (opening_ == 0) ShowContents(false);
}

void DUAdsSuccessTipsPanel::ShowContents(bool show) {
  SetShown(titleImage.Get(), show);
  SetShown(tips.Get(), show);
  SetShown(image.Get(), show);
  SetShown(button.Get(), show);
  SetShown(deletBtu.Get(), show);
}

void DUAdsSuccessTipsPanel::OpenAdsSuccessTipsPanel(const Engine::SpritePtr& sprite, Engine::Color color) {
  GetSceneObject()->SetActive(true);
  WireButtons();
  ShowContents(false);
  if (Engine::SkeletonView* view = celebration.Get()) {
    view->GetSceneObject()->SetActive(true);
    view->GetTransform()->SetLocalScale({1, 1, 1});  // a gift's panel shrinks it between items
    // Clearing the tracks and pose makes a reopened panel play the celebration from its beginning.
    view->ClearTracks();
    view->SetToSetupPose();
    view->SetAnimation(0, kCelebrationAnimation, false);
  }
  _sprite = sprite;
  _color = color;
  const int generation = ++opening_;
  Engine::CallAfter(
      time1,
      [this, generation] {
        if (generation == opening_) ShowItem();
      },
      this);
}

void DUAdsSuccessTipsPanel::ShowItem() {
  SetShown(titleImage.Get(), true);
  SetShown(tips.Get(), true);
  if (Engine::UiImage* picture = image.Get()) {
    picture->SetSprite(_sprite);
    picture->SetColor(_color);
    // Restores the sprite's own size first, so the fit below does not measure the previous
    // picture's size.
    picture->SetNativeSize();
    // Pictures come in every size (list icons, whole backgrounds): fit them to the panel's
    // picture spot, keeping their shape.
    if (Engine::RectTransform* rt = picture->GetRectTransform()) {
      const Engine::Vector2 size = rt->SizeDelta();
      // A 200 x 100 picture is scaled by kPictureSize / 200, giving kPictureSize by half of it;
      // the check avoids dividing by zero.
      const float longest = std::max(size.x, size.y);
      if (longest > 0) rt->SetSizeDelta(size * (kPictureSize / longest));
    }
    const float scale = PictureScale(_sprite);
    picture->GetTransform()->SetLocalScale({scale, scale, 1});
    SetShown(picture, true);
  }
  SetShown(button.Get(), true);
  SetShown(deletBtu.Get(), true);
}

void DUAdsSuccessTipsPanel::OnClick() {
  if (Engine::SkeletonView* view = celebration.Get()) {
    if (Engine::TrackEntryPtr entry = view->GetCurrent(0)) entry->SetLoop(false);
  }
  if (ac) {
    // Taken out and cleared before it runs, so a second tap cannot repeat it.
    std::function<void()> action = std::move(ac);
    ac = nullptr;
    action();
  }
  ++opening_;
  ShowContents(false);
  SetShown(celebration.Get(), false);
  GetSceneObject()->SetActive(false);
}

// ac is not run here: the item stays unlocked, since AdsUnLock stores that itself, but is not
// selected.
void DUAdsSuccessTipsPanel::OnDeletClick() {
  ++opening_;
  ShowContents(false);
  GetSceneObject()->SetActive(false);
}
