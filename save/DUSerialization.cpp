/*
 * Holds the save service's working state and keeps it in step with the store. Changes go to a
 * table in memory first and then to the store's copy, and reach the device only through WriteFile.
 * SaveDictionary replaces a whole record, while list operations go through StoreListChange, which
 * touches a single entry when the revisions show that both copies agree. Global values are one
 * more record saved by the same route. Templates follow their own path: preload them, instantiate
 * the listed objects, then drop the cache.
 */
#include "save/DUSerialization.h"

#include <exception>

#include "engine/scene/SceneObject.h"

namespace {

struct State {
  DUSerialization::Table offSceneTable;
  std::map<std::string, std::vector<std::string>, std::less<>> sceneObjectTable;
  std::map<std::string, Engine::TemplatePtr, std::less<>> preloadedTemplates;
  // Cached global record; stays unset until one is found in the store or the first value is put.
  std::optional<Engine::SaveRecord> globalData;
  // The store's revision of each key at the moment offSceneTable and the store last agreed on
  // it. While the store still has that revision, a list can change in both places by one entry
  // instead of being copied whole.
  std::map<std::string, std::uint64_t, std::less<>> agreed;
};

// A function-local static is built on first use, so calls made during other static initialisation
// still find it constructed.
State& S() {
  static State state;
  return state;
}

// "a|b" gives {"a", "b"} and "a|" gives {"a", ""}. Empty text gives no parts at all, so a scene
// without keys starts with an empty list.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  size_t from = 0;
  for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', from)) {
    parts.push_back(text.substr(from, bar - from));
    from = bar + 1;
  }
  parts.push_back(text.substr(from));
  return parts;
}

// Undoes Split as long as the parts are non-empty and contain no bar themselves.
std::string Join(const std::vector<std::string>& parts) {
  std::string text;
  for (const auto& p : parts) {
    if (!text.empty()) text += '|';
    text += p;
  }
  return text;
}

}  // namespace

Engine::SaveFile& DUSerialization::Store() { return Engine::SaveFile::Default(); }

bool DUSerialization::StoreExists() { return Store().IsLoaded(); }

bool DUSerialization::RefusedBeforeRead(std::string_view key) {
  if (StoreExists()) return false;
  Nimbra::Log::ErrorFormat("DUSerialization: \"{0}\" was not changed: the save file has not been read yet", key);
  return true;
}

DUSerialization::Table& DUSerialization::offSceneTable() { return S().offSceneTable; }

void DUSerialization::ResetState() { S() = State(); }

void DUSerialization::ReadFile() {
  Store().ReadFile();
  // Noted revisions describe the content before this read. Without them, the next change to each
  // list saves it whole and notes a new revision.
  S().agreed.clear();
}

void DUSerialization::WriteFile() {
  if (StoreExists()) Store().WriteFile();
}

bool DUSerialization::HasBeenSaved(std::string_view key) { return StoreExists() && Store().KeyExists(key); }

std::optional<DUSerialization::Record> DUSerialization::LoadDictionary(std::string_view key) {
  if (!StoreExists()) return std::nullopt;
  return Store().Load(key);
}

// Keeps the keys of one scene as a global value named after the scene, such as "id1|id2". A key
// already listed returns early, so saving the same object again does not store the global record
// again.
void DUSerialization::RegisterOrigin(const std::string& scene, std::string_view key) {
  auto& table = S().sceneObjectTable;
  auto it = table.find(scene);
  if (it == table.end()) it = table.emplace(scene, Split(GetGlobalValue<std::string>(scene, ""))).first;
  for (const auto& k : it->second)
    if (k == key) return;
  it->second.emplace_back(key);
  SetGlobalValue<std::string>(scene, Join(it->second));
}

