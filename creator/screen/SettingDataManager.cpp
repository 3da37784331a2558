/*
 * Collects item catalogues from the scene's assets by name; the lookups read only data, so Merge
 * must come before them.
 */
#include "creator/screen/SettingDataManager.h"

#include "core/app/Log.h"

using Nimbra::Scriptables::DressUpItems;

void SettingDataManager::Merge(const std::string& dataName) {
  if (!peopleItems) return;
  auto items = std::dynamic_pointer_cast<DressUpItems>(peopleItems->Get(dataName, nullptr));
  // A failed cast stores nothing and leaves an earlier entry under this name in place.
  if (items) data[dataName] = std::move(items);
}

int SettingDataManager::GetDressUpItemsCount(const std::string& dataName) const {
  DressUpItems* items = Items(dataName);
  if (!items) {
    Nimbra::Log::ErrorFormat("Dictionary no has  dataName:{0}", dataName);
    return -1;
  }
  return items->Count();
}

DressUpItems* SettingDataManager::Items(const std::string& dataName) const {
  auto it = data.find(dataName);
  return it == data.end() ? nullptr : it->second.get();
}

Nimbra::Scriptables::DressUpItemPtr SettingDataManager::Item(const std::string& dataName, int index) const {
  DressUpItems* items = Items(dataName);
  // With 5 items the valid indices are 0 to 4; -1 and 5 give null.
  if (!items || index < 0 || index >= items->Count()) return nullptr;
  return items->Get(index);
}
