#pragma once
// DUDraggableTranform: a saved placed object with a selection frame and a picture child: the
// view of a PlacedObjectRecord. Its record adds, before the transform keys, the frame size
// ("boxSize"), the picture's scale ("childLocalScale") and its mirror flag ("childFlipx"); a
// record without one of them leaves that value as the object template set it. Each kind says
// what it is and adds its payload; the record itself is written and read by the pure functions
// of PlacedObjectRecord.
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "model/placed/PlacedObjectRecord.h"
#include "save/DUTransform.h"

class DUDraggableTranform : public DUTransform {
 public:
  static constexpr const char* kBoxSize = PlacedKeys::kBoxSize;
  static constexpr const char* kChildLocalScale = PlacedKeys::kChildLocalScale;
  static constexpr const char* kChildFlipx = PlacedKeys::kChildFlipx;

  /// The picture child.
  Engine::Ref<Engine::SceneObject> child;
  /// The frame renderer on the root.
  Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
  /// The picture renderer on the child.
  Engine::Ref<Engine::SpriteRenderer> childSpriteRenderer;

  /// Writes the record of what the object shows (its kind's keys, then the transform keys).
  void Serialize(Engine::SaveRecord& dict) override;
  /// The transform keys, then picture scale, flip and frame size when present, then the payload.
  void Deserialize(const Engine::SaveRecord& dict) override;

  /// What kind of placed object this is.
  virtual PlacedKind Kind() const { return PlacedKind::Sticker; }
  /// What the object shows now, as its record holds it (parts found first).
  PlacedObjectRecord CaptureRecord();

 protected:
  /// Finds the frame renderer and the child's renderer when they are not set.
  void FindParts();
  /// Adds the kind's payload to a captured record (text boxes, characters).
  virtual void CapturePayload(PlacedPayload&) const {}
  /// Shows a record read from the save file; the keys it lacked keep what is shown.
  virtual void ShowRecord(const PlacedRecordReading& reading);
};
