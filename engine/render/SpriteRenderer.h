#pragma once
// SpriteRenderer: draws a sprite at its object's transform (rotation, scale and mirroring
// included), tinted, optionally flipped, on a sorting layer with an order in layer. In sliced
// mode the sprite is drawn at an adjustable size with its 9-slice border kept unstretched
// (the selection frames of placed objects use this).
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Behaviour, public IRenderable {
 public:
  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite);
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool f) { flipX_ = f; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool f) { flipY_ = f; }

  /// Sorting layer by name; an unknown name logs a warning and uses "Default".
  const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(const std::string& name);
  int SortingLayerID() const { return sortingLayerId_; }
  void SetSortingLayerID(int id);
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  SpriteDrawMode DrawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode);
  /// Drawn size in local units in sliced mode (switching to sliced starts from the sprite's size).
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }

  /// World-space bounds of what is drawn (zero size at the object's position without a sprite).
  Bounds GetBounds() const;
  /// Local-space bounds around the pivot.
  Bounds LocalBounds() const;

  // IRenderable
  bool IsVisibleTo(const Camera& camera) const override;
  RenderSortKey SortKey(const Camera* camera) const override;
  void Draw(const RenderContext& context) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  SpritePtr sprite_;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
  std::string sortingLayerName_ = "Default";
  int sortingLayerId_ = 0;
  int sortingOrder_ = 0;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vector2 size_{1, 1};
};

}  // namespace Engine
