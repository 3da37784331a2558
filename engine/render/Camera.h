#pragma once
// Camera: an orthographic view of the world. It looks along +z from its position (objects with
// a smaller z are nearer and draw later within the same order) and shows a box of
// 2 * orthographicSize world units in height, as wide as its aspect. It draws into the screen
// or into a target render texture, inside its viewport rectangle, once per frame in the order
// of depth (lower first), or once on request with Render().
//
// Screen coordinates follow the game's convention: pixels with the origin at the BOTTOM-left
// of the screen (or of the target texture), y up. ScreenToSdl/SdlToScreen convert to and
// from SDL's window coordinates (top-left origin, y down).
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Behaviour {
 public:
  /// The first enabled camera tagged "MainCamera" (null when there is none).
  static Camera* main();
  /// Every enabled camera, in draw order (depth, then enable order).
  static std::vector<Camera*> AllCameras();

  bool Orthographic() const { return true; }
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
  /// Field of view stands in for perspective cameras; stored but not used by drawing.
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  /// Width / height of the viewport in pixels (or the value set with SetAspect).
  float Aspect() const;
  void SetAspect(float aspect) { aspectOverride_ = aspect; }
  void ResetAspect() { aspectOverride_ = 0; }
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(Color c) { background_ = c; }
  CameraClearFlags ClearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
  /// Bit n set = objects on layer n are drawn. All layers by default.
  int CullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ & (1 << layer)) != 0; }

  /// Viewport as fractions of the target (0..1), origin bottom-left.
  Rect ViewportRect() const { return rect_; }
  void SetViewportRect(Rect r) { rect_ = r; }
  /// Viewport in pixels of the target, origin bottom-left.
  Rect PixelRect() const;
  void SetPixelRect(Rect pixels);
  int PixelWidth() const { return static_cast<int>(PixelRect().width); }
  int PixelHeight() const { return static_cast<int>(PixelRect().height); }

  /// Render texture drawn into instead of the screen (null = screen).
  const RenderTexturePtr& TargetTexture() const { return target_; }
  void SetTargetTexture(RenderTexturePtr target) { target_ = std::move(target); }
  /// Pixel size of what this camera draws into (target texture or display).
  Vector2Int TargetSize() const;

  // Conversions. World z is kept from the input's z (distance along the view), screen z is
  // the distance from the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  /// World (x, y) to pixels of the target with a top-left origin (what drawing uses).
  Affine2D WorldToTargetPixels() const;
  /// The world rectangle the viewport shows.
  Rect WorldRect() const;

  /// Draws this camera's view into its target now, outside the usual frame order (e.g. to
  /// snapshot into a render texture). No-op without a display.
  void Render();

  /// SDL window coordinates (top-left origin) to screen coordinates (bottom-left) and back,
  /// for a screen of the display's height.
  static Vector2 SdlToScreen(Vector2 sdl);
  static Vector2 ScreenToSdl(Vector2 screen);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = 5.0f;
  float fieldOfView_ = 60.0f;
  float aspectOverride_ = 0;
  float depth_ = 0;
  Color background_{0.19f, 0.30f, 0.47f, 1.0f};
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  int cullingMask_ = ~0;
  Rect rect_{0, 0, 1, 1};
  RenderTexturePtr target_;
  long long enableSequence_ = 0;
};

}  // namespace Engine
