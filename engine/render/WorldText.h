#pragma once
// WorldText: a line or block of text placed in the world like a sprite (100 pixels per unit),
// drawn through the shared quad path and sorted with the sprites. Used for captions of
// world-space scenes; on-screen interface text belongs to the UI toolkit's Text.
#include <string>

#include "engine/render/Renderable.h"
#include "engine/render/Text.h"
#include "engine/scene/Component.h"

namespace Engine {

class WorldText final : public Behaviour, public IRenderable {
 public:
  std::string text;
  TextStyle style;
  Color color = Color::white();
  int sortingOrder = 10;  ///< order in the "Default" sorting layer

  bool IsVisibleTo(const Camera& camera) const override;
  RenderSortKey SortKey(const Camera* camera) const override;
  void Draw(const RenderContext& context) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
