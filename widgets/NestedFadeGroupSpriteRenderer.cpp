/*
 * Writes the total opacity into the alpha of a sprite renderer's colour and leaves its RGB as the
 * tint. The renderer is looked up lazily on the same object. Colour setters route alpha through
 * the fade calculation, so callers pass their own opacity and not the faded one.
 */
#include "widgets/NestedFadeGroupSpriteRenderer.h"

#include <typeindex>

namespace Nimbra::_2D {

NestedFadeGroupBridgeAttribute NestedFadeGroupSpriteRenderer::BridgeAttribute() {
  return {{std::type_index(typeid(Engine::SpriteRenderer))}};
}

void NestedFadeGroupSpriteRenderer::GetMissingReferences() {
  if (!spriteRenderer) spriteRenderer = GetComponent<Engine::SpriteRenderer>();
}

void NestedFadeGroupSpriteRenderer::OnComponentAdded() {
  // Keeps a sprite that was already translucent from jumping to full opacity when a group adds
  // this component.
  if (spriteRenderer) alpha = spriteRenderer->GetColor().a;
}

void NestedFadeGroupSpriteRenderer::OnAlphaChanged(float alphaTotal) {
  if (!spriteRenderer) return;
  Engine::Color c = spriteRenderer->GetColor();
  c.a = alphaTotal;
  spriteRenderer->SetColor(c);
}

Engine::Color NestedFadeGroupSpriteRenderer::Color() const {
  return spriteRenderer ? spriteRenderer->GetColor() : Engine::Color::white();
}

void NestedFadeGroupSpriteRenderer::SetColor(Engine::Color value) {
  alpha = value.a;
  // Comes before the colour write because it finds the renderer and updates AlphaTotal: alpha 0.5
  // under a group at 0.5 is written as 0.25.
  RefreshAlpha();
  if (spriteRenderer) spriteRenderer->SetColor({value.r, value.g, value.b, AlphaTotal()});
}

Engine::Color NestedFadeGroupSpriteRenderer::BaseColor() const {
  const Engine::Color c = Color();
  return {c.r, c.g, c.b, 1.0f};
}

void NestedFadeGroupSpriteRenderer::SetBaseColor(Engine::Color value) {
  GetMissingReferences();
  if (spriteRenderer) spriteRenderer->SetColor({value.r, value.g, value.b, AlphaTotal()});
}

const Engine::SpritePtr* NestedFadeGroupSpriteRenderer::Sprite() const {
  return spriteRenderer ? &spriteRenderer->GetSprite() : nullptr;
}

void NestedFadeGroupSpriteRenderer::SetSprite(Engine::SpritePtr sprite) {
  GetMissingReferences();
  if (spriteRenderer) spriteRenderer->SetSprite(std::move(sprite));
}

void NestedFadeGroupSpriteRenderer::LateUpdate() {
  NestedFadeGroupBase::LateUpdate();
  GetMissingReferences();
  // Restores the faded alpha when other code has written the renderer's colour directly; the RGB
  // it wrote is kept.
  if (spriteRenderer && spriteRenderer->GetColor().a != AlphaTotal()) OnAlphaChanged(AlphaTotal());
}

}  // namespace Nimbra::_2D
