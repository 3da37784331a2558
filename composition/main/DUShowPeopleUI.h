#pragma once
// DUShowPeopleUI: the capture view opened by the camera button. The screen's buttons are away
// and placed objects take no touches; the picture button saves the composition to the gallery
// (a flash, then the saved thumbnail pops), share hands it to the share sheet with the game's
// logo on it, back returns to editing.
#include "engine/anim/Animation.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "widgets/panels/DUBasePanel.h"

class DUShowPeopleUI : public DUBasePanel {
 public:
  /// Captures are taken at the design size.
  static constexpr int kCaptureWidth = 1080;
  static constexpr int kCaptureHeight = 1920;

  Engine::Ref<Engine::Button> backBtn, pictureBtn, shareBtn;
  Engine::Ref<Engine::Animation> flash;
  /// Plays "SavePicture" after a successful save (its image shows the saved picture).
  Engine::Ref<Engine::SceneObject> savePictureImage;
  /// Shown on shared pictures.
  Engine::Ref<Engine::SceneObject> logo;

  void BackOnClick();
  void PictureOnClick();
  void ShareOnClick();
  /// The composition rendered by the screen's capture camera (null without one).
  Engine::TexturePtr Capture();

 protected:
  void Start() override;
  void OnDisable() override;
};
