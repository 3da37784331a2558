/*
 * Alternates between showing and hiding a panel on presses of the button on its own object.
 * OnClick keeps the show and isFest flags itself, so overrides of Show and Hide need not.
 */
#include "widgets/panels/ShowHideBtn.h"

#include "core/util/SoundController.h"
#include "widgets/panels/ShowOrHideScrollView.h"
#include "engine/ui/Button.h"

void ShowHideBtn::Start() {
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.AddListener(this, [this] { OnClick(); });
}

void ShowHideBtn::OnClick() {
  if (!show) {
    Show();
    show = true;
    PlayClickSound();
  } else {
    Hide();
    // From the starting flags, the first press hides silently, the second shows with a click, and
    // the third hides with a click.
    if (!isFest) PlayClickSound();
    show = false;
    isFest = false;
  }
}

void ShowHideBtn::Show() {
  if (ShowOrHideScrollView* panel = scrollView.Get()) panel->Show();
  SetArrow(true);
}

void ShowHideBtn::Hide() {
  if (ShowOrHideScrollView* panel = scrollView.Get()) panel->Hide();
  SetArrow(false);
  // During a press, listeners still read show as true, because OnClick clears it after Hide
  // returns.
  onHide.Invoke();
}

void ShowHideBtn::SetArrow(bool up) {
  Engine::Transform* self = GetTransform();
  if (self->ChildCount() == 0) return;
  self->GetChild(0)->SetLocalScale(up ? Engine::Vector3(1, 1, 1) : Engine::Vector3(1, -1, 1));
}

void ShowHideBtn::PlayClickSound() {
  if (SoundController* sound = SoundController::instance()) sound->PlayClickSound();
}
