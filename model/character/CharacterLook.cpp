/*
 * Builds the starting looks, answers questions about colours and moves a look to and from a save
 * record. Reading starts from a base look and replaces just what the record holds in the right
 * kind, so gaps keep the base's values and are reported to the caller. Item colours are the
 * exception: they are taken from the record alone. Writing and reading use the same keys and have
 * to be changed together.
 */
#include "model/character/CharacterLook.h"

#include <charconv>
#include <utility>

#include "model/character/ItemColors.h"

namespace {

constexpr const char* kEmptyLook = "clothes0";

}  // namespace

// Draw orders come from the slot table here; DefaultCharacterLook replaces them with the constants
// in CharacterDefaults.
CharacterLook::CharacterLook()
    : shoeSort(SlotInfo(CharacterSlot::Shoe).part.sortingOrder),
      vestSort(SlotInfo(CharacterSlot::Vest).part.sortingOrder) {
  for (CharacterSlotState& state : slots) state.label = kEmptyLook;
}

CharacterLook DefaultCharacterLook() {
  CharacterLook look;
  for (const CharacterSlotInfo& row : kCharacterSlots) look.Label(row.slot) = row.defaultLabel;
  look.hairIndex = 0;
  look.handColor = CharacterDefaults::kHandColor;
  look.eyebrowColor = CharacterDefaults::kEyebrowColor;
  look.shoeSort = CharacterDefaults::kShoeSort;
  look.vestSort = CharacterDefaults::kVestSort;
  return look;
}

std::optional<Engine::Color> CharacterLook::ItemColor(CharacterSlot slot, const std::string& label) const {
  const auto& colors = slots[SlotIndex(slot)].itemColors;
  const auto it = colors.find(label);
  if (it == colors.end()) return std::nullopt;
  return it->second;
}

bool CharacterColorsDiffer(Engine::Color a, Engine::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  // A squared distance is compared with a squared limit, so no root is needed: the limit is about
  // 0.00001 in one channel, far below one step of 1/255.
  return dr * dr + dg * dg + db * db + da * da >= CharacterDefaults::kColorEpsilonSq;
}

std::optional<std::int32_t> ParseDecimalOrder(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "64" and "-3" pass, "64.0" stops at the point, and a leading
  // space or plus sign fails at once.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

void WriteCharacterRecord(const CharacterLook& look, Engine::SaveRecord& record) {
  record.Set(CharacterKeys::kHandColor, look.handColor);
  record.Set(CharacterKeys::kEyebrowColor, look.eyebrowColor);
  record.Set(LabelKey(CharacterSlot::Hair), look.Label(CharacterSlot::Hair));
  record.Set(CharacterKeys::kHairIndex, look.hairIndex);
  // Hair is skipped here because its label was written above beside its index.
  for (const CharacterSlotInfo& row : kCharacterSlots)
    if (row.slot != CharacterSlot::Hair) record.Set(row.labelKey, look.Label(row.slot));
  record.Set(CharacterKeys::kVestSort, look.vestSort);
  record.Set(CharacterKeys::kShoeSort, look.shoeSort);
  record.Set(CharacterKeys::kSpritePath, look.spritePath);
  // Colours held for a slot that takes none are left out.
  for (const CharacterSlotInfo& row : kCharacterSlots)
    for (const auto& [label, color] : look.slots[SlotIndex(row.slot)].itemColors)
      if (SlotTakesItemColor(row.slot)) record.Set(ItemColorKey(row.slot, label), color);
}

CharacterRecordReading ReadCharacterRecord(const Engine::SaveRecord& record, CharacterLook base) {
  CharacterRecordReading out{std::move(base), {}};
  CharacterLook& look = out.look;
  // The type of the target picks the kind asked for; key is kept as a bare pointer in missing, so
  // it must outlive the result.
  auto read = [&](const char* key, auto& into) {
    using T = std::decay_t<decltype(into)>;
    if (auto value = record.Get<T>(key))
      into = *value;
    else
      out.missing.push_back(key);
  };
  auto readOrder = [&](const char* key, std::int32_t& into) {
    if (auto number = record.Get<std::int32_t>(key)) {
      into = *number;
    } else if (auto text = record.Get<std::string>(key)) {
      if (const auto parsed = ParseDecimalOrder(*text))
        into = *parsed;
      else
        out.badOrders.emplace_back(key, *text);
    } else {
      out.missing.push_back(key);
    }
  };
  read(CharacterKeys::kHandColor, look.handColor);
  read(CharacterKeys::kEyebrowColor, look.eyebrowColor);
  // The hair's label and colour go together: without both, the hair stays as it is.
  auto hair = record.Get<std::string>(LabelKey(CharacterSlot::Hair));
  auto index = record.Get<std::int32_t>(CharacterKeys::kHairIndex);
  if (hair && index) {
    look.Label(CharacterSlot::Hair) = *hair;
    look.hairIndex = *index;
  } else {
    // One key is listed even if both are absent: the label then stands for the pair.
    out.missing.push_back(hair ? CharacterKeys::kHairIndex : LabelKey(CharacterSlot::Hair));
  }
  for (const CharacterSlotInfo& row : kCharacterSlots)
    if (row.slot != CharacterSlot::Hair) read(row.labelKey, look.Label(row.slot));
  readOrder(CharacterKeys::kShoeSort, look.shoeSort);
  readOrder(CharacterKeys::kVestSort, look.vestSort);
  read(CharacterKeys::kSpritePath, look.spritePath);
  // Item colours are optional keys: the record's colours are the character's, and a record
  // without any (one written before colours existed) shows every piece in its authored look.
  for (CharacterSlotState& state : look.slots) state.itemColors.clear();
  for (const auto& [key, value] : record) {
    const auto parts = ParseItemColorKey(key);
    if (!parts) continue;
    // The missing list stores bare pointers, so a tag is listed in place of the record's own key.
    if (auto color = record.Get<Engine::Color>(key))
      look.slots[SlotIndex(parts->slot)].itemColors[parts->label] = *color;
    else
      out.missing.push_back(ItemColorKeyTag());
  }
  return out;
}
