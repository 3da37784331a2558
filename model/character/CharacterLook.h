#pragma once
// CharacterLook: everything a character shows, as plain data: the label of every slot, the
// active hair colour, the skin and eyebrow colours, the two switchable draw orders and the path
// of its snapshot picture. The creator's character holds one and draws it; the character record
// is written from it by a pure function and read back into it. Per-slot data that belongs to
// the item a slot shows (its label today) lives in CharacterSlotState, so a new per-slot value
// is one more field there plus its record key.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/storage/SaveRecord.h"
#include "model/character/CharacterSlots.h"

/// What one slot shows.
struct CharacterSlotState {
  std::string label;
  /// The colours the player gave this slot's items, by label (recolourable slots only); an
  /// item missing here shows its authored colours.
  std::map<std::string, Engine::Color> itemColors;
};

struct CharacterLook {
  /// The template's parts all start on the empty look.
  CharacterLook();

  std::array<CharacterSlotState, kCharacterSlotCount> slots;
  /// The active hair colour: index into the character's hair parts.
  std::int32_t hairIndex = 0;
  Engine::Color handColor = Engine::Color::white();
  Engine::Color eyebrowColor = Engine::Color::white();
  std::int32_t shoeSort;
  std::int32_t vestSort;
  /// The snapshot picture as its record names it; empty until the first snapshot.
  std::string spritePath;

  const std::string& Label(CharacterSlot slot) const { return slots[SlotIndex(slot)].label; }
  std::string& Label(CharacterSlot slot) { return slots[SlotIndex(slot)].label; }
  /// The colour the player gave label in slot; none when it keeps its authored colours.
  std::optional<Engine::Color> ItemColor(CharacterSlot slot, const std::string& label) const;
  /// The colour of the item the slot shows now.
  std::optional<Engine::Color> ItemColor(CharacterSlot slot) const { return ItemColor(slot, Label(slot)); }
};

namespace CharacterDefaults {
inline constexpr Engine::Color kHandColor{0.973f, 0.92f, 0.914f, 1.0f};
inline constexpr Engine::Color kEyebrowColor{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr std::int32_t kShoeSort = 66;
inline constexpr std::int32_t kVestSort = 64;
/// Two colours differ when the sum of their squared channel differences reaches this.
inline constexpr float kColorEpsilonSq = 9.9999994e-11f;
}  // namespace CharacterDefaults

/// The look of a character never saved.
CharacterLook DefaultCharacterLook();
/// True when the two colours differ by the game's colour tolerance.
bool CharacterColorsDiffer(Engine::Color a, Engine::Color b);

/// Writes the character keys of the record in their fixed order: colours, hair, every label,
/// draw orders, "spritePath", then the item colours (slot by slot, labels in order). The
/// transform keys are the saver's.
void WriteCharacterRecord(const CharacterLook& look, Engine::SaveRecord& record);

/// The result of reading a record: the look, with the values of base wherever the record lacks
/// a key or holds one of another kind (those keys listed in missing, in record order) and
/// wherever a draw order is text that is not a whole number (listed in badOrders with the text).
struct CharacterRecordReading {
  CharacterLook look;
  std::vector<const char*> missing;
  std::vector<std::pair<const char*, std::string>> badOrders;
};
/// Reads the character keys of record over base. A draw order may be stored as an integer or
/// as text holding a whole decimal number. The item colours are the record's own (none in a
/// record written before colours existed); an item colour key holding another kind of value is
/// listed in missing as "itemColor".
CharacterRecordReading ReadCharacterRecord(const Engine::SaveRecord& record, CharacterLook base);

/// Whole decimal integer text ("64"), or nothing.
std::optional<std::int32_t> ParseDecimalOrder(std::string_view text);
