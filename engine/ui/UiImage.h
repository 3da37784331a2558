#pragma once
// UiImage (an image of the toolkit; Engine::Image is a picture in memory): shows a sprite (or a plain colour without
// one) over its rectangle: stretched, as a 9-slice that keeps its corners, or partly filled for progress bars and
// timers.
#include "engine/assets/SpriteSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class UiImage : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  /// Horizontal: 0 = from the left, 1 = from the right. Vertical: 0 = from the bottom, 1 = top.
  enum class FillOrigin { Start = 0, End = 1 };

  /// The picture it shows; a hidden image that let go of its picture fetches it again, so
  /// whoever reads the picture of a hidden image still gets it.
  const SpritePtr& GetSprite() const;
  void SetSprite(SpritePtr sprite) {
    wanted_ = {};
    source_ = {};
    released_ = false;
    sprite_ = std::move(sprite);
  }
  /// Shows the picture of source: at once when it is decoded, else from when the worker has
  /// decoded it (the next frame is not drawn before, so the image never shows a picture it no
  /// longer stands for). A later SetSprite or SetSpriteSource wins; a picture that does not
  /// decode shows nothing. While the image is hidden (or not yet enabled: still being built) it
  /// holds no picture of the resources (so the memory budget can free it), and asks for it when
  /// shown.
  void SetSpriteSource(const SpriteSource& source);
  /// True while the picture asked for by SetSpriteSource is being decoded.
  bool IsWaitingForPicture() const { return !wanted_.Empty(); }
  Type GetType() const { return type_; }
  void SetType(Type t) { type_ = t; }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  FillOrigin GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin o) { fillOrigin_ = o; }
  /// Filled part, 0..1 (clamped).
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) { fillClockwise_ = v; }
  /// Keeps the sprite's proportions inside the rectangle (simple and filled images).
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }
  /// Shown at under half its size, the picture is drawn from halved copies of it (every pixel
  /// counted), not by skipping pixels: for list thumbnails of large pictures. Not for 9-slices.
  bool Mipmaps() const { return mipmaps_; }
  void SetMipmaps(bool v) { mipmaps_ = v; }
  /// Larger values make 9-slice borders thinner.
  float PixelsPerUnitMultiplier() const { return ppuMultiplier_; }
  void SetPixelsPerUnitMultiplier(float m) { ppuMultiplier_ = m > 0.01f ? m : 0.01f; }

  /// Sprite size in rectangle units (100 pixels per unit = one unit per pixel).
  Vector2 PreferredSize() const override;
  void SetNativeSize() override;
  /// The local rectangle the filled part covers (the whole rectangle for other types).
  Rect FilledRect() const;

 protected:
  void OnDraw(UiPainter& painter) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Rect DrawRectLocal() const;
  static void OnPicturesArrived();
  void Show(const SpriteSource& source);
  mutable SpritePtr sprite_;
  SpriteSource wanted_;  // asked for, still on the worker
  SpriteSource source_;  // what sprite_ shows, when it is a picture of the resources
  mutable bool released_ = false;
  bool shown_ = false;  // between OnEnable and OnDisable
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  FillOrigin fillOrigin_ = FillOrigin::Start;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  bool mipmaps_ = false;
  float ppuMultiplier_ = 1.0f;
};

/// RawImage: shows a whole texture (or a render texture) with a chosen region.
class RawImage : public Graphic {
 public:
  const TexturePtr& GetTexture() const { return texture_; }
  void SetTexture(TexturePtr t) { texture_ = std::move(t); }
  /// Region of the texture in fractions, bottom-left origin ((0,0,1,1) = all).
  Rect UvRect() const { return uv_; }
  void SetUvRect(Rect r) { uv_ = r; }
  Vector2 PreferredSize() const override;
  void SetNativeSize() override;

 protected:
  void OnDraw(UiPainter& painter) override;

 private:
  TexturePtr texture_;
  Rect uv_{0, 0, 1, 1};
};

}  // namespace Engine
