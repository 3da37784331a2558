#pragma once
// Pieces of the creator screen, built in code: the numbers of its layout and the builders of
// its panels. CreatorSceneBuilder.cpp puts them together.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

class PlayerCreatorScene;
class DUHairItem;

namespace Tinselle::CreatorScreen {

// ---- layout (design units of the 1080 x 1920 canvas, from its bottom edge) ----
/// The top of the item panel and the bottom of the tab row while the panel is out.
inline constexpr float kPanelTop = 427;
inline constexpr float kPanelHeight = 460;
inline constexpr float kTabRowHeight = 150;
inline constexpr float kButtonRowY = 722;
/// The world camera: its size and where it looks while the panel is out; the face view.
inline constexpr float kCameraSize = 6.2f;
inline constexpr float kCameraY = -5.75f;
inline constexpr float kFaceCameraSize = 4.3f;
inline constexpr float kFaceCameraY = -3.9f;
/// Cells of the hair colour grid (the most colours a style has).
inline constexpr int kHairColorCells = 8;

/// The eyebrow picker panel (DUColorPanel); hidden.
Engine::SceneObject* BuildColorPicker(Engine::Transform* canvas);
/// The row of eyebrow swatches with its picker button, at the top of the item panel.
Engine::SceneObject* BuildEyebrowSwatches(Engine::RectTransform* view, Engine::SceneObject* picker);
/// The hair colour grid (HairColorPanel) with its style header; hidden. The header hair item
/// is returned through header.
Engine::SceneObject* BuildHairColorPanel(Engine::Transform* canvas, DUHairItem** header);
/// The save-or-discard question (DUSelectPanel); hidden.
Engine::SceneObject* BuildQuestionPanel(Engine::Transform* canvas);
/// A notice with one OK button (DUTipsPanel), e.g. that the character could not be saved; hidden.
Engine::SceneObject* BuildNoticePanel(Engine::Transform* canvas);

}  // namespace Tinselle::CreatorScreen

namespace Tinselle::CreatorScreen {

/// Keeps a panel that is hidden by scaling it to zero (the hair strip) from catching taps or
/// leaving marks: while its scale is zero its group fader makes it clear and lets taps through.
class FlatPanelLetsTapsThrough : public Engine::Behaviour {
 protected:
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace Tinselle::CreatorScreen
