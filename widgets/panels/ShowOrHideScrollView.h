#pragma once
// ShowOrHideScrollView: the creator's item panel sliding into view and out of it, with the
// show button and the character moving along, and the camera moving to the face and back for
// the face categories.
#include "widgets/panels/PanelSlide.h"
#include "widgets/toggles/IDUToggle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

class ShowOrHideScrollView : public Engine::Behaviour {
 public:
  static constexpr float kPanelShownY = 427.0f;
  static constexpr float kPanelHiddenY = -154.0f;
  static constexpr float kShowBtnShownY = 722.0f;
  static constexpr float kShowBtnHiddenY = 151.0f;
  static constexpr float kPointShownY = -9.0f;
  static constexpr float kPointHiddenY = -11.5f;
  /// Clips of the main camera's animation: to the face, and back.
  static constexpr const char* kFaceClip = "Camera1";
  static constexpr const char* kBodyClip = "Camera2";
  /// Index of the show button's child that carries its ShowHideBtn.
  static constexpr int kShowHideBtnChild = 4;

  /// The panel is in view (the scene starts with it out).
  bool isShow = true;
  Engine::Ref<Engine::RectTransform> view;
  Engine::Ref<Engine::RectTransform> toggle;
  Engine::Ref<Engine::RectTransform> HairChild;
  /// The open category shows face items.
  bool isFaces = false;
  /// The camera is at the face.
  bool facesShow = false;
  /// The creator's show button; its fifth child carries the ShowHideBtn.
  Engine::Ref<Engine::RectTransform> showBtn;
  /// The creator's character point, nudged up and down with the panel.
  Engine::Ref<Engine::Transform> playerPoint;
  /// The eyebrow category tab and its colour button, shown again with the panel while the tab is on.
  Engine::Ref<IDUToggle> eyebrow;
  Engine::Ref<Engine::SceneObject> eyebrowColorTarget;

  /// Slides everything into view (only while hidden) and goes to the face when isFaces.
  void Show();
  /// Slides everything out of view (only while shown) and leaves the face.
  void Hide();
  /// Camera to the face (only while shown and not there yet).
  void ShowFaces();
  /// Camera back from the face (only while there).
  void HideFaces();

 private:
  static void PlayCameraClip(const char* clip);

  PanelSlide slide_;
};
