// The placed-object record on its own: the keys each kind writes and their order (the order
// older saves were written in), a record read back into the same object, and what a record
// that lacks keys or holds the wrong kind of value leaves as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/SaveCodec.h"
#include "model/placed/PlacedObjectRecord.h"

namespace {

// Drives WritePlacedRecord and ReadPlacedRecord with sample objects of the five kinds and checks
// the keys, their order and the values that return. Sample fills every field whatever the kind, so
// the writer alone decides which of them reach the record. KeysOf lists the keys as stored, and
// ReadPlacedRecord lays a record over a base object and reports what it lacked. The kind is not
// among the keys, so the base must carry the right kind before reading.
std::vector<std::string> KeysOf(const Engine::SaveRecord& record) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : record) keys.push_back(key);
  return keys;
}

PlacedObjectRecord Sample(PlacedKind kind, bool withParent) {
  PlacedObjectRecord placed;
  placed.kind = kind;
  if (withParent) placed.transform.parent = "StickerParent";
  placed.transform.localPosition = {1.5f, -2.25f, -0.004f};
  placed.transform.localRotation = {0, 0, 0.38268343f, 0.9238795f};
  placed.transform.localScale = {1.2f, 1.2f, 1.2f};
  placed.picture = {{3.3f, 4.95f}, {0.7f, 0.7f, 0.7f}, true};
  placed.payload = {"SaveSprite/a.png", "Hello", {0.1f, 0.2f, 0.3f, 1}, 3};
  return placed;
}

TEST(PlacedObjectRecord, EachKindWritesItsKeysInTheStoredOrderAndReadsBackBitForBit) {
  const std::vector<std::string> box = {"boxSize", "childLocalScale", "childFlipx"};
  const std::vector<std::string> pose = {"parent", "localPosition", "localRotation", "localScale"};
  // Takes its first list by value, so box and pose stay unchanged and can be reused for the next
  // kind.
  auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    PlacedKind kind;
    std::vector<std::string> keys;
  };
  // Keys of the kind itself come first, then the box, then the pose. The two plain kinds have no
  // box keys.
  const Case cases[] = {
      {PlacedKind::Sticker, join(box, pose)},
      {PlacedKind::TextBox, join(join({"Text", "Color", "Index"}, box), pose)},
      {PlacedKind::Character, join(join({"spritePath"}, box), pose)},
      {PlacedKind::PlainCharacter, join({"spritePath"}, pose)},
      {PlacedKind::PlainText, join({"Text"}, pose)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const PlacedObjectRecord placed = Sample(c.kind, true);
    Engine::SaveRecord record;
    WritePlacedRecord(placed, record);
    EXPECT_EQ(KeysOf(record), c.keys);

    // Read over an object that differs in every value: the record's values come back.
    PlacedObjectRecord other;
    other.kind = c.kind;
    const PlacedRecordReading reading = ReadPlacedRecord(record, other);
    EXPECT_TRUE(reading.missing.empty());
    Engine::SaveRecord again;
    WritePlacedRecord(reading.placed, again);
    // Compares the encoded bytes of both records, so a float that changed slightly on the way or a
    // key in another place fails.
    EXPECT_EQ(Engine::SaveCodec::EncodeRecord(again), Engine::SaveCodec::EncodeRecord(record));
  }
}

TEST(PlacedObjectRecord, AnObjectWithoutAParentWritesNoParentAndReadsAsNone) {
  Engine::SaveRecord record;
  WritePlacedRecord(Sample(PlacedKind::Sticker, false), record);
  EXPECT_FALSE(record.Contains("parent"));
  EXPECT_EQ(KeysOf(record).front(), "boxSize");
  // The base has a parent on purpose: a record without the key must clear it, since absence is how
  // "no parent" is stored.
  PlacedObjectRecord base = Sample(PlacedKind::Sticker, true);
  const PlacedRecordReading reading = ReadPlacedRecord(record, base);
  EXPECT_FALSE(reading.placed.transform.parent.has_value());
  EXPECT_FALSE(reading.Lacks("parent")) << "no parent is not a fault";
}

TEST(PlacedObjectRecord, KeysMissingOrOfAnotherKindKeepTheBaseExceptTextAndPicturePathWhichEmpty) {
  Engine::SaveRecord record;
  record.Set("Color", std::string("red"));               // wrong kind
  record.Set("childLocalScale", Engine::Vector2{2, 2});  // wrong kind
  record.Set("localPosition", Engine::Vector3{4, 5, 6});
  const PlacedObjectRecord base = Sample(PlacedKind::TextBox, true);
  const PlacedRecordReading reading = ReadPlacedRecord(record, base);
  const std::vector<std::string> missing(reading.missing.begin(), reading.missing.end());
  // Wrong kinds and absent keys share one list, in writing order. Of the nine keys a text box has
  // besides the parent, only localPosition was usable, so eight remain.
  EXPECT_EQ(missing, (std::vector<std::string>{"Text", "Color", "Index", "boxSize", "childLocalScale", "childFlipx",
                                               "localRotation", "localScale"}));
  const PlacedObjectRecord& read = reading.placed;
  EXPECT_EQ(read.payload.text, "") << "a text box without text shows none";
  EXPECT_EQ(read.payload.color, base.payload.color);
  EXPECT_EQ(read.payload.index, base.payload.index);
  EXPECT_EQ(read.picture.boxSize, base.picture.boxSize);
  EXPECT_EQ(read.picture.childLocalScale, base.picture.childLocalScale);
  // The sample's flip is true, so this shows the base being kept and not a false filled in.
  EXPECT_TRUE(read.picture.childFlipx);
  EXPECT_EQ(read.transform.localPosition, (Engine::Vector3{4, 5, 6}));
  EXPECT_EQ(read.transform.localScale, base.transform.localScale);
  EXPECT_FALSE(read.transform.parent.has_value());

  // An empty record over a character that has a path: the path is emptied, not inherited from the
  // base, so a picture of another object cannot appear.
  PlacedObjectRecord character = Sample(PlacedKind::Character, true);
  EXPECT_EQ(ReadPlacedRecord(Engine::SaveRecord{}, character).placed.payload.spritePath, "")
      << "a character without a picture path has no picture to load";
}

}  // namespace
