#pragma once
// Sprite: a rectangle of a texture with a pivot, a pixels-per-unit scale (100 by default) and
// an optional 9-slice border. World size = pixel size / pixelsPerUnit.
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace Engine {

class Sprite : public Object {
 public:
  /// A sprite of texture's rect (pixels, top-left origin; empty = whole texture). pivot is a
  /// fraction of the rectangle from its bottom-left corner; border is (left, bottom, right,
  /// top) in pixels. Null for a null texture.
  static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f, Vector4 border = {}, std::string name = {});

  /// A sprite with no visible pixel and no texture (an empty look): it has a pivot and a
  /// pixels-per-unit scale but no size, and nothing is drawn for it.
  static std::shared_ptr<Sprite> CreateEmpty(Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                             std::string name = {});

  const TexturePtr& GetTexture() const { return texture_; }
  /// False for an empty sprite: drawing it would change no pixel.
  bool HasVisiblePixels() const { return texture_ && rect_.width > 0 && rect_.height > 0; }
  /// Region of the texture in pixels, top-left origin.
  Rect GetRect() const { return rect_; }
  /// Pivot as a fraction of the rectangle, (0, 0) = bottom-left.
  Vector2 Pivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  /// 9-slice border in pixels: x = left, y = bottom, z = right, w = top.
  Vector4 Border() const { return border_; }
  bool HasBorder() const { return border_.x > 0 || border_.y > 0 || border_.z > 0 || border_.w > 0; }
  /// Size in world units.
  Vector2 WorldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  /// Local bounds in world units around the pivot (z size 0).
  Bounds LocalBounds() const;

 private:
  Sprite() = default;
  TexturePtr texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.0f;
  Vector4 border_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace Engine
