#pragma once
// MainPanelTabs: the category tabs of the main screen's catalogue panel (characters, stickers,
// text boxes, backgrounds, frames). Pressing a tab shows its page and hides the others, brings
// the panel into view, deselects the selected object and plays the click sound; the tab that
// is on shows the "tab_on" picture.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ShowHideMainBtn;

class MainPanelTabs : public Engine::Behaviour {
 public:
  struct Tab {
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::SceneObject> page;
  };
  std::vector<Tab> tabs;
  /// The tab open when the screen starts.
  int firstTab = 0;
  Engine::Ref<ShowHideMainBtn> showButton;
  /// Called the first time each tab turns on (the characters tab starts the picture clean-up).
  std::vector<std::function<void()>> onFirstOpen;

  /// Opens tab index (sound unless quiet).
  void Open(int index, bool quiet = false);
  int Current() const { return current_; }

 protected:
  void Start() override;

 private:
  int current_ = -1;
  std::vector<bool> opened_;
};
