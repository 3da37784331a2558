#pragma once
// NestedFadeGroupText: applies a fade group's opacity to the text on its object.
#include <string>

#include "engine/ui/Text.h"
#include "widgets/NestedFadeGroup.h"

namespace Nimbra::_2D {

class NestedFadeGroupText : public NestedFadeGroupBase {
 public:
  Engine::Ref<Engine::Text> textMesh;

  static NestedFadeGroupBridgeAttribute BridgeAttribute();

  /// The text colour, or opaque black when there is no text.
  Engine::Color Color() const;
  /// Own opacity from value's alpha; the text gets value's RGB with the total opacity.
  void SetColor(Engine::Color value);
  /// The text, or empty.
  std::string Text() const;
  void SetText(std::string value);

  void GetMissingReferences() override;
  void OnComponentAdded() override;
  void OnAlphaChanged(float alphaTotal) override;

 protected:
  void LateUpdate() override;
};

}  // namespace Nimbra::_2D
