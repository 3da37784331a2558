#pragma once
// PlacedObjectRecord: what an object placed on the main screen is, as plain data: its kind,
// where it sits and how it is turned (the stored transform: parent, position with its depth Z,
// rotation, root scale), its picture (frame size, picture scale, mirror flag) and its payload
// (a character's snapshot path, a text box's text, colour and palette entry). The record in the
// save file is written from it by one pure function and read back into it by another; the
// object views on the screen fill one from what they show and show what one holds.
//
// Stored order (older saves were written in exactly this order and must read back the same):
//   text boxes        "Text", "Color", "Index"
//   characters        "spritePath"
//   every box kind    "boxSize", "childLocalScale", "childFlipx"
//   plain picture     "spritePath";  plain text: "Text"
//   every kind        "parent" (when it has one), "localPosition", "localRotation", "localScale"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/storage/SaveRecord.h"
#include "model/transform/StoredTransform.h"

enum class PlacedKind {
  Sticker,         ///< a picture in a selection frame
  TextBox,         ///< a framed text with a colour from a palette
  Character,       ///< a framed snapshot of a saved character
  PlainCharacter,  ///< a snapshot without a frame (pinched to scale)
  PlainText,       ///< a text without a frame
};

/// True for the kinds shown in a selection frame with corner buttons.
constexpr bool HasFrame(PlacedKind kind) {
  return kind == PlacedKind::Sticker || kind == PlacedKind::TextBox || kind == PlacedKind::Character;
}

namespace PlacedKeys {
inline constexpr const char* kText = "Text";
inline constexpr const char* kColor = "Color";
inline constexpr const char* kIndex = "Index";
inline constexpr const char* kSpritePath = "spritePath";
inline constexpr const char* kBoxSize = "boxSize";
inline constexpr const char* kChildLocalScale = "childLocalScale";
inline constexpr const char* kChildFlipx = "childFlipx";
}  // namespace PlacedKeys

/// The framed picture of a box kind.
struct PlacedPicture {
  /// Size of the selection frame, world units.
  Engine::Vector2 boxSize;
  /// Local scale of the picture child (the scale handle sets it).
  Engine::Vector3 childLocalScale = Engine::Vector3::one();
  /// The picture is mirrored left to right.
  bool childFlipx = false;
};

/// What a kind carries besides its pose and picture.
struct PlacedPayload {
  /// Characters: the snapshot picture as the record names it.
  std::string spritePath;
  /// Text kinds: the text.
  std::string text;
  /// Text boxes: the text colour and the chosen palette entry.
  Engine::Color color = Engine::Color::black();
  std::int32_t index = 0;
};

struct PlacedObjectRecord {
  PlacedKind kind = PlacedKind::Sticker;
  StoredTransform transform;
  PlacedPicture picture;
  PlacedPayload payload;
};

/// Writes every key of the record in the stored order of its kind.
void WritePlacedRecord(const PlacedObjectRecord& placed, Engine::SaveRecord& record);

/// The result of reading a record: the object, with the values of base wherever the record
/// lacks a key or holds one of another kind (those keys listed in missing, in stored order).
/// Text and the snapshot path are the exceptions: a record without them reads them as empty.
struct PlacedRecordReading {
  PlacedObjectRecord placed;
  std::vector<const char*> missing;
  /// True when key was missing (or of another kind) in the record read.
  bool Lacks(std::string_view key) const;
};
/// Reads the keys of base.kind from record over base (the kind is not stored: the object's
/// template gives it).
PlacedRecordReading ReadPlacedRecord(const Engine::SaveRecord& record, PlacedObjectRecord base);
