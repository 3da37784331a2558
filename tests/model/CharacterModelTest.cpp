// The character model on its own: the slot table's promises, and the record written from a look
// and read back, with no scene, no sprites and no save file.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/character/CharacterLook.h"
#include "model/character/CharacterSlots.h"
#include "model/character/ItemColors.h"

namespace {

using Engine::Color;

// Pins down three parts of the character model: the slot table with its lookups, the keys and
// order of a character record, and the colours given to single pieces. Looks start from
// DefaultCharacterLook, are changed in memory, pass through WriteCharacterRecord into a SaveRecord
// and come back through ReadCharacterRecord, which takes a base look for what the record lacks.
// Dressed and SameLook serve the record tests. The expected key list and label numbers depend on
// the order of keys and slots, so adding or moving a slot means changing them too.
TEST(CharacterSlots, EachRowIsFoundByEveryNameItCarriesAndNoNameIsUsedTwice) {
  std::set<std::string> keys, setters, catalogues, parts;
  std::set<PlayerEvent> events;
  for (std::size_t i = 0; i < kCharacterSlotCount; ++i) {
    const CharacterSlotInfo& row = kCharacterSlots[i];
    EXPECT_EQ(SlotIndex(row.slot), i) << row.labelKey << " is out of enum order";
    // Compares addresses, so SlotInfo has to hand out the table's own row and not an equal copy.
    EXPECT_EQ(&SlotInfo(row.slot), &row);
    EXPECT_EQ(SlotOfEvent(row.event), row.slot) << row.labelKey;
    EXPECT_EQ(SlotOfSetter(row.setterName), row.slot) << row.labelKey;
    EXPECT_TRUE(keys.insert(row.labelKey).second) << row.labelKey;
    EXPECT_TRUE(setters.insert(row.setterName).second) << row.setterName;
    EXPECT_TRUE(events.insert(row.event).second) << row.labelKey;
    // The first catalogue name is required; the later places in the array may be null and are
    // skipped below.
    ASSERT_NE(row.catalogues[0], nullptr) << row.labelKey;
    // The set spans all rows, so a catalogue name shared by two slots fails here, as
    // SlotOfCatalogue could then give only one of them.
    for (const char* name : row.catalogues)
      if (name) {
        EXPECT_TRUE(catalogues.insert(name).second) << name;
        EXPECT_EQ(SlotOfCatalogue(name), row.slot) << name;
      }
    ASSERT_NE(row.part.name, nullptr) << row.labelKey;
    EXPECT_TRUE(parts.insert(row.part.category).second) << row.part.category;
    // Comparing two booleans checks both directions: a row with either of these reaches must have
    // a second part, and a row with another reach must not.
    EXPECT_EQ(row.secondPart.name != nullptr, row.reach == SlotReach::EveryPart || row.reach == SlotReach::HairColour)
        << row.labelKey;
  }
  // The events that are not slots.
  for (PlayerEvent e : {PlayerEvent::SetTattoo, PlayerEvent::SetShoeSort, PlayerEvent::SetUpClothesSort})
    EXPECT_FALSE(SlotOfEvent(e));
  EXPECT_FALSE(SlotOfSetter("SetBodyAndHandColor")) << "the body's undo name is not a plain setter";
  EXPECT_FALSE(SlotOfCatalogue("StickerItems"));
}

/// A look with every value different from a new character's.
CharacterLook Dressed() {
  CharacterLook look = DefaultCharacterLook();
  int n = 3;
  // Labels count up from 3 in slot order, so the slot at index 5 gets "clothes8"; the record test
  // expects that label for the up clothes.
  for (CharacterSlotState& slot : look.slots) slot.label = "clothes" + std::to_string(n++);
  look.hairIndex = 4;
  look.handColor = {0.5f, 0.4f, 0.3f, 1};
  look.eyebrowColor = {0.1f, 0.2f, 0.9f, 1};
  // The two draw orders are the defaults swapped (a new character has shoes 66 and vest 64), so a
  // reader that mixed up the keys or kept the base would be noticed.
  look.shoeSort = 64;
  look.vestSort = 66;
  look.spritePath = "/data/SaveSprite/a.png";
  return look;
}

// Compares labels slot by slot and the rest with exact equality, floats included. Piece colours
// are not compared; the ItemColors tests check those.
bool SameLook(const CharacterLook& a, const CharacterLook& b) {
  for (std::size_t i = 0; i < kCharacterSlotCount; ++i)
    if (a.slots[i].label != b.slots[i].label) return false;
  return a.hairIndex == b.hairIndex && a.handColor == b.handColor && a.eyebrowColor == b.eyebrowColor &&
         a.shoeSort == b.shoeSort && a.vestSort == b.vestSort && a.spritePath == b.spritePath;
}

TEST(CharacterRecord, IsWrittenInTheStoredKeyOrderAndReadsBackToTheSameLook) {
  Engine::SaveRecord record;
  WriteCharacterRecord(Dressed(), record);
  // The order matters as much as the names: iterating a SaveRecord gives its keys in stored order,
  // and the vectors are compared element by element. Hair writes two keys, its label and
  // hairIndex.
  const std::vector<std::string> expected{
      "handColor",         "eyebrowColor",         "hairLabel",  "hairIndex",      "headgearLabel",
      "earringsLabel",     "faceAccessoriesLabel", "bagsLabel",  "upClothesLabel", "necklaceLabel",
      "vestLabel",         "downClothesLabel",     "shoeLabel",  "sockLabel",      "bodyLabel",
      "backOrnamentLabel", "eyebrowLabel",         "mouthLabel", "eyeLabel",       "blushLabel",
      "glassesLabel",      "legAccessoriesLabel",  "vestSort",   "shoeSort",       "spritePath"};
  std::vector<std::string> keys;
  for (const auto& [key, value] : record) keys.push_back(key);
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(record.Get<std::int32_t>("vestSort"), 66);
  EXPECT_EQ(record.Get<std::string>("upClothesLabel"), "clothes8");

  // The base is a default look, which differs from Dressed in its values, so a key that was not
  // read would show up as a default in the comparison.
  const CharacterRecordReading reading = ReadCharacterRecord(record, DefaultCharacterLook());
  EXPECT_TRUE(reading.missing.empty());
  EXPECT_TRUE(reading.badOrders.empty());
  EXPECT_TRUE(SameLook(reading.look, Dressed()));
}

TEST(CharacterRecord, WhatARecordLacksOrHoldsWronglyKeepsTheBaseValueAndIsReported) {
  Engine::SaveRecord record;
  WriteCharacterRecord(Dressed(), record);
  record.Remove("mouthLabel");
  record.Remove("hairIndex");       // hair needs both its label and its colour
  // A value of the wrong kind counts as missing, the same as a removed key.
  record.Set("handColor", "pink");  // another kind
  record.Set("vestSort", "65");     // text holding a number is accepted
  record.Set("shoeSort", "high");

  const CharacterLook base = DefaultCharacterLook();
  const CharacterRecordReading reading = ReadCharacterRecord(record, base);
  // Missing keys come in the order the record is written, not the order they were spoiled:
  // mouthLabel was removed first but is listed last. For hair only the absent hairIndex is named,
  // though the label is dropped with it.
  EXPECT_EQ(std::vector<std::string>(reading.missing.begin(), reading.missing.end()),
            (std::vector<std::string>{"handColor", "hairIndex", "mouthLabel"}));
  // An order that does not parse is reported apart from the missing keys, together with the text
  // found, so shoeSort is not in the list above.
  ASSERT_EQ(reading.badOrders.size(), 1u);
  EXPECT_STREQ(reading.badOrders[0].first, "shoeSort");
  EXPECT_EQ(reading.badOrders[0].second, "high");
  const CharacterLook& look = reading.look;
  EXPECT_EQ(look.handColor, base.handColor);
  EXPECT_EQ(look.Label(CharacterSlot::Mouth), base.Label(CharacterSlot::Mouth));
  EXPECT_EQ(look.Label(CharacterSlot::Hair), base.Label(CharacterSlot::Hair)) << "the label alone is not applied";
  EXPECT_EQ(look.hairIndex, base.hairIndex);
  EXPECT_EQ(look.shoeSort, base.shoeSort);
  // The base holds 64, so 65 can only have come from the text in the record.
  EXPECT_EQ(look.vestSort, 65);
  EXPECT_EQ(look.Label(CharacterSlot::Eye), Dressed().Label(CharacterSlot::Eye)) << "the rest still reads";
}

TEST(CharacterRecord, DrawOrdersAreWholeDecimalNumbersOnly) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  // The whole text must be one number: a trailing letter, an inner space or a hex prefix gives
  // nothing, not a partial value. 99999999999 is all digits but exceeds the 32-bit maximum of
  // 2147483647, so it gives nothing too.
  for (const Case& c : {Case{"64", 64}, Case{"-3", -3}, Case{"", {}}, Case{"6 4", {}}, Case{"64x", {}},
                        Case{"0x40", {}}, Case{"99999999999", {}}})
    EXPECT_EQ(ParseDecimalOrder(c.text), c.value) << '"' << c.text << '"';
}

