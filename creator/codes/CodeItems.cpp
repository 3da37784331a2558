#include "creator/codes/CodeItems.h"

#include <array>
#include <optional>
#include <string>

#include "ads/locks/AdsLockKeys.h"
#include "core/config/ContentAssets.h"

namespace CharacterCode {
namespace {

constexpr const char* kEmptyLook = "clothes0";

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
         Keys::IsLocked(Keys::HairStyleColorKey(f.item->key, f.catalogue, colour));
}

}  // namespace

ItemCheck CheckItems(CharacterLook& look) {
  ItemCheck check;
  std::vector<CharacterSlot> locked;
  for (const CharacterSlotInfo& info : kCharacterSlots) {
    const std::string& label = look.Label(info.slot);
    const bool hair = info.slot == CharacterSlot::Hair;
    if (!hair && label == info.defaultLabel) continue;
    // The empty look is only for the slots a new character leaves empty.
    if (label == kEmptyLook && std::string(info.defaultLabel) == kEmptyLook) continue;
    const std::optional<Found> found = Find(label, info.catalogues);
    if (!found) return check.unknownItem = true, check;
    if (hair) {
      if (look.hairIndex < 0 || look.hairIndex >= static_cast<int>(found->item->sprites.size()))
        return check.unknownItem = true, check;
      if (HairLocked(*found, look.hairIndex)) locked.push_back(info.slot);
    } else if (ItemLocked(*found)) {
      locked.push_back(info.slot);
    }
  }
  // Nothing changes before every item is known: a refused code leaves the look as read.
  for (CharacterSlot slot : locked) {
    look.Label(slot) = SlotInfo(slot).defaultLabel;
    if (slot == CharacterSlot::Hair) look.hairIndex = 0;
  }
  check.leftLocked = std::move(locked);
  return check;
}

}  // namespace CharacterCode
