#pragma once
// The slots of a character, written down once. Every slot (hair, the face, the body, each piece
// of clothing and each accessory) is one row of TINSELLE_CHARACTER_SLOTS below: the slot's name,
// the event a player's change of it carries (with its stable value), the names its setters and
// undo records use, its key in the character record, the look of a new character, the
// catalogues it is dressed from, the sprite-library category and draw order of its part(s), and
// which whole-look features touch it. The slot and event enums and the kCharacterSlots array
// are made from that one list; the model, the record, the undo records, the character template,
// the creator's lists, the gifts and the suits all read it. Adding a category is one row here,
// plus its art and catalogue.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Columns: slot, event, event value, plain setter's name (what an undo record of the label and
// a suit's operation call it), undo name of a recorded change, record key of the label,
// default label ("clothes0" is the empty look), catalogues, part, second part (the back of a
// two-sided piece; hair: the back hair), reach, look given by a whole look (SetSuit), set by
// suits, giftable from the parachute, counted by the reset button. Rows are in record order.
// clang-format off
#define TINSELLE_CHARACTER_SLOTS(ROW) \
  ROW(Hair,            SetHair,             0,  "SetHair",            "SetHair",             "hairLabel",            "clothes1", {"HairItems", nullptr},            {"frontHair", "hairFront", 80},             {"backHair", "hairBack", 10},          HairColour, Clothes, false, false, true) \
  ROW(Headgear,        SetHeadgear,         11, "SetHeadgear",        "SetHeadgear",         "headgearLabel",        "clothes0", {"HeadgearItems", nullptr},        {"headgear", "headgear", 90},               {},                                    Part,       Clothes, true,  true,  true) \
  ROW(Earrings,        SetEarrings,         12, "SetEarrings",        "SetEarrings",         "earringsLabel",        "clothes0", {"EarringsItems", nullptr},        {"earrings", "earrings", 82},               {},                                    Part,       Clothes, true,  true,  true) \
  ROW(FaceAccessories, SetFaceAccessories,  13, "SetFaceAccessories", "SetFaceAccessories",  "faceAccessoriesLabel", "clothes0", {"FaceAccessoriesItems", nullptr}, {"faceAccessories", "faceAccessories", 45}, {},                                    Part,       Clothes, true,  true,  true) \
  ROW(Bags,            SetBags,             15, "SetBags",            "SetBags",             "bagsLabel",            "clothes0", {"BagsItems", nullptr},            {"bags", "bags", 74},                       {},                                    Part,       Clothes, true,  true,  true) \
  ROW(UpClothes,       SetUpClothes,        8,  "SetUpClothes",       "SetUpClothes",        "upClothesLabel",       "clothes0", {"CoatItems", "DressItems"},       {"upClothes", "upClothes", 70},             {"upClothesBack", "upClothesBack", 8}, EveryPart,  Clothes, true,  true,  true) \
  ROW(Necklace,        SetNecklace,         14, "SetNecklace",        "SetNecklace",         "necklaceLabel",        "clothes0", {"NecklaceItems", nullptr},        {"necklace", "necklace", 68},               {},                                    Part,       Clothes, true,  true,  true) \
  ROW(Vest,            SetVest,             6,  "SetVest",            "SetVest",             "vestLabel",            "clothes0", {"VestItems", nullptr},            {"vest", "vest", 64},                       {},                                    Part,       Clothes, true,  true,  true) \
  ROW(DownClothes,     SetDownClothes,      7,  "SetDownClothes",     "SetDownClothes",      "downClothesLabel",     "clothes0", {"DownClothesItems", nullptr},     {"downClothes", "downClothes", 65},         {},                                    Part,       Clothes, true,  true,  true) \
  ROW(Shoe,            SetShoe,             10, "SetShoe",            "SetShoe",             "shoeLabel",            "clothes0", {"ShoeItems", nullptr},            {"shoe", "shoe", 66},                       {},                                    Part,       Clothes, true,  true,  true) \
  ROW(Sock,            SetSock,             9,  "SetSock",            "SetSock",             "sockLabel",            "clothes0", {"SockItems", nullptr},            {"sock", "sock", 30},                       {},                                    Part,       Clothes, true,  true,  true) \
  ROW(Body,            SetBodyAndHandColor, 5,  "SetBody",            "SetBodyAndHandColor", "bodyLabel",            "clothes2", {"BodyItems", nullptr},            {"body", "body", 20},                       {},                                    Part,       Clothes, true,  true,  true) \
  ROW(BackOrnament,    SetBackOrnament,     16, "SetBackOrnament",    "SetBackOrnament",     "backOrnamentLabel",    "clothes0", {"WingsItems", nullptr},           {"backOrnament", "backOrnament", 5},        {},                                    Part,       Clothes, true,  true,  true) \
  ROW(Eyebrow,         SetEyebrow,          1,  "SetEyebrow",         "SetEyebrow",          "eyebrowLabel",         "clothes2", {"EyebrowItems", nullptr},         {"eyebrow", "eyebrow", 44},                 {},                                    Part,       Face,    true,  true,  true) \
  ROW(Mouth,           SetMouth,            3,  "SetMouth",           "SetMouth",            "mouthLabel",           "clothes1", {"MouthItems", nullptr},           {"mouth", "mouth", 42},                     {},                                    Part,       Face,    true,  true,  true) \
  ROW(Eye,             SetEye,              2,  "SetEye",             "SetEye",              "eyeLabel",             "clothes1", {"EyeItems", nullptr},             {"eye", "eye", 43},                         {},                                    FirstPart,  Face,    true,  true,  true) \
  ROW(Blush,           SetBlush,            4,  "SetBlush",           "SetBlush",            "blushLabel",           "clothes1", {"BlushItems", nullptr},           {"blush", "blush", 40},                     {},                                    Part,       Face,    true,  true,  true) \
  ROW(Glasses,         SetGlasses,          18, "SetGlasses",         "SetGlasses",          "glassesLabel",         "clothes0", {"GlassesItems", nullptr},         {"glasses", "glasses", 84},                 {},                                    Part,       Clothes, true,  false, true) \
  ROW(LegAccessories,  SetLegAccessories,   19, "SetLegAccessories",  "SetLegAccessories",   "legAccessoriesLabel",  "clothes0", {"LegAccessoriesItems", nullptr},  {"legAccessories", "legAccessories", 32},   {},                                    Part,       Clothes, false, false, false)
