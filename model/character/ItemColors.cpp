#include "model/character/ItemColors.h"

namespace {

constexpr std::string_view kPrefix = "itemColor.";
constexpr std::string_view kTintSuffix = "Tint";

}  // namespace

bool SlotTakesItemColor(CharacterSlot slot) {
  switch (slot) {
    case CharacterSlot::Hair:
    case CharacterSlot::Body:
    case CharacterSlot::Eyebrow:
    case CharacterSlot::Mouth:
    case CharacterSlot::Eye:
    case CharacterSlot::Blush:
      return false;
    default:
      return true;
  }
}

std::string ItemColorKey(CharacterSlot slot, std::string_view label) {
  std::string key(kPrefix);
  key += LabelKey(slot);
  key += '.';
  key += label;
  return key;
}

std::optional<ItemColorKeyParts> ParseItemColorKey(std::string_view key) {
  if (key.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  key.remove_prefix(kPrefix.size());
  const std::size_t dot = key.find('.');
  if (dot == std::string_view::npos || dot + 1 >= key.size()) return std::nullopt;
  const std::string_view labelKey = key.substr(0, dot);
  for (const CharacterSlotInfo& row : kCharacterSlots)
    if (labelKey == row.labelKey && SlotTakesItemColor(row.slot))
      return ItemColorKeyParts{row.slot, std::string(key.substr(dot + 1))};
  return std::nullopt;
}

const char* ItemColorKeyTag() { return "itemColor"; }

std::string TintCategory(std::string_view category) {
  std::string twin(category);
  twin += kTintSuffix;
  return twin;
}
