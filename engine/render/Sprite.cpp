/*
 * Builds sprites, either over a texture or empty, and computes their bounds around the pivot. Both
 * factories replace a scale that is not positive with 100, so WorldSize does not divide by zero.
 */
#include "engine/render/Sprite.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       Vector4 border, std::string name) {
  if (!texture) return nullptr;
  auto s = std::shared_ptr<Sprite>(new Sprite());
  if (rect.width <= 0 || rect.height <= 0)
    rect = Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  // The texture's name has to be read here, before the next line moves the pointer away.
  s->SetName(name.empty() ? texture->Name() : std::move(name));
  s->texture_ = std::move(texture);
  s->rect_ = rect;
  s->pivot_ = pivot;
  s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  s->border_ = border;
  return s;
}

std::shared_ptr<Sprite> Sprite::CreateEmpty(Vector2 pivot, float pixelsPerUnit, std::string name) {
  auto s = std::shared_ptr<Sprite>(new Sprite());
  s->SetName(std::move(name));
  s->pivot_ = pivot;
  s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  return s;
}

Bounds Sprite::LocalBounds() const {
  const Vector2 size = WorldSize();
  // A 2 x 1 sprite with pivot (0, 0) has its centre at (1, 0.5).
  return Bounds{Vector3((0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y, 0), Vector3(size.x, size.y, 0)};
}

}  // namespace Engine
