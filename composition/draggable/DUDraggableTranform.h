#pragma once
// DUDraggableTranform: a saved placed object with a selection frame and a picture child. Its
// record adds, before the transform keys, the frame size ("boxSize"), the picture's scale
// ("childLocalScale") and its mirror flag ("childFlipx"); a record without one of them leaves
// that value as the object template set it.
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "save/DUTransform.h"

class DUDraggableTranform : public DUTransform {
 public:
  static constexpr const char* kBoxSize = "boxSize";
  static constexpr const char* kChildLocalScale = "childLocalScale";
  static constexpr const char* kChildFlipx = "childFlipx";

  /// The picture child.
  Engine::Ref<Engine::SceneObject> child;
  /// The frame renderer on the root.
  Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
  /// The picture renderer on the child.
  Engine::Ref<Engine::SpriteRenderer> childSpriteRenderer;

  /// Frame size, picture scale and flip, then the transform keys (stores the record).
  void Serialize(Engine::SaveRecord& dict) override;
  /// The transform keys, then picture scale, flip and frame size when present.
  void Deserialize(const Engine::SaveRecord& dict) override;

 protected:
  /// Finds the frame renderer and the child's renderer when they are not set.
  void FindParts();
};
