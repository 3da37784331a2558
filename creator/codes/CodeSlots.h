#pragma once
// The slots a character code holds, in the order of version 1 of the code (the order of the
// character record): each slot's label key, the catalogues its items come from and the label a
// new character wears there. Hair comes first; its colour travels beside it.
#include <array>
#include <cstddef>

namespace CharacterCode {

struct CodeSlot {
  const char* labelKey;
  std::array<const char*, 2> catalogues;  // the second, if any, shares the slot
  const char* defaultLabel;
};

inline constexpr std::size_t kCodeSlotCount = 19;
/// Every slot, hair first.
extern const std::array<CodeSlot, kCodeSlotCount> kCodeSlots;
/// The label of the empty look of the optional slots.
inline constexpr const char* kEmptyLook = "clothes0";

}  // namespace CharacterCode
