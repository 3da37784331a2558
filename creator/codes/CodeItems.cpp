#include "creator/codes/CodeItems.h"

#include <array>
#include <optional>

#include "ads/locks/AdsLockKeys.h"
#include "core/config/ContentAssets.h"
#include "creator/character/DUSelectPlayer.h"
#include "creator/codes/CodeSlots.h"

namespace CharacterCode {
namespace {

struct Found {
  Nimbra::Scriptables::DressUpItemPtr item;
  const char* catalogue = nullptr;
};

std::optional<Found> Find(const std::string& label, const std::array<const char*, 2>& catalogues) {
  for (const char* name : catalogues) {
    if (!name) continue;
    auto items = Nimbra::Scriptables::ContentAssets::LoadDressUpItems(name);
    if (!items) continue;
    for (const auto& item : items->objects)
      if (item && item->key == label) return Found{item, name};
  }
  return std::nullopt;
}

bool ItemLocked(const Found& f) {
  return f.item->adsLock &&
         Nimbra::Ads::AdsLockKeys::IsLocked(Nimbra::Ads::AdsLockKeys::ItemKey(f.item->key, f.catalogue));
}

// A hair colour is free for a free style's first colour, and otherwise once either hair list
// stored its unlock.
bool HairLocked(const Found& f, int colour) {
  namespace Keys = Nimbra::Ads::AdsLockKeys;
  if (colour == 0 && !f.item->adsLock) return false;
  return Keys::IsLocked(Keys::HairColorKey(f.item->key, colour)) &&
         Keys::IsLocked(Keys::HairStyleColorKey(f.item->key, kCodeSlots[0].catalogues[0], colour));
}

}  // namespace

ItemCheck CheckItems(Engine::SaveRecord& character) {
  ItemCheck check;
  std::vector<std::pair<const char*, const char*>> resets;

  const std::string hair = character.Get<std::string>(DUSelectPlayer::kHairLabel).value_or("");
  const int colour = character.Get<std::int32_t>(DUSelectPlayer::kHairIndex).value_or(0);
  const std::optional<Found> hairItem = Find(hair, kCodeSlots[0].catalogues);
  if (!hairItem || colour < 0 || colour >= static_cast<int>(hairItem->item->sprites.size())) {
    check.unknownItem = true;
    return check;
  }
  const bool hairLocked = HairLocked(*hairItem, colour);

  for (std::size_t i = 1; i < kCodeSlotCount; ++i) {
    const CodeSlot& slot = kCodeSlots[i];
    const std::string label = character.Get<std::string>(slot.labelKey).value_or("");
    if (label == slot.defaultLabel || label == kEmptyLook) {
      if (label == kEmptyLook && std::string(slot.defaultLabel) != kEmptyLook) return check.unknownItem = true, check;
      continue;
    }
    const std::optional<Found> found = Find(label, slot.catalogues);
    if (!found) return check.unknownItem = true, check;
    if (ItemLocked(*found)) resets.emplace_back(slot.labelKey, slot.defaultLabel);
  }

  // Nothing is changed before every item is known: a refused code leaves the record as read.
  if (hairLocked) {
    character.Set(DUSelectPlayer::kHairLabel, std::string(kCodeSlots[0].defaultLabel));
    character.Set(DUSelectPlayer::kHairIndex, 0);
    check.leftLocked.push_back(DUSelectPlayer::kHairLabel);
  }
  for (auto [key, label] : resets) {
    character.Set(key, std::string(label));
    check.leftLocked.push_back(key);
  }
  return check;
}

}  // namespace CharacterCode
