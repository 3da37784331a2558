/*
 * Writes the total opacity into the alpha of the text colour on the same object, leaving RGB to
 * callers. LateUpdate compares the two and reapplies the total if something else changed the
 * alpha.
 */
#include "widgets/NestedFadeGroupText.h"

#include <typeindex>

namespace Nimbra::_2D {

NestedFadeGroupBridgeAttribute NestedFadeGroupText::BridgeAttribute() {
  return {{std::type_index(typeid(Engine::Text))}};
}

void NestedFadeGroupText::GetMissingReferences() {
  if (!textMesh) textMesh = GetComponent<Engine::Text>();
}

void NestedFadeGroupText::OnComponentAdded() {
  // The text's existing alpha becomes its own opacity, so a group that adds this component keeps
  // the authored translucency.
  if (textMesh) alpha = textMesh->GetColor().a;
}

void NestedFadeGroupText::OnAlphaChanged(float alphaTotal) {
  if (!textMesh) return;
  Engine::Color c = textMesh->GetColor();
  c.a = alphaTotal;
  textMesh->SetColor(c);
}

Engine::Color NestedFadeGroupText::Color() const { return textMesh ? textMesh->GetColor() : Engine::Color(0, 0, 0, 1); }

void NestedFadeGroupText::SetColor(Engine::Color value) {
  alpha = value.a;
  // Refreshing first finds the text and brings AlphaTotal up to date for the write below.
  RefreshAlpha();
  if (textMesh) textMesh->SetColor({value.r, value.g, value.b, AlphaTotal()});
}

std::string NestedFadeGroupText::Text() const { return textMesh ? textMesh->GetText() : std::string(); }

void NestedFadeGroupText::SetText(std::string value) {
  GetMissingReferences();
  if (textMesh) textMesh->SetText(std::move(value));
}

void NestedFadeGroupText::LateUpdate() {
  NestedFadeGroupBase::LateUpdate();
  GetMissingReferences();
  if (textMesh && textMesh->GetColor().a != AlphaTotal()) OnAlphaChanged(AlphaTotal());
}

}  // namespace Nimbra::_2D
