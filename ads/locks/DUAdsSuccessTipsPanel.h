#pragma once
// DUAdsSuccessTipsPanel: the panel that presents what a rewarded video unlocked. It opens with
// the celebration, and after time1 seconds shows the title, the item's picture (smaller for
// backgrounds and frames) and its two buttons: the use button runs ac (the unlocked view
// selects its item), the close button only closes. Each editing screen has one (AdsPanels).
#include <functional>
#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

class DUAdsSuccessTipsPanel : public Engine::Behaviour {
 public:
  /// The celebration's animation.
  static constexpr const char* kCelebrationAnimation = "out";
  /// Longest side of the item's picture on the panel (design units), before its scale.
  static constexpr float kPictureSize = 400.0f;

  /// Use button: applies the unlocked item.
  Engine::Ref<Engine::Button> button;
  /// Close button.
  Engine::Ref<Engine::Button> deletBtu;
  Engine::Ref<Engine::SkeletonView> celebration;
  /// Shows the unlocked item.
  Engine::Ref<Engine::UiImage> image;
  /// The view that opened the panel.
  Engine::Ref<Engine::SceneObject> call;
  /// Seconds before the contents appear.
  float time1 = 1;
  Engine::SpritePtr _sprite;
  Engine::Color _color = Engine::Color::white();
  Engine::Ref<Engine::UiImage> titleImage;
  /// The line under the picture saying what happened (hidden and shown with the title).
  Engine::Ref<Engine::Text> tips;
  /// What the use button does.
  std::function<void()> ac;

  /// Opens with the celebration; the contents follow after time1.
  void OpenAdsSuccessTipsPanel(const Engine::SpritePtr& sprite, Engine::Color color);
  /// Use button: runs ac once, then hides everything.
  virtual void OnClick();
  /// Close button: hides everything; ac does not run.
  virtual void OnDeletClick();

  /// The picture's scale on the panel: 0.8 for backgrounds and frames, else 1.
  static float PictureScale(const Engine::SpritePtr& sprite);

 protected:
  void Start() override;
  /// Shows or hides the title, the tips line, the picture and both buttons.
  void ShowContents(bool show);
  /// Ends the timer of an opening still waiting to show its contents.
  void CancelOpening() { ++opening_; }

 private:
  void WireButtons();
  void ShowItem();
  bool wired_ = false;
  int opening_ = 0;  // generation of the current opening, so a stale timer does nothing
};
