#pragma once
// DUMainCanvas: the main screen's top button bar — undo, camera (opens the capture view),
// empty (asks, then clears every placed object and the frame), settings — and the active
// toggle. Every button first deselects the selected object and offers an interstitial. The
// undo button is usable only while there is something to undo, the empty button only while
// something is placed (or a frame is chosen).
#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "widgets/panels/DUSelectPanelInterface.h"

class DUMainCanvas : public Engine::Behaviour, public DUSelectPanelInterface {
 public:
  static constexpr const char* kDefaultFrameKey = "biankuang_0";

  Engine::Ref<Engine::Button> revocationBtn, unfoldBtn, emptyBtn, settingBtn;
  /// A toggle with two picture children: child 1 shows while on, child 2 while off.
  Engine::Ref<Engine::Toggle> activeBtn;
  /// Localisation key of the empty-screen question.
  std::string emptyKey = "EmptySceneTips";
  /// Frame picture used when the frame is cleared.
  Engine::SpritePtr defultSprite;
  /// What the settings button opens after the preamble (the settings panel by default).
  std::function<void()> openSettings;

  void CheckRevocationBtnState();
  void RevocationBtnClick();
  void UnfoldBtnClick();
  void EmptyBtnClick();
  /// Clears the screen: frame back to "biankuang_0", every placed object gone with its record,
  /// undo emptied, "SortZ" back to 0. The background stays.
  void DeleteObject();
  void SettingBtnClick();
  void AffirmBtnOnClick() override { DeleteObject(); }
  void CancelBtnOnClick() override {}
  void ActiveBtnChanged(bool on);
  /// Refreshes the empty button from the placed objects ("ToggleEmptyBtn").
  void ToggleEmptyBtn();

  /// The empty button of the loaded main screen usable (alpha 1) or not (alpha 0.5).
  static void SetEmptyButtonUsable(bool usable);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  /// Deselects, and offers an interstitial; with sound, plays the click.
  void Preamble(bool sound);
  static void SetButtonLook(Engine::Button* button, bool usable);
};
