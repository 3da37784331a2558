/*
 * Turns a character's look into a short text and back. Encode writes the fields into a body, puts
 * version and length before it and a checksum after it, and spells the bytes in base 32. Decode
 * undoes these steps from the outside in and fills a local look, so a result with a problem keeps
 * the default one. The Put functions and the Reader must agree field by field and in order,
 * because the body carries no field names.
 */
#include "model/character/CharacterCode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/storage/StoreFiles.h"
#include "model/character/ItemColors.h"

namespace CharacterCode {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::string_view kClothes = "clothes";
constexpr std::string_view kEmptyLabel = "clothes0";
// Keeps the number small enough for the shift in PutLabel; larger ones travel as text.
constexpr std::uint32_t kMaxClothesNumber = 1u << 20;
constexpr std::size_t kChecksum = 4;
// The first version, and the one written while no worn piece has a colour of the player's.
constexpr std::uint8_t kVersionWithoutItemColors = 1;

// ---- writing

void PutVarint(Bytes& out, std::uint32_t v) {
  // Seven bits go out at a time, lowest first, and a set high bit says more follow: 300 becomes
  // 0xAC 0x02.
  while (v >= 0x80) {
    out.push_back(static_cast<std::uint8_t>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(v));
}

std::uint32_t ZigZag(std::int32_t v) {
  // The sign moves to bit 0, so small negative numbers stay short: 64 gives 128, -64 gives 127.
  return (static_cast<std::uint32_t>(v) << 1) ^ static_cast<std::uint32_t>(v >> 31);
}

// "clothes12" → 12; nothing for other labels (and for "clothes012", which would not come back).
std::optional<std::uint32_t> ClothesNumber(std::string_view label) {
  if (label.substr(0, kClothes.size()) != kClothes) return std::nullopt;
  const std::string_view digits = label.substr(kClothes.size());
  if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  std::uint32_t n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc() || end != digits.data() + digits.size() || n >= kMaxClothesNumber) return std::nullopt;
  return n;
}

bool PrintableLabel(std::string_view label) {
  if (label.size() > kMaxLabelLength) return false;
  for (char c : label)
    if (c < 0x20 || c > 0x7e) return false;
  return true;
}

void PutLabel(Bytes& out, const std::string& label) {
  if (auto n = ClothesNumber(label)) {
    PutVarint(out, *n << 1);
    return;
  }
  // A label no code can hold (empty, too long, not printable) travels as the empty look.
  const std::string_view text =
      !label.empty() && PrintableLabel(label) ? std::string_view(label) : std::string_view(kEmptyLabel);
  if (text == kEmptyLabel) {
    PutVarint(out, 0);
    return;
  }
  // Bit 0 set marks text: "abc" has the head 3 << 1 | 1 = 7 and then its three bytes, while
  // "clothes12" is just 24.
  PutVarint(out, static_cast<std::uint32_t>(text.size() << 1 | 1));
  out.insert(out.end(), text.begin(), text.end());
}

void PutColor(Bytes& out, const Engine::Color& c) {
  const Engine::Color32 b = Engine::Color32::From(c);
  out.insert(out.end(), {b.r, b.g, b.b, b.a});
}

// The colour the player gave the piece a slot shows, if the slot takes one.
std::optional<Engine::Color> WornItemColor(const CharacterLook& look, CharacterSlot slot) {
  if (!SlotTakesItemColor(slot)) return std::nullopt;
  return look.ItemColor(slot);
}

// Version 2's tail: a varint with bit i set for each slot i whose worn piece has a colour, then
// that colour's red, green and blue bytes (pieces are opaque), slot by slot.
bool PutWornItemColors(Bytes& out, const CharacterLook& look) {
  std::uint32_t mask = 0;
  // Held apart because the mask goes first and is known only after the loop; with bits 3 and 5 set
  // it is 8 + 32 = 40, followed by six bytes.
  Bytes colors;
  for (std::size_t i = 0; i < kCharacterSlotCount; ++i) {
    const std::optional<Engine::Color> color = WornItemColor(look, kCharacterSlots[i].slot);
    if (!color) continue;
    mask |= 1u << i;
    const Engine::Color32 b = Engine::Color32::From(*color);
    colors.insert(colors.end(), {b.r, b.g, b.b});
  }
  // Nothing has been written yet, so the body stays a plain version 1 body.
  if (mask == 0) return false;
  PutVarint(out, mask);
  out.insert(out.end(), colors.begin(), colors.end());
  return true;
}

std::string Base32(const Bytes& bytes) {
  std::string text;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (std::uint8_t b : bytes) {
    // Used bits are not cleared; they drop off the top in time, and the mask with 31 keeps them
    // out of the letter.
    buffer = (buffer << 8) | b;
    bits += 8;
    while (bits >= 5) {
      text.push_back(kAlphabet[(buffer >> (bits - 5)) & 31]);
      bits -= 5;
    }
  }
  // The last bits are filled up with zeros on the right: the single byte 0xFF gives Z for 11111
  // and W for 11100.
  if (bits > 0) text.push_back(kAlphabet[(buffer << (5 - bits)) & 31]);
  return text;
}

// ---- reading

// The value of one letter (Crockford's reading: case-free, O as 0, I and L as 1); -1 otherwise.
int LetterValue(char c) {
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (c == 'O') c = '0';
  if (c == 'I' || c == 'L') c = '1';
  const std::size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool Skipped(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '-'; }

// Reads fields from a byte range; any read past the end sets failed and gives zeros.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}
  bool failed = false;

  std::uint32_t Varint() {
    std::uint32_t v = 0;
    // Five rounds cover 35 bits; a fifth byte that still announces another ends the loop and
    // fails.
    for (int shift = 0; shift < 35; shift += 7) {
      if (p_ == end_) return Fail();
      const std::uint8_t b = *p_++;
      if (shift == 28 && (b & 0x70)) return Fail();  // more than 32 bits
      v |= static_cast<std::uint32_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return v;
    }
    return Fail();
  }
  std::uint8_t Byte() {
    if (p_ == end_) return static_cast<std::uint8_t>(Fail());
    return *p_++;
  }
  std::string Text(std::size_t n) {
    if (static_cast<std::size_t>(end_ - p_) < n) return Fail(), std::string();
    std::string s(reinterpret_cast<const char*>(p_), n);
    p_ += n;
    return s;
  }
  bool AtEnd() const { return p_ == end_; }
  std::size_t Remaining() const { return static_cast<std::size_t>(end_ - p_); }

 private:
  // Jumping to the end makes later Varint and Byte calls fail too, so callers may read several
  // fields and test failed once. AtEnd is then true as well, so it proves nothing without that
  // test.
  std::uint32_t Fail() {
    failed = true;
    p_ = end_;
    return 0;
  }
  const std::uint8_t* p_;
  const std::uint8_t* end_;
};

std::optional<std::string> ReadLabel(Reader& r) {
  const std::uint32_t head = r.Varint();
  if (r.failed) return std::nullopt;
  if (!(head & 1)) {
    if ((head >> 1) >= kMaxClothesNumber) return std::nullopt;
    return std::string(kClothes) + std::to_string(head >> 1);
  }
  const std::uint32_t length = head >> 1;
  if (length == 0 || length > kMaxLabelLength) return std::nullopt;
  std::string text = r.Text(length);
  // A label the writer would send as a number is refused as text, so "clothes12" is accepted only
  // as the head 24.
  if (r.failed || !PrintableLabel(text) || ClothesNumber(text) || text == kEmptyLabel) return std::nullopt;
  return text;
}

Engine::Color ReadColor(Reader& r) {
  // Separate declarators run in order, so the bytes come out as PutColor wrote them; a short read
  // shows only in r.failed.
  const std::uint8_t red = r.Byte(), green = r.Byte(), blue = r.Byte(), alpha = r.Byte();
  return Engine::Color32{red, green, blue, alpha}.ToColor();
}

// Reads version 2's tail onto the labels already read; false when it names a slot that takes
// no colour (never written by the game) or runs short.
bool ReadWornItemColors(Reader& r, CharacterLook& look) {
  const std::uint32_t mask = r.Varint();
  static_assert(kCharacterSlotCount < 32, "one bit a slot in a 32-bit mask");
  if (r.failed || (mask >> kCharacterSlotCount) != 0) return false;
  for (std::size_t i = 0; i < kCharacterSlotCount; ++i) {
    if (!(mask & (1u << i))) continue;
    if (!SlotTakesItemColor(kCharacterSlots[i].slot)) return false;
    const std::uint8_t red = r.Byte(), green = r.Byte(), blue = r.Byte();
    if (r.failed) return false;
    CharacterSlotState& slot = look.slots[i];
    // Colours are filed under the label, which must therefore be read before; the tail carries no
    // alpha, so it is set to 255.
    slot.itemColors[slot.label] = Engine::Color32{red, green, blue, 255}.ToColor();
  }
  return true;
}

}  // namespace

