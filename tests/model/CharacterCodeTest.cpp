// Character codes as outside input: a code carries the whole look and comes back the same, reads
// the way chats mangle it, and every kind of broken text is told apart and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/StoreFiles.h"
#include "model/character/CharacterCode.h"
#include "model/character/ItemColors.h"

namespace {

using CharacterCode::Problem;
using Engine::Color;

CharacterLook FullyDressed() {
  CharacterLook look = DefaultCharacterLook();
  look.eyebrowColor = Color{0.2f, 0.4f, 0.6f, 1};
  look.Label(CharacterSlot::Hair) = "clothes8";
  look.hairIndex = 5;
  int n = 1;
  for (const CharacterSlotInfo& info : kCharacterSlots)
    if (info.slot != CharacterSlot::Hair)
      look.Label(info.slot) = "clothes" + std::to_string(100 + 7 * n++);  // beyond one byte: a wardrobe of dozens
  look.Label(CharacterSlot::LegAccessories) = "starry_tights";            // a label of another shape
  look.vestSort = 66;
  look.shoeSort = 64;
  look.spritePath = "SaveSprite/x.png";  // not part of a code
  return look;
}

// The bytes behind a code's letters, its checksum included.
std::vector<std::uint8_t> BytesOf(const std::string& code) {
  static const std::string kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  std::vector<std::uint8_t> bytes;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (std::size_t i = 3; i < code.size(); ++i) {
    buffer = (buffer << 5) | static_cast<std::uint32_t>(kAlphabet.find(code[i]));
    bits += 5;
    if (bits >= 8) {
      bytes.push_back(static_cast<std::uint8_t>(buffer >> (bits - 8)));
      bits -= 8;
      buffer &= (1u << bits) - 1;
    }
  }
  return bytes;
}

// A version-2 body whose colour tail names the top but ends before its blue byte.
std::vector<std::uint8_t> ColouredBodyCutShort();

Engine::SaveRecord RecordOf(const CharacterLook& look) {
  Engine::SaveRecord r;
  WriteCharacterRecord(look, r);
  return r;
}

// The bytes of a code, letters made the code's way (for codes the game never writes).
std::string Letters(std::vector<std::uint8_t> bytes, bool withChecksum = true) {
  if (withChecksum) {
    const std::uint32_t crc =
        Engine::StoreFiles::Crc32(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    for (int s = 24; s >= 0; s -= 8) bytes.push_back(static_cast<std::uint8_t>(crc >> s));
  }
  static const std::string kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  std::string text = "TNS";
  std::uint32_t buffer = 0;
  int bits = 0;
  for (std::uint8_t b : bytes) {
    buffer = (buffer << 8) | b, bits += 8;
    while (bits >= 5) text.push_back(kAlphabet[(buffer >> (bits - 5)) & 31]), bits -= 5;
  }
  if (bits) text.push_back(kAlphabet[(buffer << (5 - bits)) & 31]);
  return text;
}

TEST(CharacterCode, AFullyDressedCharacterComesBackTheSameInAShortChatSafeCode) {
  const CharacterLook original = FullyDressed();
  const std::string code = CharacterCode::Encode(original);
  EXPECT_LE(code.size(), 200u);
  EXPECT_EQ(code.substr(0, 3), "TNS");
  for (char c : code) EXPECT_NE(std::string("0123456789ABCDEFGHJKMNPQRSTVWXYZ").find(c), std::string::npos) << c;

  const CharacterCode::Decoded back = CharacterCode::Decode(code);
  ASSERT_EQ(back.problem, Problem::None);
  for (const CharacterSlotInfo& info : kCharacterSlots)
    EXPECT_EQ(back.look.Label(info.slot), original.Label(info.slot)) << info.labelKey;
  EXPECT_EQ(back.look.hairIndex, 5);
  EXPECT_EQ(back.look.vestSort, 66);
  EXPECT_EQ(back.look.shoeSort, 64);
  EXPECT_TRUE(back.look.spritePath.empty());
  // Colours travel as the 8-bit channels the renderer draws them with.
  EXPECT_EQ(Engine::Color32::From(back.look.handColor), Engine::Color32::From(original.handColor));
  EXPECT_EQ(Engine::Color32::From(back.look.eyebrowColor), Engine::Color32::From(original.eyebrowColor));
  // The same look gives the same code, and the code of a read-back look is the code again.
  EXPECT_EQ(CharacterCode::Encode(back.look), code);
  // A label a code cannot hold travels as the empty look, and the code still reads.
  CharacterLook odd = original;
  odd.Label(CharacterSlot::Glasses) = "";
  odd.Label(CharacterSlot::Bags) = std::string(CharacterCode::kMaxLabelLength + 1, 'x');
  const CharacterCode::Decoded oddBack = CharacterCode::Decode(CharacterCode::Encode(odd));
  ASSERT_EQ(oddBack.problem, Problem::None);
  EXPECT_EQ(oddBack.look.Label(CharacterSlot::Glasses), "clothes0");
  EXPECT_EQ(oddBack.look.Label(CharacterSlot::Bags), "clothes0");
}

TEST(CharacterCode, ThePlayersColoursOfTheWornPiecesTravelWithTheCode) {
  CharacterLook look = FullyDressed();
  const std::string plain = CharacterCode::Encode(look);
  // A look without piece colours keeps the first version's code, which older games read.
  ASSERT_EQ(CharacterCode::Decode(plain).problem, Problem::None);
  EXPECT_EQ(BytesOf(plain).front(), 1);

  const Color coat{0.227f, 0.482f, 0.835f, 1}, shoes{0.9f, 0.2f, 0.3f, 1};
  look.slots[SlotIndex(CharacterSlot::UpClothes)].itemColors[look.Label(CharacterSlot::UpClothes)] = coat;
  look.slots[SlotIndex(CharacterSlot::Shoe)].itemColors[look.Label(CharacterSlot::Shoe)] = shoes;
  // A colour of a piece not worn now stays home: the code carries what the character shows.
  look.slots[SlotIndex(CharacterSlot::Vest)].itemColors["clothes3"] = Color{0, 1, 0, 1};
  // Every piece coloured still fits a chat message.
  CharacterLook allColoured = look;
  for (const CharacterSlotInfo& info : kCharacterSlots)
    if (SlotTakesItemColor(info.slot))
      allColoured.slots[SlotIndex(info.slot)].itemColors[allColoured.Label(info.slot)] = coat;
  EXPECT_LE(CharacterCode::Encode(allColoured).size(), 200u);

  const std::string code = CharacterCode::Encode(look);
  EXPECT_EQ(BytesOf(code).front(), 2);
  const CharacterCode::Decoded back = CharacterCode::Decode(code);
  ASSERT_EQ(back.problem, Problem::None);
  ASSERT_TRUE(back.look.ItemColor(CharacterSlot::UpClothes));
  EXPECT_EQ(Engine::Color32::From(*back.look.ItemColor(CharacterSlot::UpClothes)), Engine::Color32::From(coat));
  ASSERT_TRUE(back.look.ItemColor(CharacterSlot::Shoe));
  EXPECT_EQ(Engine::Color32::From(*back.look.ItemColor(CharacterSlot::Shoe)), Engine::Color32::From(shoes));
  EXPECT_FALSE(back.look.ItemColor(CharacterSlot::Vest));
  EXPECT_FALSE(back.look.ItemColor(CharacterSlot::Vest, "clothes3"));
  for (const CharacterSlotInfo& info : kCharacterSlots)
    EXPECT_EQ(back.look.Label(info.slot), look.Label(info.slot)) << info.labelKey;
  EXPECT_EQ(CharacterCode::Encode(back.look), code);
}

TEST(CharacterCode, ReadsTheWayChatsAndPeopleWriteIt) {
  const std::string code = CharacterCode::Encode(FullyDressed());
  std::string spaced;
  for (std::size_t i = 0; i < code.size(); ++i)
    spaced += (i && i % 5 == 0 ? (i % 20 == 0 ? "\n" : "-") : "") + code.substr(i, 1);
  std::string lower;
  for (char c : code) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  std::string misread = code;
  for (std::size_t i = 3; i < misread.size(); ++i) {
    if (misread[i] == '0') misread[i] = 'O';
    if (misread[i] == '1') misread[i] = 'l';
  }
  for (const std::string& text : {"  " + code + "\n", spaced, lower, misread}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(CharacterCode::Decode(text).problem, Problem::None);
  }
}

std::vector<std::uint8_t> ColouredBodyCutShort() {
  // The first version's body of an empty look, then a tail for the up clothes with two of its
  // three colour bytes.
  std::vector<std::uint8_t> bytes = BytesOf(CharacterCode::Encode(DefaultCharacterLook()));
  bytes.resize(bytes.size() - 4);  // the checksum
  std::vector<std::uint8_t> body(bytes.begin() + 2, bytes.end());
  const std::size_t up = SlotIndex(CharacterSlot::UpClothes);
  std::uint32_t mask = 1u << up;
  while (mask >= 0x80) body.push_back(static_cast<std::uint8_t>(mask | 0x80)), mask >>= 7;
  body.push_back(static_cast<std::uint8_t>(mask));
  body.insert(body.end(), {0x3a, 0x7b});
  std::vector<std::uint8_t> out = {2, static_cast<std::uint8_t>(body.size())};
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

TEST(CharacterCode, EachKindOfBrokenTextGetsItsOwnProblemAndNoCharacter) {
  const std::string code = CharacterCode::Encode(FullyDressed());
  std::string changed = code;
  changed[10] = changed[10] == 'A' ? 'B' : 'A';
  const struct {
    const char* what;
    std::string text;
    Problem problem;
  } cases[] = {
      {"empty", "", Problem::NotACode},
      {"words", "hello there", Problem::NotACode},
      {"a letter the alphabet lacks", code.substr(0, 8) + "U" + code.substr(8), Problem::NotACode},
      {"far too long", code + std::string(CharacterCode::kMaxTextLength, 'A'), Problem::TooLong},
      {"only the prefix", "TNS", Problem::Truncated},
      {"cut short", code.substr(0, code.size() - 4), Problem::Truncated},
      {"cut to its first half", code.substr(0, code.size() / 2), Problem::Truncated},
      {"one letter changed", changed, Problem::WrongChecksum},
      {"glued to more letters", code + "ABCDEFGH", Problem::WrongChecksum},
      {"from a newer game", Letters({3, 3, 1, 2, 3}), Problem::FutureVersion},
      {"a good checksum over nonsense", Letters({1, 3, 0xff, 0xff, 0xff}), Problem::Damaged},
      {"version 0", Letters({0, 0}), Problem::Damaged},
      {"a label running past the body", Letters({1, 2, 0x21, 'a'}), Problem::Damaged},
      {"piece colours cut short", Letters(ColouredBodyCutShort()), Problem::Damaged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CharacterCode::Decoded d = CharacterCode::Decode(c.text);
    EXPECT_EQ(d.problem, c.problem);
    EXPECT_EQ(RecordOf(d.look), RecordOf(DefaultCharacterLook()));
    EXPECT_STRNE(CharacterCode::NoticeKey(c.problem), "");
  }
}

TEST(CharacterCode, EveryNoticeIsTranslatedIntoEveryLanguageOfTheTable) {
  std::ifstream csv(std::string(TINSELLE_SOURCE_DIR) + "/assets/localization.csv");
  ASSERT_TRUE(csv);
  std::string header;
  std::getline(csv, header);
  const auto columns = static_cast<std::size_t>(std::count(header.begin(), header.end(), ',') + 1);
  std::map<std::string, std::string> rows;
  for (std::string line; std::getline(csv, line);) rows[line.substr(0, line.find(','))] = line;
  for (Problem p : {Problem::NotACode, Problem::TooLong, Problem::Truncated, Problem::WrongChecksum,
                    Problem::FutureVersion, Problem::Damaged}) {
    const std::string key = CharacterCode::NoticeKey(p);
    ASSERT_TRUE(rows.count(key)) << key;
    std::stringstream fields(rows[key]);
    std::size_t filled = 0;
    for (std::string field; std::getline(fields, field, ',');) filled += !field.empty();
    EXPECT_GE(filled, columns) << key;
  }
}

}  // namespace
