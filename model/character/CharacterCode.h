#pragma once
// CharacterCode: a character's look as a short text that players pass to each other in chats.
// The code holds the label of every slot, the hair colour, the skin and eyebrow colours, both
// draw orders and the colours of the worn pieces of a CharacterLook; not its snapshot picture.
//
// The text is "TNS" and then Crockford base 32 (digits and capital letters without I, L, O and
// U), so no chat turns part of it into a link, an emoji or a smart quote. Reading it, case does
// not matter, spaces, line breaks and hyphens are skipped, and O, I and L read as 0, 1 and 1.
// The bytes behind the letters:
//
//   version (1 byte) | body length (1 byte) | body | CRC-32 of all before it (4 bytes, big end)
//
// Body of version 1, in this order: the 19 slot labels in the order of CharacterSlot (hair,
// headgear, earrings, face accessories, bags, up clothes, necklace, vest, down clothes, shoe,
// sock, body, back ornament, eyebrow, mouth, eye, blush, glasses, leg accessories), each as varint(N << 1) for
// "clothesN" or varint(length << 1 | 1) and the text for any other label; the hair colour (varint); the skin and the
// eyebrow colour (RGBA, a byte each); the vest's and the shoe's draw orders (zig-zag varints).
// Version 2 adds the colours players give their pieces: a varint with bit i set for each slot i
// whose worn piece has one, then that colour's red, green and blue bytes, slot by slot. A look
// with no such colour is written as version 1, so its code stays the code older games read. A
// later version adds to the end of this list; a reader refuses versions newer than its own with
// its own notice.
//
// A code is outside input: Decode checks its size, letters, length, checksum and version before
// it reads a field, and never reads past the bytes it has.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/character/CharacterLook.h"

namespace CharacterCode {

inline constexpr std::string_view kPrefix = "TNS";
/// The newest version this game reads and writes.
inline constexpr std::uint8_t kVersion = 2;
/// Longer texts are refused before they are read (a fully dressed code is well under 100).
inline constexpr std::size_t kMaxTextLength = 400;
/// Labels other than "clothesN" may be at most this long, printable ASCII.
inline constexpr std::size_t kMaxLabelLength = 48;

enum class Problem {
  None,
  NotACode,       // empty, no "TNS", or a letter outside the alphabet
  TooLong,        // more than kMaxTextLength characters
  Truncated,      // fewer bytes than the code says it holds
  WrongChecksum,  // the bytes do not match their checksum (a letter changed)
  FutureVersion,  // made by a newer game
  Damaged,        // the checksum holds but the fields do not read (never made by the game)
};

/// The code of a look (its snapshot path is not part of it).
std::string Encode(const CharacterLook& look);

struct Decoded {
  Problem problem = Problem::None;
  /// The look, when problem is None (with no snapshot path); a new character's otherwise.
  CharacterLook look = DefaultCharacterLook();
};
/// Reads a code; changes nothing anywhere.
Decoded Decode(std::string_view text);

/// The localisation key of the notice that tells the player about problem ("" for None).
const char* NoticeKey(Problem problem);

}  // namespace CharacterCode
