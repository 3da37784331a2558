#pragma once
// The slots of a character, written down once. Every slot (hair, the face, the body, each piece
// of clothing and each accessory) is one row of kCharacterSlots: the event a player's change of
// it carries, the names its setters and undo records use, its key in the character record, the
// look of a new character, the catalogues it is dressed from, the sprite-library category and
// draw order of its part, and which whole-look features touch it. The model, the record, the
// undo records, the creator's lists, the gifts and the suits all read this table; adding a
// category is one row here (plus its art and catalogue).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/character/PlayerEvent.h"

/// The slots in the order of the character record (and of loading it).
enum class CharacterSlot : std::uint8_t {
  Hair,
  Headgear,
  Earrings,
  FaceAccessories,
  Bags,
  UpClothes,
  Necklace,
  Vest,
  DownClothes,
  Shoe,
  Sock,
  Body,
  BackOrnament,
  Eyebrow,
  Mouth,
  Eye,
  Blush,
  Glasses,
  LegAccessories,
};
inline constexpr std::size_t kCharacterSlotCount = 19;

/// One sprite part of the character template: its object name, its sprite-library category
/// and its sorting order (lower draws first). Hair parts exist once per hair colour, their
/// name and category followed by the colour's index.
struct CharacterPartSpec {
  const char* name = nullptr;
  const char* category = nullptr;
  int sortingOrder = 0;
};

/// Which parts show a slot's label: its one part, the first of its parts only, every part, or
/// (hair) the front and back parts of the active colour.
enum class SlotReach : std::uint8_t { Part, FirstPart, EveryPart, HairColour };
/// Which label a whole look (SetSuit) gives a slot.
enum class SlotLook : std::uint8_t { Clothes, Face };

struct CharacterSlotInfo {
  CharacterSlot slot;
  /// The player's change of this slot.
  PlayerEvent event;
  /// The plain setter's name: what an undo record of the slot's label and a suit's operation
  /// call it ("SetBody" for the body).
  const char* setterName;
  /// The name a recorded change of the slot carries ("SetBodyAndHandColor" for the body).
  const char* undoName;
  /// Key of the label in the character record and in playerLableData.
  const char* labelKey;
  /// The label of a new character (for the optional slots "clothes0", the empty look).
  const char* defaultLabel;
  /// The catalogues the slot is dressed from (the second one, if any, shares the slot).
  std::array<const char*, 2> catalogues;
  /// The part(s) of the character template; second is the back of a two-sided piece.
  CharacterPartSpec part;
  CharacterPartSpec secondPart;
  SlotReach reach;
  SlotLook look;
  /// A suit's operation of this name sets the slot.
  bool setBySuits;
  /// A gift from the parachute can be put on in this slot.
  bool giftable;
  /// The reset button counts the slot when it tells whether the character is at its defaults.
  bool checkedByReset;
};

/// Every slot, in record order; kCharacterSlots[i].slot == CharacterSlot(i).
extern const std::array<CharacterSlotInfo, kCharacterSlotCount> kCharacterSlots;

/// The row of a slot.
const CharacterSlotInfo& SlotInfo(CharacterSlot slot);
/// The slot a player's change is for; none for the draw orders and the tattoo.
std::optional<CharacterSlot> SlotOfEvent(PlayerEvent event);
/// The slot whose plain setter has this name ("SetHeadgear", "SetBody"); none for others.
std::optional<CharacterSlot> SlotOfSetter(std::string_view setterName);
/// The slot dressed from this catalogue ("CoatItems"); none for others.
std::optional<CharacterSlot> SlotOfCatalogue(std::string_view catalogue);
/// The record key of a slot's label.
inline const char* LabelKey(CharacterSlot slot) { return SlotInfo(slot).labelKey; }
/// The slot's index into per-slot arrays.
constexpr std::size_t SlotIndex(CharacterSlot slot) { return static_cast<std::size_t>(slot); }

/// The other record keys of a character, and its non-slot defaults.
namespace CharacterKeys {
inline constexpr const char* kHairIndex = "hairIndex";
inline constexpr const char* kHandColor = "handColor";
inline constexpr const char* kEyebrowColor = "eyebrowColor";
inline constexpr const char* kVestSort = "vestSort";
inline constexpr const char* kShoeSort = "shoeSort";
inline constexpr const char* kSpritePath = "spritePath";
}  // namespace CharacterKeys
