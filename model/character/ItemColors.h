#pragma once
// Colours a player gives clothing and accessories. Each recolourable slot remembers one colour
// per item (by label), so a piece keeps its colour when the slot shows another piece and then
// this one again; an item without a colour shows its authored look. The character record keeps
// each colour under a key of its own, "itemColor.<label key>.<label>" (for example
// "itemColor.vestLabel.clothes3"), which records written before colours existed lack (they load
// with every piece in its authored look) and which builds that know no colours never read.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "model/character/CharacterSlots.h"

/// True for the clothing and accessory slots (hair, face and body colours work otherwise).
bool SlotTakesItemColor(CharacterSlot slot);

/// The record key of the colour of label in slot.
std::string ItemColorKey(CharacterSlot slot, std::string_view label);

/// A record key of an item colour, split into its slot and label.
struct ItemColorKeyParts {
  CharacterSlot slot;
  std::string label;
};
/// The slot and label of an item colour key; none for any other key, a slot that takes no
/// colour or an empty label.
std::optional<ItemColorKeyParts> ParseItemColorKey(std::string_view key);

/// The common prefix of item colour keys, as reports name a bad one.
const char* ItemColorKeyTag();

/// The sprite-library category of a recolourable part's twin: the same pictures drawn in light
/// greys under their outline, which the renderer multiplies by the colour.
std::string TintCategory(std::string_view category);