void DUSerialization::SaveDictionary(std::string_view key, Record dict) {
  if (RefusedBeforeRead(key)) return;
  if (auto origin = dict.Get<std::string>("originScene"); origin && !origin->empty()) RegisterOrigin(*origin, key);
  auto& table = S().offSceneTable;
  auto it = table.find(key);
  if (it == table.end()) {
    table.emplace(std::string(key), dict);
  } else {
    // The by-value parameter matters here: StoreListChange passes a reference to a table entry,
    // which may be the very one being overwritten.
    it->second = dict;
  }
  Store().Save(key, std::move(dict));
  // Read after Save, so the revision belongs to the content just stored; taken earlier, it would
  // never match and every list change would copy the whole list.
  S().agreed.insert_or_assign(std::string(key), Store().Revision(key));
}

// Expects list to hold the change already. If revision 7 was noted and the store still reports 7,
// only the entry is changed; if the store has moved to 8, the whole list is saved.
template <class Change>
void DUSerialization::StoreListChange(std::string_view listKey, const Record& list, Change change) {
  auto& agreed = S().agreed;
  auto it = agreed.find(listKey);
  const Engine::SaveValue* origin = list.Find("originScene");
  // A list with a non-empty origin scene must take the long way, because only SaveDictionary
  // registers the origin.
  const bool plain = !origin || !origin->TryGet<std::string>() || origin->TryGet<std::string>()->empty();
  if (plain && it != agreed.end() && it->second == Store().Revision(listKey)) {
    // The stored list is the one we hold: change just the entry, which writes just its row.
    if (change(Store())) {
      // The entry change may have given the key a new revision; noting it keeps the short way open
      // for the next change.
      it->second = Store().Revision(listKey);
      return;
    }
  }
  SaveDictionary(listKey, list);
}

void DUSerialization::EraseSavedData(std::string_view key) {
  if (RefusedBeforeRead(key)) return;
  auto& table = S().offSceneTable;
  if (auto it = table.find(key); it != table.end()) table.erase(it);
  // Drops the noted revision with the record, so a list later created under this key is first
  // saved whole.
  if (auto it = S().agreed.find(key); it != S().agreed.end()) S().agreed.erase(it);
  Store().DeleteKey(key);
}

DUSerialization::Record& DUSerialization::GetOrLoadDictionary(std::string_view findKey, std::string_view loadKey,
                                                              Table& table) {
  auto it = table.find(findKey);
  // An empty record counts as not loaded, so the store is asked again on each call until there is
  // something to hold.
  if (it != table.end() && !it->second.Empty()) return it->second;
  Record loaded = LoadDictionary(loadKey).value_or(Record());
  if (it == table.end()) return table.emplace(std::string(findKey), std::move(loaded)).first->second;
  it->second = std::move(loaded);
  return it->second;
}

DUSerialization::Record& DUSerialization::GetOrLoadOffSceneDictionary(std::string_view listKey) {
  return GetOrLoadDictionary(listKey, listKey, S().offSceneTable);
}

bool DUSerialization::AddOffSceneObject(std::string_view listKey, std::string_view id, std::string_view templateName) {
  if (RefusedBeforeRead(listKey)) return false;
  Record& list = GetOrLoadOffSceneDictionary(listKey);
  // An ID already listed keeps its old template name; nothing is stored.
  if (list.Contains(id)) return false;
  list.Set(id, std::string(templateName));
  StoreListChange(listKey, list, [&](Engine::SaveFile& store) {
    return store.SetEntry(listKey, id, Engine::SaveValue(std::string(templateName)));
  });
  return true;
}

bool DUSerialization::RemoveOffSceneObject(std::string_view listKey, std::string_view id) {
  if (RefusedBeforeRead(listKey)) return false;
  Record& list = GetOrLoadOffSceneDictionary(listKey);
  if (!list.Remove(id)) return false;
  StoreListChange(listKey, list, [&](Engine::SaveFile& store) { return store.RemoveEntry(listKey, id); });
  return true;
}

// Takes the ID off the list before erasing the record, then writes once so that both changes reach
// the device together.
void DUSerialization::RemoveCreatedPlayer(std::string_view id, std::string_view listKey) {
  if (RefusedBeforeRead(id)) return;
  Record& list = GetOrLoadDictionary(listKey, listKey, S().offSceneTable);
  list.Remove(id);
  StoreListChange(listKey, list, [&](Engine::SaveFile& store) { return store.RemoveEntry(listKey, id); });
  EraseSavedData(id);
  WriteFile();
}

