/*
 * Turns JSON content files into shared configuration assets. Each loader builds a resource path
 * that doubles as its key in one process-wide cache, and parses only when that key holds no asset
 * of the wanted type. Unreadable files and malformed entries are logged or passed over, so the
 * caller still gets an asset, possibly an empty one, and that result stays cached until Reset or
 * ForgetStringDictionary drops it. The catalogue loader goes through the item loader, so both hand
 * out the same item lists.
 */
#include "core/config/ContentAssets.h"

#include <map>

#include "core/app/Log.h"
#include "engine/assets/Resources.h"

namespace Nimbra::Scriptables {
namespace {

std::map<std::string, std::shared_ptr<ConfigAsset>>& Cache() {
  static std::map<std::string, std::shared_ptr<ConfigAsset>> cache;
  return cache;
}

// A cached asset of another type counts as a miss: it is replaced in the cache, while earlier
// holders keep their own pointer to it.
template <class T, class Make>
std::shared_ptr<T> Shared(const std::string& path, Make make) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) {
    if (auto typed = std::dynamic_pointer_cast<T>(it->second)) return typed;
  }
  // make may load and cache other assets itself, as LoadCatalogue does, so the slot is written
  // only after it returns; if it throws, nothing is cached under path.
  std::shared_ptr<T> asset = make();
  cache[path] = asset;
  return asset;
}

// Demands exactly N numbers. On failure out may be partly written ([1, "x"] sets out[0] and
// returns false), so callers use it only after true.
template <size_t N>
bool ReadFloats(const nlohmann::json& json, float (&out)[N]) {
  if (!json.is_array() || json.size() != N) return false;
  for (size_t i = 0; i < N; ++i) {
    if (!json[i].is_number()) return false;
    out[i] = json[i].get<float>();
  }
  return true;
}

// Three channels get alpha 1, four are taken as they stand, without scaling or clamping: [1, 0.5,
// 0] becomes (1, 0.5, 0, 1). On failure color is left untouched.
bool ReadColor(const nlohmann::json& json, Engine::Color& color) {
  float c[4];
  if (json.is_array() && json.size() == 3) {
    float rgb[3];
    if (!ReadFloats(json, rgb)) return false;
    color = {rgb[0], rgb[1], rgb[2], 1.0f};
    return true;
  }
  if (!ReadFloats(json, c)) return false;
  color = {c[0], c[1], c[2], c[3]};
  return true;
}

std::optional<nlohmann::json> LoadContent(const std::string& path) {
  auto json = Engine::Resources::LoadJson(path);
  if (!json) Log::ErrorFormat("ContentAssets: cannot read {0}; the asset is empty", path);
  return json;
}

}  // namespace

std::string ContentAssets::SpriteResourcePath(std::string path) {
  for (const char* ext : {".svg", ".png"}) {
    // The length test keeps a bare ".svg" from becoming an empty path. Example: "hair/a.svg"
    // becomes "hair/a", then "art/hair/a" below.
    if (path.size() > 4 && path.ends_with(ext)) path.resize(path.size() - 4);
  }
  if (!path.starts_with("art/")) path = "art/" + path;
  return path;
}

// A null entry keeps its slot as a null item, but an entry of another non-object type is dropped
// and later items move up: [null, 5, {}] gives two objects. spritePaths, when given, is appended
// to in step with objects, so an empty vector passed in ends up with matching indexes.
std::shared_ptr<DressUpItems> ContentAssets::DressUpItemsFromJson(const nlohmann::json& json, bool resolveSprites,
                                                                  std::vector<std::vector<std::string>>* spritePaths) {
  auto items = std::make_shared<DressUpItems>();
  if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array()) {
    Log::Error("ContentAssets: a catalogue needs an \"objects\" array; the catalogue is empty");
    return items;
  }
  if (json.contains("name") && json["name"].is_string()) items->name = json["name"].get<std::string>();
  int index = 0;
  for (const auto& entry : json["objects"]) {
    // Counts source positions, skipped entries included, so the warning points at the right place
    // in the JSON.
    const int at = index++;
    if (entry.is_null()) {
      items->objects.push_back(nullptr);
      if (spritePaths) spritePaths->emplace_back();
      continue;
    }
    if (!entry.is_object()) {
      Log::WarningFormat("ContentAssets: {0} item {1} is not an object; skipped", items->name, at);
      continue;
    }
    auto item = std::make_shared<DressUpItem>();
    float v2[2], v3[3];
    // Each field is optional: a missing or wrongly typed one silently leaves the default set by
    // DressUpItem.
    if (auto it = entry.find("offset"); it != entry.end() && ReadFloats(*it, v2)) item->offset = {v2[0], v2[1]};
    if (auto it = entry.find("scale"); it != entry.end() && ReadFloats(*it, v3)) item->scale = {v3[0], v3[1], v3[2]};
    if (auto it = entry.find("key"); it != entry.end() && it->is_string()) item->key = it->get<std::string>();
    if (auto it = entry.find("weight"); it != entry.end() && it->is_number()) item->weight = it->get<float>();
    if (auto it = entry.find("adsLock"); it != entry.end() && it->is_boolean()) item->adsLock = it->get<bool>();
    if (auto it = entry.find("eventName"); it != entry.end() && it->is_string())
      item->eventName = it->get<std::string>();
    std::vector<std::string> paths;
    if (auto it = entry.find("sprites"); it != entry.end() && it->is_array()) {
      for (const auto& sprite : *it) {
        // A sprite that is not a string still takes a place, as an empty path and a default
        // source, so the sprites after it keep their index.
        const std::string path = sprite.is_string() ? SpriteResourcePath(sprite.get<std::string>()) : std::string();
        paths.push_back(path);
        item->sprites.push_back(resolveSprites && !path.empty() ? Engine::SpriteSource::FromPath(path)
                                                                : Engine::SpriteSource());
      }
    }
    if (spritePaths) spritePaths->push_back(std::move(paths));
    items->objects.push_back(std::move(item));
  }
  return items;
}

