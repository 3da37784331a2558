/*
 * Converts between what a framed object shows and its save record. Both directions start from
 * CaptureRecord: saving writes it out, and loading uses it as the fallback for the keys a record
 * lacks. Kinds hook in through CapturePayload and ShowRecord.
 */
#include "composition/draggable/DUDraggableTranform.h"

void DUDraggableTranform::FindParts() {
  if (!spriteRenderer) spriteRenderer = GetComponent<Engine::SpriteRenderer>();
  // The first child is taken as the picture, so child order matters when the reference is not set.
  // It must be found before its renderer is looked up.
  if (!child && GetTransform()->ChildCount() > 0) child = GetTransform()->GetChild(0)->GetSceneObject();
  if (!childSpriteRenderer && child) childSpriteRenderer = child->GetComponent<Engine::SpriteRenderer>();
}

PlacedObjectRecord DUDraggableTranform::CaptureRecord() {
  FindParts();
  PlacedObjectRecord placed;
  placed.kind = Kind();
  placed.transform = CaptureTransform();
  // Missing parts are recorded as neutral values: zero size, scale one, not mirrored.
  placed.picture.boxSize = spriteRenderer ? spriteRenderer->Size() : Engine::Vector2{};
  placed.picture.childLocalScale = child ? child->GetTransform()->LocalScale() : Engine::Vector3::one();
  placed.picture.childFlipx = childSpriteRenderer ? childSpriteRenderer->FlipX() : false;
  CapturePayload(placed.payload);
  return placed;
}

void DUDraggableTranform::Serialize(Engine::SaveRecord& dict) { WritePlacedRecord(CaptureRecord(), dict); }

void DUDraggableTranform::Deserialize(const Engine::SaveRecord& dict) {
  ShowRecord(ReadPlacedRecord(dict, CaptureRecord()));
}

void DUDraggableTranform::ShowRecord(const PlacedRecordReading& reading) {
  ShowTransform(reading.placed.transform, [&reading](const char* key) { return reading.Lacks(key); });
  FindParts();
  const PlacedPicture& picture = reading.placed.picture;
  // Each key is checked by itself, so a record with only the flip changes the flip and nothing
  // else here.
  if (!reading.Lacks(kChildLocalScale) && child) child->GetTransform()->SetLocalScale(picture.childLocalScale);
  if (!reading.Lacks(kChildFlipx) && childSpriteRenderer) childSpriteRenderer->SetFlipX(picture.childFlipx);
  if (!reading.Lacks(kBoxSize) && spriteRenderer) spriteRenderer->SetSize(picture.boxSize);
}
