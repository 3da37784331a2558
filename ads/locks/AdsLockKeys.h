#pragma once
// The ad locks in the encrypted preferences: one bool per item, absent = locked, false =
// unlocked, never set back. Every caller of the same item composes the same key, so an item
// unlocked in a list is unlocked for the gifts too, and after a restart.
//
//   item in a category list or a gift    key + category name + "IsLockAds"   ("clothes3EyeItemsIsLockAds")
//   hair colour variant (creator)        key + "|" + index + "IsLockAds"     ("clothes1|2IsLockAds")
//   hair colour variant (style list)     key + hair category + "|" + index + "IsLockAds"
#include <string>
#include <string_view>

namespace Nimbra::Ads::AdsLockKeys {

inline constexpr const char* kSuffix = "IsLockAds";

/// An item of the list (or gift) whose category name is category.
std::string ItemKey(std::string_view key, std::string_view category);
/// One colour variant of a hair item in the creator's hair list and colour panel.
std::string HairColorKey(std::string_view key, int variant);
/// One colour variant of a hair item in the hair style list.
std::string HairStyleColorKey(std::string_view key, std::string_view hairCategory, int variant);

/// The hair catalogue, whose colours both hair views sell.
inline constexpr const char* kHairCategory = "HairItems";
/// One colour of a hair style is one unlock whichever view sold it: locked while neither of its
/// two keys (HairColorKey, HairStyleColorKey) stores the unlock. Keys stored by either view
/// before keep working.
bool IsHairColorLocked(std::string_view key, std::string_view hairCategory, int variant);
/// Stores the unlock of one hair colour under both of its keys.
void UnlockHairColor(std::string_view key, std::string_view hairCategory, int variant);

/// The stored state of a composed key: true (locked) when nothing is stored.
bool IsLocked(const std::string& lockKey);
/// Stores the unlock (false) for good.
void Unlock(const std::string& lockKey);

}  // namespace Nimbra::Ads::AdsLockKeys
