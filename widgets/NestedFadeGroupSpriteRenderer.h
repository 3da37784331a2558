#pragma once
// NestedFadeGroupSpriteRenderer: applies a fade group's opacity to the sprite renderer on its
// object (the renderer colour's alpha is the total opacity; its RGB is the sprite's tint).
#include "engine/render/SpriteRenderer.h"
#include "widgets/NestedFadeGroup.h"

namespace Nimbra::_2D {

class NestedFadeGroupSpriteRenderer : public NestedFadeGroupBase {
 public:
  Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

  static NestedFadeGroupBridgeAttribute BridgeAttribute();

  /// The renderer's colour (white without a renderer).
  Engine::Color Color() const;
  /// Own opacity from value's alpha; the renderer gets value's RGB with the total opacity.
  void SetColor(Engine::Color value);
  /// The renderer's RGB with alpha 1.
  Engine::Color BaseColor() const;
  /// Sets the RGB, keeping the total opacity.
  void SetBaseColor(Engine::Color value);
  const Engine::SpritePtr* Sprite() const;
  void SetSprite(Engine::SpritePtr sprite);

  void GetMissingReferences() override;
  void OnComponentAdded() override;
  void OnAlphaChanged(float alphaTotal) override;

 protected:
  void LateUpdate() override;
};

}  // namespace Nimbra::_2D