// With create false, a lookup leaves the cache unset when nothing is stored, so reading a global
// value never makes a record.
DUSerialization::Record* DUSerialization::GlobalData(bool create) {
  auto& data = S().globalData;
  if (!data) {
    if (auto stored = LoadDictionary(kGlobalData)) {
      data = std::move(*stored);
    } else if (create) {
      data = Record();
    }
  }
  return data ? &*data : nullptr;
}

void DUSerialization::PutGlobal(std::string_view name, Engine::SaveValue value) {
  if (RefusedBeforeRead(kGlobalData)) return;
  Record* data = GlobalData(true);
  data->Set(name, std::move(value));
  SaveDictionary(kGlobalData, *data);
}

// ---- templates ----

Engine::Task<> DUSerialization::PreloadOffSceneTemplatesByName(std::string listKey) {
  if (!HasBeenSaved(listKey)) co_return;
  // A copy, because the table can change while the coroutine waits for a template.
  Record list = GetOrLoadOffSceneDictionary(listKey);
  co_await PreloadTemplates(std::move(list));
}

Engine::Task<> DUSerialization::PreloadTemplates(Record list) {
  for (const auto& [id, value] : list) {
    const std::string* text = value.TryGet<std::string>();
    // A value that is not text becomes an empty name, which PreloadTemplate skips.
    std::string name = text ? *text : std::string();
    co_await PreloadTemplate(std::move(name));
  }
}

Engine::Task<> DUSerialization::PreloadTemplate(std::string name) {
  if (name.empty() || S().preloadedTemplates.contains(name)) co_return;
  Nimbra::Log::Debug("Loading prefab: " + name);
  // The awaited task is a named local: the loader's handle and task must outlive the wait.
  auto load = Engine::AssetLoader::LoadAssetAsync<Engine::ObjectTemplate>(name).ToTask();
  Engine::TemplatePtr loaded;
  std::string failure;
  bool canceled = false;
  try {
    loaded = co_await load;
  } catch (const Engine::TaskCanceledError&) {
    canceled = true;  // the load was called off: nothing to report
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (canceled) co_return;
  if (!failure.empty()) Nimbra::Log::WarningFormat("Failed to load prefab {0}: {1}", name, failure);
  // A failed or cancelled load leaves the name out of the cache, so a later call tries it again.
  if (loaded) S().preloadedTemplates.insert_or_assign(name, std::move(loaded));
}

void DUSerialization::ClearPreloadedTemplates() { S().preloadedTemplates.clear(); }

Engine::TemplatePtr DUSerialization::FindPreloadedTemplate(std::string_view name) {
  auto it = S().preloadedTemplates.find(name);
  return it == S().preloadedTemplates.end() ? nullptr : it->second;
}

void DUSerialization::LoadOffSceneObjectsByPreload(Engine::Transform* parent, std::string_view listKey) {
  if (!HasBeenSaved(listKey)) return;
  const Record list = GetOrLoadOffSceneDictionary(listKey);  // a copy: loading objects may save
  for (const auto& [id, value] : list) {
    const std::string* found = value.TryGet<std::string>();
    const std::string templateName = found ? *found : std::string();
    // The object is skipped but its entry stays in the list.
    if (templateName.empty()) {
      Nimbra::Log::Warning("ID[" + id + "]: prefabName is empty!");
      continue;
    }
    const Engine::TemplatePtr preloaded = FindPreloadedTemplate(templateName);
    if (!preloaded) {
      Nimbra::Log::Warning("$ID[" + id + "]: cannot find prefab of " + templateName + " in preload prefabs");
      continue;
    }
    // The name must be the ID, since DUObject looks up its record by the scene object's name.
    if (Engine::SceneObject* object = preloaded->Instantiate(parent)) object->SetName(id);
  }
  // Empties the cache for all lists, so another list needs its own preload before it is recreated.
  ClearPreloadedTemplates();
}
