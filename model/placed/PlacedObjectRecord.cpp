#include "model/placed/PlacedObjectRecord.h"

#include <type_traits>

namespace {

bool IsText(PlacedKind kind) { return kind == PlacedKind::TextBox || kind == PlacedKind::PlainText; }
bool HasSpritePath(PlacedKind kind) { return kind == PlacedKind::Character || kind == PlacedKind::PlainCharacter; }

}  // namespace

void WritePlacedRecord(const PlacedObjectRecord& placed, Engine::SaveRecord& record) {
  const PlacedKind kind = placed.kind;
  if (IsText(kind)) record.Set(PlacedKeys::kText, placed.payload.text);
  if (kind == PlacedKind::TextBox) {
    record.Set(PlacedKeys::kColor, placed.payload.color);
    record.Set(PlacedKeys::kIndex, placed.payload.index);
  }
  if (HasSpritePath(kind)) record.Set(PlacedKeys::kSpritePath, placed.payload.spritePath);
  if (HasFrame(kind)) {
    record.Set(PlacedKeys::kBoxSize, placed.picture.boxSize);
    record.Set(PlacedKeys::kChildLocalScale, placed.picture.childLocalScale);
    record.Set(PlacedKeys::kChildFlipx, placed.picture.childFlipx);
  }
  WriteStoredTransform(placed.transform, record);
}

bool PlacedRecordReading::Lacks(std::string_view key) const { return ListsKey(missing, key); }

PlacedRecordReading ReadPlacedRecord(const Engine::SaveRecord& record, PlacedObjectRecord base) {
  PlacedRecordReading out{std::move(base), {}};
  PlacedObjectRecord& placed = out.placed;
  const PlacedKind kind = placed.kind;
  auto read = [&](const char* key, auto& into) {
    if (auto value = record.Get<std::remove_reference_t<decltype(into)>>(key))
      into = *value;
    else
      out.missing.push_back(key);
  };
  if (IsText(kind)) {
    read(PlacedKeys::kText, placed.payload.text);
    if (out.Lacks(PlacedKeys::kText)) placed.payload.text.clear();
  }
  if (kind == PlacedKind::TextBox) {
    read(PlacedKeys::kColor, placed.payload.color);
    read(PlacedKeys::kIndex, placed.payload.index);
  }
  if (HasSpritePath(kind)) {
    read(PlacedKeys::kSpritePath, placed.payload.spritePath);
    if (out.Lacks(PlacedKeys::kSpritePath)) placed.payload.spritePath.clear();
  }
  if (HasFrame(kind)) {
    read(PlacedKeys::kBoxSize, placed.picture.boxSize);
    read(PlacedKeys::kChildLocalScale, placed.picture.childLocalScale);
    read(PlacedKeys::kChildFlipx, placed.picture.childFlipx);
  }
  for (const char* key : ReadStoredTransform(record, placed.transform)) out.missing.push_back(key);
  return out;
}
