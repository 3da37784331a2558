#pragma once
// DUSerialization: the game's save service over the key-value save package. Everything the
// player makes lives in one save file of records (text keys to typed values) under top-level
// keys: one record per object ID, plus
//   "objectDictionary"  objects placed on the main screen: ID -> template name
//   "PlayerDictionary"  created characters: ID -> "PlayerBase"
//   "_GLOBAL_DATA_"     named global values
// ReadFile loads the file into memory once; every operation works on that copy and only
// WriteFile reaches the device. Adding or removing one object costs the same whatever the
// length of its list: lists are indexed records, changed by one entry in memory and in the
// store. Templates of the saved objects can be preloaded before a scene change so the objects
// are recreated synchronously when the scene starts. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/app/Log.h"
#include "engine/assets/AssetLoader.h"
#include "engine/scene/Transform.h"
#include "engine/storage/SaveFile.h"
#include "engine/tasks/Task.h"

class DUSerialization {
 public:
  using Record = Engine::SaveRecord;
  using Table = std::map<std::string, Record, std::less<>>;

  static constexpr const char* kObjectDictionary = "objectDictionary";
  static constexpr const char* kPlayerDictionary = "PlayerDictionary";
  static constexpr const char* kGlobalData = "_GLOBAL_DATA_";
  /// The template name characters are listed under in "PlayerDictionary".
  static constexpr const char* kPlayerTemplate = "PlayerBase";

  /// Reads the save file into memory (once, at start-up).
  static void ReadFile();
  /// Writes the memory copy to the device when a file was read; otherwise does nothing.
  static void WriteFile();
  /// True when the store exists and holds key.
  static bool HasBeenSaved(std::string_view key);
  /// The record under key, or nothing when the store or the key is absent.
  static std::optional<Record> LoadDictionary(std::string_view key);
  static Record CreateDictionary() { return Record(); }
  /// Registers key under the record's "originScene" (if any), keeps the record in
  /// offSceneTable and stores it under key. Nothing reaches the device until WriteFile.
  ///
  /// Every change below (saving, erasing, list changes, global values) needs the save file read
  /// first: asked before ReadFile, it is refused with an error naming the key and changes
  /// nothing, since the read would silently throw it away.
  static void SaveDictionary(std::string_view key, Record dict);
  /// Forgets key in offSceneTable and deletes it from the store.
  static void EraseSavedData(std::string_view key);
  /// table[findKey] when it holds a non-empty record; otherwise the record under loadKey (or an
  /// empty one), put into table. The reference stays valid until table changes that key.
  /// Change off-scene lists only through the operations below (or save them again with
  /// SaveDictionary): they keep the list and the store's copy in step one entry at a time.
  static Record& GetOrLoadDictionary(std::string_view findKey, std::string_view loadKey, Table& table);
  /// GetOrLoadDictionary(listKey, listKey, offSceneTable).
  static Record& GetOrLoadOffSceneDictionary(std::string_view listKey);
  /// Adds id -> templateName to the list and saves the list; false when id is already listed
  /// (or the file was not read yet).
  static bool AddOffSceneObject(std::string_view listKey, std::string_view id, std::string_view templateName);
  /// Removes id from the list and saves the list; false when id was not listed.
  static bool RemoveOffSceneObject(std::string_view listKey, std::string_view id);
  /// Removes a character from its list, erases its record and writes the file.
  static void RemoveCreatedPlayer(std::string_view id, std::string_view listKey);

  /// Loads the templates named in the list (when the list is saved), one after another.
  static Engine::Task<> PreloadOffSceneTemplatesByName(std::string listKey);
  /// Loads the template named by each entry value, in order, one at a time.
  static Engine::Task<> PreloadTemplates(Record list);
  /// Loads one template through the keyed asset loader into preloadedTemplates (skipped when
  /// the name is empty or already there). A failed load is logged as a warning.
  static Engine::Task<> PreloadTemplate(std::string name);
  static void ClearPreloadedTemplates();
  /// The preloaded template of that name, or nullptr.
  static Engine::TemplatePtr FindPreloadedTemplate(std::string_view name);
  /// Recreates every listed object from its preloaded template as a child of parent, named by
  /// its ID; then empties preloadedTemplates.
  static void LoadOffSceneObjectsByPreload(Engine::Transform* parent, std::string_view listKey);

  /// The global value name as T; defaultValue when absent, or (logged) of another kind.
  template <class T>
  static T GetGlobalValue(std::string_view name, T defaultValue);
  /// Sets a global value, stores "_GLOBAL_DATA_" and returns value.
  template <class T>
  static T SetGlobalValue(std::string_view name, T value);

  /// The records saved or loaded as lists during this run, by key.
  static Table& offSceneTable();
  /// Forgets every table (the store is left alone). For tests and tools.
  static void ResetState();

 private:
  static Engine::SaveFile& Store();
  static bool StoreExists();
  /// True (and logged) when a change of key is asked before the save file was read.
  static bool RefusedBeforeRead(std::string_view key);
  /// globalData, loaded on first use; null while nothing is stored.
  static Record* GlobalData(bool create);
  static void PutGlobal(std::string_view name, Engine::SaveValue value);
  static void RegisterOrigin(const std::string& scene, std::string_view key);
  /// Stores a list after one change: applied to the store's copy in place when that copy is the
  /// one last stored from offSceneTable, else the whole list is saved.
  template <class Change>
  static void StoreListChange(std::string_view listKey, const Record& list, Change change);
};

template <class T>
T DUSerialization::GetGlobalValue(std::string_view name, T defaultValue) {
  const Record* data = GlobalData(false);
  if (!data) return defaultValue;
  const Engine::SaveValue* value = data->Find(name);
  if (!value) return defaultValue;
  if (const T* typed = value->TryGet<T>()) return *typed;
  Nimbra::Log::ErrorFormat("DUSerialization: global value {0} is not of the requested kind", name);
  return defaultValue;
}

template <class T>
T DUSerialization::SetGlobalValue(std::string_view name, T value) {
  PutGlobal(name, Engine::SaveValue(value));
  return value;
}
