#include "engine/render/WorldText.h"

#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

bool WorldText::IsVisibleTo(const Camera& camera) const { return camera.Sees(GetSceneObject()->Layer()); }

RenderSortKey WorldText::SortKey(const Camera*) const { return {0, sortingOrder, 0, 0}; }

void WorldText::Draw(const RenderContext& context) {
  const TextImage image = TextRenderer::Render(text, style);
  if (!image.texture) return;
  const float w = image.width / 100.0f, h = image.height / 100.0f;
  Quad2D quad;
  quad.texture = image.texture.get();
  quad.size = {w, h};
  // Centred on the object; text pictures are stored top row first, so flip y.
  quad.transform = context.worldToTarget * Affine2D::FromMatrix(GetTransform()->LocalToWorldMatrix()) *
                   Affine2D{1, 0, 0, -1, -w / 2, h / 2};
  quad.tint = color;  // text pictures are white: the tint is the text colour
  quad.clip = context.viewport;
  Draw2D::Quad(quad);
}

void WorldText::OnEnable() {
  RenderRegistry::Register(this);
  RenderSystem::Install();
}

void WorldText::OnDisable() { RenderRegistry::Unregister(this); }

}  // namespace Engine
