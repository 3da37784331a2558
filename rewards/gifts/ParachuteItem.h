#pragma once
// One item of a parachute gift: its lock key (the same key the item's list uses, so unlocking
// the gift unlocks the list item), the category it belongs to and its catalogue entry.
#include <string>

#include "core/config/DressUpItem.h"

struct ParachuteItem {
  /// Item key + category name + "IsLockAds".
  std::string key;
  /// The category name (the catalogue's name, e.g. "HeadgearItems").
  std::string adsKey;
  Nimbra::Scriptables::DressUpItemPtr dressUpItem;
};