// clang-format on

/// The slots, in the order of the character record (and of loading it).
enum class CharacterSlot : std::uint8_t {
#define TINSELLE_SLOT_NAME(slot, ...) slot,
  TINSELLE_CHARACTER_SLOTS(TINSELLE_SLOT_NAME)
#undef TINSELLE_SLOT_NAME
};
#define TINSELLE_SLOT_ONE(...) +1
inline constexpr std::size_t kCharacterSlotCount = 0 TINSELLE_CHARACTER_SLOTS(TINSELLE_SLOT_ONE);
#undef TINSELLE_SLOT_ONE

/// Which change of the character a player makes. The values are stable: catalogue lists and the
/// draw-order button are wired to them.
enum class PlayerEvent : std::int32_t {
#define TINSELLE_SLOT_EVENT(slot, event, value, ...) event = value,
  TINSELLE_CHARACTER_SLOTS(TINSELLE_SLOT_EVENT)
#undef TINSELLE_SLOT_EVENT
  /// Has no effect anywhere.
  SetTattoo = 17,
  SetShoeSort = 20,
  SetUpClothesSort = 21,
};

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

/// One row of the table (the columns in the order above).
struct CharacterSlotInfo {
  CharacterSlot slot;
  PlayerEvent event;
  const char* setterName;
  const char* undoName;
  const char* labelKey;
  const char* defaultLabel;
  /// The second one, if any, shares the slot (a coat or a dress).
  std::array<const char*, 2> catalogues;
  CharacterPartSpec part;
  CharacterPartSpec secondPart;
  SlotReach reach;
  SlotLook look;
  bool setBySuits;
  bool giftable;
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

/// The other record keys of a character.
namespace CharacterKeys {
inline constexpr const char* kHairIndex = "hairIndex";
inline constexpr const char* kHandColor = "handColor";
inline constexpr const char* kEyebrowColor = "eyebrowColor";
inline constexpr const char* kVestSort = "vestSort";
inline constexpr const char* kShoeSort = "shoeSort";
inline constexpr const char* kSpritePath = "spritePath";
}  // namespace CharacterKeys
