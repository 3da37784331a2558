/*
 * Switches the catalogue pages with their tab buttons. Start wires the buttons and opens the first
 * tab silently; each press then goes through Open, which updates pages and pictures and runs a
 * tab's first-open callback once.
 */
#include "composition/main/MainPanelTabs.h"

#include "composition/main/MainScene.h"
#include "composition/panels/ShowHideMainBtn.h"
#include "core/util/SoundController.h"
#include "engine/assets/Resources.h"
#include "engine/ui/UiImage.h"
#include "widgets/kit/GameUi.h"

void MainPanelTabs::Start() {
  // The index is captured by value, so each button keeps its own number after the loop ends.
  for (size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i].button) tabs[i].button->onClick.AddListener(this, [this, i] { Open(static_cast<int>(i)); });
  // Must be sized before Open, which looks up and sets the tab's flag here.
  opened_.assign(tabs.size(), false);
  Open(firstTab, true);
}

void MainPanelTabs::Open(int index, bool quiet) {
  if (index < 0 || index >= static_cast<int>(tabs.size())) return;
  MainScene::HideSelectedFrame();
  if (!quiet)
    if (SoundController* sound = SoundController::instance()) sound->PlayClickSound();
  if (ShowHideMainBtn* show = showButton.Get(); show && !show->show) show->Show();
  // Placed after the sound and the panel check, so pressing the current tab still clicks and
  // brings back a hidden panel. current_ starts at -1, so the first call passes.
  if (index == current_) return;
  current_ = index;
  for (size_t i = 0; i < tabs.size(); ++i) {
    const bool on = static_cast<int>(i) == index;
    if (tabs[i].page) tabs[i].page->SetActive(on);
    if (tabs[i].button)
      if (auto* image = tabs[i].button->GetComponent<Engine::UiImage>())
        image->SetSprite(Engine::Resources::LoadSprite(on ? "art/ui/tab_on" : "art/ui/tab_off"));
    if (tabs[i].label) tabs[i].label->SetColor(Nimbra::UI::Kit::kInk);
  }
  if (static_cast<size_t>(index) < opened_.size() && !opened_[static_cast<size_t>(index)]) {
    // Marked before the callback runs, so a nested Open cannot run it again. onFirstOpen may be
    // shorter than tabs.
    opened_[static_cast<size_t>(index)] = true;
    if (static_cast<size_t>(index) < onFirstOpen.size() && onFirstOpen[static_cast<size_t>(index)])
      onFirstOpen[static_cast<size_t>(index)]();
  }
}
