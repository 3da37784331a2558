#pragma once
// SettingDataManager: the creator's catalogue registry. The scene hands it every catalogue
// asset by name (peopleItems); each item list merges the one it shows when it is created and
// then reads its items from here, so all lists of a visit share one copy of each catalogue.
#include <map>
#include <memory>
#include <string>

#include "core/config/ListAssets.h"
#include "core/config/ScriptableDictionaries.h"
#include "engine/scene/Component.h"

class SettingDataManager : public Engine::Behaviour {
 public:
  /// Catalogue assets by catalogue name ("HairItems", ...), set by the scene.
  std::shared_ptr<Nimbra::Scriptables::ScriptableAssetDictionary> peopleItems;
  /// The catalogues merged so far, by name.
  std::map<std::string, std::shared_ptr<Nimbra::Scriptables::DressUpItems>> data;

  /// Stores the catalogue dataName of peopleItems in data when it is an item catalogue;
  /// stores nothing under that name otherwise.
  void Merge(const std::string& dataName);
  /// Items of the merged catalogue; -1 with the logged error "Dictionary no has  dataName:{0}"
  /// when it was not merged (or holds nothing).
  int GetDressUpItemsCount(const std::string& dataName) const;
  /// The merged catalogue, or null (no error logged).
  Nimbra::Scriptables::DressUpItems* Items(const std::string& dataName) const;
  /// The item at index of a merged catalogue, or null when either is missing.
  Nimbra::Scriptables::DressUpItemPtr Item(const std::string& dataName, int index) const;
};