TEST(CharacterLook, ANewCharacterWearsEachSlotsDefaultAndTheDefaultColours) {
  const CharacterLook look = DefaultCharacterLook();
  for (const CharacterSlotInfo& row : kCharacterSlots) EXPECT_EQ(look.Label(row.slot), row.defaultLabel);
  EXPECT_EQ(look.handColor, Color(0.973f, 0.92f, 0.914f, 1));
  EXPECT_EQ(look.eyebrowColor, Color::black());
  EXPECT_EQ(look.shoeSort, 66);
  EXPECT_EQ(look.vestSort, 64);
  EXPECT_TRUE(look.spritePath.empty());
  // Brackets the tolerance of the colour comparison: a channel off by 0.000001 is the same colour,
  // one off by 0.0001 is a different one.
  EXPECT_FALSE(CharacterColorsDiffer(look.eyebrowColor, {0, 0, 0.000001f, 1}));
  EXPECT_TRUE(CharacterColorsDiffer(look.eyebrowColor, {0, 0, 0.0001f, 1}));
}

TEST(ItemColors, TravelInTheRecordAndARecordWithoutThemShowsAuthoredPieces) {
  CharacterLook look = DefaultCharacterLook();
  look.slots[SlotIndex(CharacterSlot::Vest)].itemColors["clothes3"] = {0.9f, 0.1f, 0.2f, 1};
  look.slots[SlotIndex(CharacterSlot::UpClothes)].itemColors["clothes40"] = {0.1f, 0.8f, 0.5f, 1};
  Engine::SaveRecord record;
  WriteCharacterRecord(look, record);
  // The key is built from the prefix, the slot's label key and the piece's label, so one slot can
  // hold colours for several pieces.
  EXPECT_TRUE(record.Get<Color>("itemColor.vestLabel.clothes3"));
  CharacterRecordReading back = ReadCharacterRecord(record, DefaultCharacterLook());
  EXPECT_TRUE(back.missing.empty());
  EXPECT_EQ(back.look.ItemColor(CharacterSlot::Vest, "clothes3"), look.ItemColor(CharacterSlot::Vest, "clothes3"));
  EXPECT_EQ(back.look.ItemColor(CharacterSlot::UpClothes, "clothes40"),
            look.ItemColor(CharacterSlot::UpClothes, "clothes40"));

  // Written before colours existed: no colour keys, every piece authored (whatever base held).
  Engine::SaveRecord older;
  WriteCharacterRecord(DefaultCharacterLook(), older);
  // Here the base does hold a vest colour. Unlike labels and draw orders, piece colours absent
  // from the record are cleared, not kept from the base.
  EXPECT_TRUE(ReadCharacterRecord(older, look).look.slots[SlotIndex(CharacterSlot::Vest)].itemColors.empty());

  // Keys that are not colours of a recolourable piece are left alone; a colour key of another
  // kind is reported.
  record.Set("itemColor.eyeLabel.clothes2", Color::red());
  record.Set("itemColor.noSuchLabel.clothes2", Color::red());
  // A slot that takes colours but with no label after the last dot, so the key names no piece and
  // is passed over.
  record.Set("itemColor.shoeLabel.", Color::red());
  record.Set("itemColor.bagsLabel.clothes5", std::string("red"));
  back = ReadCharacterRecord(record, DefaultCharacterLook());
  EXPECT_FALSE(back.look.ItemColor(CharacterSlot::Eye, "clothes2"));
  EXPECT_FALSE(back.look.ItemColor(CharacterSlot::Bags, "clothes5"));
  // One entry only, for the bags. The report carries the bare prefix "itemColor" and not the full
  // key, so it does not tell which piece was affected.
  ASSERT_EQ(back.missing.size(), 1u);
  EXPECT_STREQ(back.missing[0], "itemColor");
}

TEST(ItemColors, KeysNameTheirSlotAndLabel) {
  const struct {
    const char* key;
    bool parses;
  } cases[] = {{"itemColor.vestLabel.clothes3", true},  {"itemColor.upClothesLabel.clothes40", true},
               {"itemColor.hairLabel.clothes1", false}, {"itemColor.vestLabel", false},
               {"vestLabel.clothes3", false},           {"itemColor..clothes3", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const auto parts = ParseItemColorKey(c.key);
    ASSERT_EQ(parts.has_value(), c.parses);
    if (parts) {
      // Building the key again from the parsed parts must give the same text, which ties
      // ItemColorKey and ParseItemColorKey to one format.
      EXPECT_EQ(ItemColorKey(parts->slot, parts->label), c.key);
    }
  }
  // States the rule for the whole table: a slot takes a piece colour exactly when its look is
  // Clothes and it is neither hair nor body.
  for (const CharacterSlotInfo& row : kCharacterSlots)
    EXPECT_EQ(SlotTakesItemColor(row.slot),
              row.look == SlotLook::Clothes && row.slot != CharacterSlot::Hair && row.slot != CharacterSlot::Body)
        << row.labelKey;
}

}  // namespace
