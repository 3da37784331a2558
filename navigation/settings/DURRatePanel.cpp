/*
 * Both rating buttons rate the app unless it is already rated, then deactivate the panel. Two
 * start-up behaviours stand beside it: one counts down to showing the panel, the other counts
 * clicks until logging goes on.
 */
#include "navigation/settings/DURRatePanel.h"

#include "core/app/App.h"
#include "core/app/Log.h"
#include "core/app/Session.h"
#include "core/util/Device.h"
#include "engine/ui/Button.h"
#include "navigation/Services.h"

void DURRatePanel::ButtonClick(int id) {
  for (auto& star : images)
    if (star) star->SetActive(false);
  for (int i = 0; i <= id && i < static_cast<int>(images.size()); ++i)
    if (images[static_cast<size_t>(i)]) images[static_cast<size_t>(i)]->SetActive(true);
  if (!Nimbra::App::rated()) Nimbra::App::Rate();
  Hide();
}

void DURRatePanel::ButtonClick2() {
  if (!Nimbra::App::rated()) Nimbra::App::Rate();
  Nimbra::Navigation::PlayClickSound();
  Hide();
}

void DURRatePanel::Hide() { GetSceneObject()->SetActive(false); }

// The count drops on every start, rated or not. After a showing it is 4, so the next starts give
// 3, 2, 1, 0 and the fourth shows the panel again.
void CheckRatingOnStart::Start() {
  --Nimbra::Session::Current().appRatedTimes;
  if (!Nimbra::App::rated() && Nimbra::Session::Current().appRatedTimes == 0) {
    if (ratingPanel) ratingPanel->SetActive(true);
    Nimbra::Session::Current().appRatedTimes = kRepeatEvery;
  }
}

void DebugButton::Start() {
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.AddListener(this, [this] { OnClick(); });
}

void DebugButton::OnClick() {
  if (clicks > 0) {
    --clicks;
    return;
  }
  if (clicks < 0) return;
  // -1 marks the job as done, so later clicks return early.
  clicks = -1;
  Nimbra::Log::Enable();
  Nimbra::Utils::Device::PrintInfo();
}
