#pragma once
// What a pasted character may wear here: every item of a code must be one this game has (a
// label of the slot's catalogue, the slot's empty look, a hair colour the style comes in), and
// what is still locked for this player stays locked: the character wears the look of a new
// character in that slot instead. A code never unlocks anything.
#include <vector>

#include "model/character/CharacterLook.h"

namespace CharacterCode {

struct ItemCheck {
  /// Some item is not in this game: the code is refused.
  bool unknownItem = false;
  /// The slots that were still locked and now hold their default, in slot order.
  std::vector<CharacterSlot> leftLocked;
};

/// Checks the labels of a decoded look against the catalogues and the stored unlocks,
/// replacing each locked item by the slot's default in look (nothing changes when an item is
/// unknown).
ItemCheck CheckItems(CharacterLook& look);

}  // namespace CharacterCode