std::string Encode(const CharacterLook& look) {
  Bytes body;
  for (const CharacterSlotState& slot : look.slots) PutLabel(body, slot.label);
  // A varint has no sign, so a negative index is written as 0.
  PutVarint(body, static_cast<std::uint32_t>(std::max(0, look.hairIndex)));
  PutColor(body, look.handColor);
  PutColor(body, look.eyebrowColor);
  PutVarint(body, ZigZag(look.vestSort));
  PutVarint(body, ZigZag(look.shoeSort));
  // Runs last, since the tail closes the body and its presence picks the version.
  const std::uint8_t version = PutWornItemColors(body, look) ? kVersion : kVersionWithoutItemColors;

  Bytes bytes = {version};
  // Also a varint: a body of 128 bytes or more takes two bytes here, 200 becoming 0xC8 0x01.
  PutVarint(bytes, static_cast<std::uint32_t>(body.size()));
  bytes.insert(bytes.end(), body.begin(), body.end());
  const std::uint32_t crc =
      Engine::StoreFiles::Crc32(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(crc >> shift));
  return std::string(kPrefix) + Base32(bytes);
}

Decoded Decode(std::string_view text) {
  Decoded result;
  if (text.size() > kMaxTextLength) return result.problem = Problem::TooLong, result;

  // The letters, without what chats and people put between them.
  std::string letters;
  for (char c : text)
    if (!Skipped(c)) letters.push_back(c);
  if (letters.size() < kPrefix.size()) return result.problem = Problem::NotACode, result;
  for (std::size_t i = 0; i < kPrefix.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(letters[i])) != kPrefix[i])
      return result.problem = Problem::NotACode, result;

  Bytes bytes;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (std::size_t i = kPrefix.size(); i < letters.size(); ++i) {
    const int v = LetterValue(letters[i]);
    if (v < 0) return result.problem = Problem::NotACode, result;
    buffer = (buffer << 5) | static_cast<std::uint32_t>(v);
    bits += 5;
    if (bits >= 8) {
      bytes.push_back(static_cast<std::uint8_t>(buffer >> (bits - 8)));
      bits -= 8;
      // Only the unused bits stay. Those left after the last letter, fewer than eight, make no
      // byte; in a written code they are the zeros Base32 added.
      buffer &= (1u << bits) - 1;
    }
  }

  if (bytes.empty()) return result.problem = Problem::Truncated, result;
  // Tested before length and checksum, so a code from a newer game gets its own notice whatever
  // follows its first byte.
  if (bytes[0] > kVersion) return result.problem = Problem::FutureVersion, result;
  Reader header(bytes.data() + 1, bytes.size() - 1);
  const std::uint32_t bodySize = header.Varint();
  // A failed Varint gives 0, which is how a cut length is told apart from one that is too big.
  if (header.failed || bodySize > kMaxTextLength) {
    // A length that cannot be whole: cut inside the length itself, or nonsense.
    return result.problem = bodySize > kMaxTextLength ? Problem::WrongChecksum : Problem::Truncated, result;
  }
  // The version byte plus the length bytes: with a body of 60 bytes this is 2, and whole is 2 + 60
  // + 4 = 66.
  const std::size_t headerSize = bytes.size() - header.Remaining();
  const std::size_t whole = headerSize + bodySize + kChecksum;
  if (bytes.size() < whole) return result.problem = Problem::Truncated, result;
  // Letters past the checksum: text that is not all the code (a code glued to other letters).
  if (bytes.size() > whole) return result.problem = Problem::WrongChecksum, result;
  const std::uint32_t crc =
      Engine::StoreFiles::Crc32(std::string_view(reinterpret_cast<const char*>(bytes.data()), whole - kChecksum));
  std::uint32_t stored = 0;
  for (std::size_t i = whole - kChecksum; i < whole; ++i) stored = (stored << 8) | bytes[i];
  if (crc != stored) return result.problem = Problem::WrongChecksum, result;
  // Version 0 is judged after the checksum, so a changed letter is still reported as such.
  if (bytes[0] == 0) return result.problem = Problem::Damaged, result;

  // Bounded to the body, so the checksum bytes cannot be taken for fields.
  Reader r(bytes.data() + headerSize, bodySize);
  CharacterLook look = DefaultCharacterLook();
  for (CharacterSlotState& slot : look.slots) {
    std::optional<std::string> label = ReadLabel(r);
    if (!label) return result.problem = Problem::Damaged, result;
    slot.label = std::move(*label);
  }
  const std::uint32_t hairIndex = r.Varint();
  look.handColor = ReadColor(r);
  look.eyebrowColor = ReadColor(r);
  const std::uint32_t vest = r.Varint(), shoe = r.Varint();
  if (bytes[0] > kVersionWithoutItemColors && !ReadWornItemColors(r, look))
    return result.problem = Problem::Damaged, result;
  // This one test covers the hair index, the two colours and the draw orders. Bytes left over are
  // refused as well.
  if (r.failed || !r.AtEnd() || hairIndex > 255) return result.problem = Problem::Damaged, result;
  // For odd v the right side is all ones and flips every bit: 127 gives 63 and then -64, while 128
  // gives 64.
  auto unZigZag = [](std::uint32_t v) { return static_cast<std::int32_t>((v >> 1) ^ (~(v & 1) + 1)); };
  look.hairIndex = static_cast<std::int32_t>(hairIndex);
  look.vestSort = unZigZag(vest);
  look.shoeSort = unZigZag(shoe);
  look.spritePath.clear();
  result.look = std::move(look);
  return result;
}

const char* NoticeKey(Problem problem) {
  switch (problem) {
    case Problem::None:
      return "";
    case Problem::NotACode:
      return "CodeNotACode";
    case Problem::TooLong:
      return "CodeTooLong";
    case Problem::Truncated:
      return "CodeTruncated";
    case Problem::WrongChecksum:
      return "CodeDamaged";
    case Problem::FutureVersion:
      return "CodeFutureVersion";
    case Problem::Damaged:
      return "CodeDamaged";
  }
  return "CodeDamaged";
}

}  // namespace CharacterCode
