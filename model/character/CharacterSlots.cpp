#include "model/character/CharacterSlots.h"

namespace {

using enum SlotReach;
using enum SlotLook;

}  // namespace

const std::array<CharacterSlotInfo, kCharacterSlotCount> kCharacterSlots{{
#define TINSELLE_SLOT_ROW(slot, event, value, ...) {CharacterSlot::slot, PlayerEvent::event, __VA_ARGS__},
    TINSELLE_CHARACTER_SLOTS(TINSELLE_SLOT_ROW)
#undef TINSELLE_SLOT_ROW
}};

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
