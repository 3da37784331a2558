#pragma once
// AssetBundle: our downloadable content format — a zip holding "manifest.json" and the files
// it names (pictures, texts, JSON). Named assets load asynchronously (completing in a later
// frame) as sprites, textures, text assets, JSON or object templates. An object template in a
// bundle is data: its manifest entry names a template kind that the game registered, and the
// kind's builder turns the entry's "data" into objects (pictures come from the bundle).
//
// Manifest:
//   { "name": "panel", "version": 3, "assets": [
//       { "name": "Icon", "type": "sprite", "file": "pictures/icon.png", "sha256": "<hex>",
//         "pivot": [0.5, 0.5], "border": [0, 0, 0, 0], "pixelsPerUnit": 100 },
//       { "name": "Notes", "type": "text", "file": "notes.txt" },
//       { "name": "Panel", "type": "template", "kind": "NewGamePanel", "rect": true, "data": { ... } } ] }
//   ("rect": true gives the template a rectangle root, for templates placed in a UI.)
//
// Downloaded bundles are checked before use: a file whose "sha256" is given must match it, a
// missing or malformed manifest rejects the bundle, entries are size-limited, and once a
// trusted Ed25519 public key is set every bundle must carry "manifest.sig" (the detached
// signature of manifest.json) and a sha256 for every file.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/AssetPump.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"

struct zip;

namespace Engine {

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  using TemplateKind = std::function<void(SceneObject& root, const nlohmann::json& data, AssetBundle& bundle)>;

  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  /// Opens and checks the bundle now; null (error logged) when missing, not a zip, or its
  /// manifest is missing, malformed or not trusted.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
  /// The same, completing in a later frame.
  static AssetHandle<std::shared_ptr<AssetBundle>> LoadFromFileAsync(const std::string& path);

  /// Registers how templates of a kind are built from bundle data.
  static void RegisterTemplateKind(const std::string& kind, TemplateKind builder);
  /// Requires signed manifests from now on (32-byte Ed25519 public key; empty = no requirement).
  static void SetTrustedPublicKey(std::vector<std::uint8_t> key);

  const std::string& Name() const { return name_; }
  int Version() const { return version_; }
  bool IsLoaded() const { return archive_ != nullptr; }
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(const std::string& asset) const { return entries_.count(asset) > 0; }

  /// Loads a named asset as T (Sprite, Texture, TextAsset, nlohmann::json or ObjectTemplate).
  template <class T>
  AssetHandle<std::shared_ptr<T>> LoadAssetAsync(const std::string& asset) {
    auto handle = AssetHandle<std::shared_ptr<T>>::Make();
    std::weak_ptr<AssetBundle> weak = weak_from_this();
    AssetPump::Schedule([handle, weak, asset] {
      std::string error = "the bundle was unloaded";
      std::shared_ptr<void> value;
      if (auto self = weak.lock()) value = self->LoadNow(asset, typeid(T), error);
      if (value)
        handle.Finish(AsyncOperationStatus::Succeeded, std::static_pointer_cast<T>(value));
      else
        handle.Finish(AsyncOperationStatus::Failed, nullptr, error);
      return true;
    });
    return handle;
  }
  /// Loads now; null with error set when it cannot.
  std::shared_ptr<void> LoadNow(const std::string& asset, std::type_index type, std::string& error);
  /// Raw bytes of a file in the bundle (size-limited, hash-checked); false when unreadable.
  bool ReadFile(const std::string& file, std::vector<std::uint8_t>& out, std::string& error);

  /// Closes the bundle and removes its templates. Objects already made from it stay; with
  /// unloadAllLoadedObjects the bundle also forgets the sprites and textures it handed out
  /// (they live on only while someone still holds them).
  void Unload(bool unloadAllLoadedObjects);

 private:
  struct Entry {
    std::string type;
    std::string file;
    std::string sha256;
    nlohmann::json json;
  };
  AssetBundle() = default;

  std::string path_;
  std::string name_;
  int version_ = 0;
  ::zip* archive_ = nullptr;
  std::map<std::string, Entry> entries_;
  std::map<std::string, std::shared_ptr<void>> loaded_;
  std::vector<std::string> templates_;  // Templates names registered by this bundle
};

}  // namespace Engine
