#pragma once
// DUItemToggle: a category tab of the main screen's catalogue panel (characters, stickers, text
// boxes, backgrounds, frames), one of a DUToggleGroup. Turning on shows its page at its start
// position in front of the others, brings the panel into view, plays the click sound and, the
// first time the characters page opens in a run, starts its picture clean-up; turning on or
// off hides the selected object's frame. The tab that is on shows the "tab_on" picture.
#include <string>

#include "creator/toggles/DUToggle.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"

class ShowHideMainBtn;

class DUItemToggle : public DUToggle {
 public:
  /// The category's page.
  Engine::Ref<Engine::SceneObject> target;
  /// Told to the colour panels while the tab is on (left empty: the main screen colours nothing).
  std::string selectType;
  /// Where the page stands when its tab opens (read at creation).
  Engine::Vector2 targetStartPosition;
  /// The panel's show/hide arrow.
  Engine::Ref<ShowHideMainBtn> showButton;

  void ToggleChangeState(bool on) override;
  /// The open tab pressed again: brings the panel back into view when it was slid away.
  void ToggleNoChange() override;

 protected:
  void Awake() override;
  /// Hides the page of a tab that is off; the tab on at creation opens quietly.
  void Start() override;

 private:
  /// What turning on does beyond showing the page (quiet: no click sound).
  void Opened(bool quiet);
  bool started_ = false;
};