std::shared_ptr<DressUpItems> ContentAssets::LoadDressUpItems(const std::string& name) {
  const std::string path = "catalogues/" + name;
  return Shared<DressUpItems>(path, [&] {
    auto json = LoadContent(path);
    auto items = json ? DressUpItemsFromJson(*json, true) : std::make_shared<DressUpItems>();
    // Covers both a JSON without a name and a file that could not be read.
    if (items->name.empty()) items->name = name;
    return items;
  });
}

std::shared_ptr<ScriptableAssetDictionary> ContentAssets::LoadCatalogue() {
  return Shared<ScriptableAssetDictionary>("catalogues/Catalogues", [] {
    auto catalogue = std::make_shared<ScriptableAssetDictionary>();
    catalogue->name = "Catalogues";
    auto json = LoadContent("catalogues/Catalogues");
    if (!json || !json->is_object()) return catalogue;
    for (const char* group : {"peopleItems", "mainPanelItems"}) {
      auto it = json->find(group);
      if (it == json->end() || !it->is_array()) continue;
      // Names go through the cached loader, so a list already loaded on its own is reused rather
      // than parsed again.
      for (const auto& name : *it)
        if (name.is_string()) catalogue->Set(name.get<std::string>(), LoadDressUpItems(name.get<std::string>()));
    }
    return catalogue;
  });
}

std::shared_ptr<ScriptableStringDictionary> ContentAssets::LoadStringDictionary(const std::string& name) {
  const std::string path = "config/" + name;
  return Shared<ScriptableStringDictionary>(path, [&] {
    auto asset = std::make_shared<ScriptableStringDictionary>();
    asset->name = name;
    auto json = LoadContent(path);
    if (!json) return asset;
    if (!json->is_object()) {
      Log::ErrorFormat("ContentAssets: {0} is not a JSON object; the asset is empty", path);
      return asset;
    }
    for (const auto& [key, value] : json->items()) {
      // Scalars are stored as text: true becomes "true" and 42 becomes "42". Null, arrays and
      // nested objects are skipped with a warning.
      if (value.is_string())
        asset->Set(key, value.get<std::string>());
      else if (value.is_boolean())
        asset->Set(key, value.get<bool>() ? "true" : "false");
      else if (value.is_number())
        asset->Set(key, value.dump());
      else
        Log::WarningFormat("ContentAssets: {0}: the value of {1} is not plain text; skipped", path, key);
    }
    return asset;
  });
}

std::shared_ptr<ScriptableColorDictionary> ContentAssets::LoadColorDictionary(const std::string& name) {
  const std::string path = "config/" + name;
  return Shared<ScriptableColorDictionary>(path, [&] {
    auto asset = std::make_shared<ScriptableColorDictionary>();
    asset->name = name;
    auto json = LoadContent(path);
    if (!json || !json->is_object()) return asset;
    for (const auto& [key, value] : json->items()) {
      Engine::Color color;
      if (ReadColor(value, color))
        asset->Set(key, color);
      else
        Log::WarningFormat("ContentAssets: {0}: {1} is not a colour; skipped", path, key);
    }
    return asset;
  });
}

std::shared_ptr<Colors> ContentAssets::LoadColors(const std::string& name) {
  const std::string path = "config/" + name;
  return Shared<Colors>(path, [&] {
    auto asset = std::make_shared<Colors>();
    asset->name = name;
    auto json = LoadContent(path);
    if (!json) return asset;
    const nlohmann::json* list = json->is_array() ? &*json : nullptr;
    // Accepts a bare array or an object holding one under "colors"; list points into json, which
    // outlives the loop.
    if (json->is_object() && json->contains("colors")) list = &(*json)["colors"];
    if (!list || !list->is_array()) {
      Log::ErrorFormat("ContentAssets: {0} has no colour list; the asset is empty", path);
      return asset;
    }
    for (const auto& entry : *list) {
      const nlohmann::json* value = &entry;
      // An object entry uses "color" and falls back to "swatch" only when "color" is absent; a
      // malformed "color" is skipped even if "swatch" is valid.
      if (entry.is_object())
        value = entry.contains("color") ? &entry["color"] : entry.contains("swatch") ? &entry["swatch"] : nullptr;
      Engine::Color color;
      if (value && ReadColor(*value, color))
        asset->objects.push_back(color);
      else
        Log::WarningFormat("ContentAssets: {0}: an entry is not a colour; skipped", path);
    }
    return asset;
  });
}

// Only the cache's references go: assets still held elsewhere live on, and the next load reads the
// files again.
void ContentAssets::Reset() { Cache().clear(); }

// The prefix must match the key built in LoadStringDictionary; a name that was not loaded is a
// no-op.
void ContentAssets::ForgetStringDictionary(const std::string& name) { Cache().erase("config/" + name); }

}  // namespace Nimbra::Scriptables
