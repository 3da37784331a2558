#include "model/character/CharacterSlots.h"

namespace {

using S = CharacterSlot;
using E = PlayerEvent;
using R = SlotReach;
using L = SlotLook;

constexpr const char* kEmptyLook = "clothes0";

}  // namespace

// clang-format off
const std::array<CharacterSlotInfo, kCharacterSlotCount> kCharacterSlots{{
//  slot              event                  setter                undo name               label key               default     catalogues                            part                                          second part                       reach         look      suits  gift   reset
  {S::Hair,            E::SetHair,            "SetHair",            "SetHair",              "hairLabel",            "clothes1", {"HairItems", nullptr},               {"frontHair", "hairFront", 80},               {"backHair", "hairBack", 10},     R::HairColour, L::Clothes, false, false, true},
  {S::Headgear,        E::SetHeadgear,        "SetHeadgear",        "SetHeadgear",          "headgearLabel",        kEmptyLook, {"HeadgearItems", nullptr},           {"headgear", "headgear", 90},                 {},                               R::Part,       L::Clothes, true,  true,  true},
  {S::Earrings,        E::SetEarrings,        "SetEarrings",        "SetEarrings",          "earringsLabel",        kEmptyLook, {"EarringsItems", nullptr},           {"earrings", "earrings", 82},                 {},                               R::Part,       L::Clothes, true,  true,  true},
  {S::FaceAccessories, E::SetFaceAccessories, "SetFaceAccessories", "SetFaceAccessories",   "faceAccessoriesLabel", kEmptyLook, {"FaceAccessoriesItems", nullptr},    {"faceAccessories", "faceAccessories", 45},   {},                               R::Part,       L::Clothes, true,  true,  true},
  {S::Bags,            E::SetBags,            "SetBags",            "SetBags",              "bagsLabel",            kEmptyLook, {"BagsItems", nullptr},               {"bags", "bags", 74},                         {},                               R::Part,       L::Clothes, true,  true,  true},
  {S::UpClothes,       E::SetUpClothes,       "SetUpClothes",       "SetUpClothes",         "upClothesLabel",       kEmptyLook, {"CoatItems", "DressItems"},          {"upClothes", "upClothes", 70},               {"upClothesBack", "upClothesBack", 8}, R::EveryPart, L::Clothes, true, true, true},
  {S::Necklace,        E::SetNecklace,        "SetNecklace",        "SetNecklace",          "necklaceLabel",        kEmptyLook, {"NecklaceItems", nullptr},           {"necklace", "necklace", 68},                 {},                               R::Part,       L::Clothes, true,  true,  true},
  {S::Vest,            E::SetVest,            "SetVest",            "SetVest",              "vestLabel",            kEmptyLook, {"VestItems", nullptr},               {"vest", "vest", 64},                         {},                               R::Part,       L::Clothes, true,  true,  true},
  {S::DownClothes,     E::SetDownClothes,     "SetDownClothes",     "SetDownClothes",       "downClothesLabel",     kEmptyLook, {"DownClothesItems", nullptr},        {"downClothes", "downClothes", 65},           {},                               R::Part,       L::Clothes, true,  true,  true},
  {S::Shoe,            E::SetShoe,            "SetShoe",            "SetShoe",              "shoeLabel",            kEmptyLook, {"ShoeItems", nullptr},               {"shoe", "shoe", 66},                         {},                               R::Part,       L::Clothes, true,  true,  true},
  {S::Sock,            E::SetSock,            "SetSock",            "SetSock",              "sockLabel",            kEmptyLook, {"SockItems", nullptr},               {"sock", "sock", 30},                         {},                               R::Part,       L::Clothes, true,  true,  true},
  {S::Body,            E::SetBodyAndHandColor, "SetBody",           "SetBodyAndHandColor",  "bodyLabel",            "clothes2", {"BodyItems", nullptr},               {"body", "body", 20},                         {},                               R::Part,       L::Clothes, true,  true,  true},
  {S::BackOrnament,    E::SetBackOrnament,    "SetBackOrnament",    "SetBackOrnament",      "backOrnamentLabel",    kEmptyLook, {"WingsItems", nullptr},              {"backOrnament", "backOrnament", 5},          {},                               R::Part,       L::Clothes, true,  true,  true},
  {S::Eyebrow,         E::SetEyebrow,         "SetEyebrow",         "SetEyebrow",           "eyebrowLabel",         "clothes2", {"EyebrowItems", nullptr},            {"eyebrow", "eyebrow", 44},                   {},                               R::Part,       L::Face,    true,  true,  true},
  {S::Mouth,           E::SetMouth,           "SetMouth",           "SetMouth",             "mouthLabel",           "clothes1", {"MouthItems", nullptr},              {"mouth", "mouth", 42},                       {},                               R::Part,       L::Face,    true,  true,  true},
  {S::Eye,             E::SetEye,             "SetEye",             "SetEye",               "eyeLabel",             "clothes1", {"EyeItems", nullptr},                {"eye", "eye", 43},                           {},                               R::FirstPart,  L::Face,    true,  true,  true},
  {S::Blush,           E::SetBlush,           "SetBlush",           "SetBlush",             "blushLabel",           "clothes1", {"BlushItems", nullptr},              {"blush", "blush", 40},                       {},                               R::Part,       L::Face,    true,  true,  true},
  {S::Glasses,         E::SetGlasses,         "SetGlasses",         "SetGlasses",           "glassesLabel",         kEmptyLook, {"GlassesItems", nullptr},            {"glasses", "glasses", 84},                   {},                               R::Part,       L::Clothes, true,  false, true},
  {S::LegAccessories,  E::SetLegAccessories,  "SetLegAccessories",  "SetLegAccessories",    "legAccessoriesLabel",  kEmptyLook, {"LegAccessoriesItems", nullptr},     {"legAccessories", "legAccessories", 32},     {},                               R::Part,       L::Clothes, false, false, false},
}};
// clang-format on

const CharacterSlotInfo& SlotInfo(CharacterSlot slot) { return kCharacterSlots[SlotIndex(slot)]; }

std::optional<CharacterSlot> SlotOfEvent(PlayerEvent event) {
  for (const CharacterSlotInfo& row : kCharacterSlots)
    if (row.event == event) return row.slot;
  return std::nullopt;
}

std::optional<CharacterSlot> SlotOfSetter(std::string_view setterName) {
  for (const CharacterSlotInfo& row : kCharacterSlots)
    if (setterName == row.setterName) return row.slot;
  return std::nullopt;
}

std::optional<CharacterSlot> SlotOfCatalogue(std::string_view catalogue) {
  for (const CharacterSlotInfo& row : kCharacterSlots)
    for (const char* name : row.catalogues)
      if (name && catalogue == name) return row.slot;
  return std::nullopt;
}
