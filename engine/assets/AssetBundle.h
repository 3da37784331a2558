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
// Downloaded bundles are outside input and are checked before use:
// * the manifest is at most kMaxManifestBytes and nests no deeper than SafeJson allows (as do
//   the bundle's JSON assets);
// * every file read must inflate to exactly the size its zip entry declares, and to the
//   manifest's "size" when the asset gives one; a file whose "sha256" is given must match it
//   (hex digits in either case);
// * the files the manifest lists add up to at most kMaxListedBytes, and what the bundle
//   decodes (pictures at 4 bytes a pixel, texts, JSON at what its parsed form holds in memory,
//   counted before it is parsed) to at most kMaxDecodedBytes; each file is decoded once however
//   many assets name it;
// * once a trusted Ed25519 public key is set, every bundle must carry "manifest.sig" (the
//   detached signature of manifest.json) and a sha256 for every file, and files the manifest
//   does not list cannot be read;
// * LoadOptions can refuse a bundle older than the one it would replace (no roll-back).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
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

  /// Largest manifest.json accepted.
  static constexpr std::uint64_t kMaxManifestBytes = 1u << 20;
  /// Largest single file read from a bundle.
  static constexpr std::uint64_t kMaxEntryBytes = 32u << 20;
  /// Largest total, inflated, of the distinct files a manifest lists.
  static constexpr std::uint64_t kMaxListedBytes = 64u << 20;
  /// Largest total of what one bundle decodes (pictures count 4 bytes a pixel).
  static constexpr std::uint64_t kMaxDecodedBytes = 128u << 20;

  /// How a bundle is accepted beyond its own checks.
  struct LoadOptions {
    /// A bundle whose version is lower than this is refused.
    std::optional<double> minimumVersion;
    /// The stored bundle this one would replace: when a readable, trusted bundle is there, a
    /// bundle with a lower version is refused (a server cannot roll the panel back).
    std::string replaces;
  };

  /// What `Check` found in a bundle: the bundle as a whole, then each asset and stray file.
  struct CheckedItem {
    std::string name;  ///< the asset name, or the file name of a file no asset lists
    std::string type;  ///< the asset type, or "file"
    std::string file;
    bool accepted = false;
    std::string detail;  ///< what was loaded, or why it is refused
  };
  struct CheckReport {
    bool accepted = false;  ///< the bundle itself opens as the game would open it
    std::string error;      ///< why not, when not accepted
    std::string name;
    double version = 0;
    bool signatureChecked = false;  ///< a trusted key was set and the signature matched
    std::vector<CheckedItem> items;
  };

  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  /// Opens and checks the bundle now; null (error logged) when missing, not a zip, or its
  /// manifest is missing, malformed or not trusted.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
  /// The same, with the version rules of options.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, const LoadOptions& options);
  /// Opens and checks the bundle as LoadFromFile does, logging nothing; null with the reason in
  /// error (a gate that reports why it refused).
  static std::shared_ptr<AssetBundle> TryLoadFromFile(const std::string& path, const LoadOptions& options,
                                                      std::string& error);
  /// Why libzip refused to open the archive at path with error code zipError, in words (which
  /// name a zip holds twice, say). Empty path: no name is looked up.
  static std::string ZipOpenError(const std::string& path, int zipError);
  /// Opens a bundle held in memory (the bytes of the zip), with the same checks; label names
  /// it in messages and is its name when the manifest gives none.
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::string bytes, const std::string& label = "memory",
                                                     const LoadOptions& options = {});
  /// Loads the bundle the way the game does and tries every asset (pictures are decoded but no
  /// texture is made, so no display is needed); logs nothing. For publishing tools.
  static CheckReport Check(const std::string& path, const LoadOptions& options = {});
  /// The same, completing in a later frame.
  static AssetHandle<std::shared_ptr<AssetBundle>> LoadFromFileAsync(const std::string& path);

  /// Registers how templates of a kind are built from bundle data.
  static void RegisterTemplateKind(const std::string& kind, TemplateKind builder);
  /// Requires signed manifests from now on (32-byte Ed25519 public key; empty = no requirement).
  static void SetTrustedPublicKey(std::vector<std::uint8_t> key);
  /// The key set by SetTrustedPublicKey (empty when none).
  static const std::vector<std::uint8_t>& TrustedPublicKey();

  const std::string& Name() const { return name_; }
  int Version() const { return version_; }
  /// The manifest's version as written (fractions kept, e.g. 1.1).
  double VersionNumber() const { return versionNumber_; }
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
  /// Raw bytes of a file in the bundle (size-limited, hash-checked, and with a trusted key only
  /// files the manifest lists); false when unreadable.
  bool ReadFile(const std::string& file, std::vector<std::uint8_t>& out, std::string& error);

  /// Closes the bundle and removes its templates. Objects already made from it stay; with
  /// unloadAllLoadedObjects the bundle also forgets the sprites and textures it handed out
  /// (they live on only while someone still holds them).
  void Unload(bool unloadAllLoadedObjects);

 private:
  struct Entry {
    std::string type;
    std::string file;
    std::string sha256;  // lower case
    std::optional<std::uint64_t> size;
    nlohmann::json json;
  };
  AssetBundle() = default;
  static std::shared_ptr<AssetBundle> Open(std::shared_ptr<AssetBundle> bundle, const LoadOptions& options,
                                           std::string& error);
  static std::shared_ptr<AssetBundle> OpenFile(const std::string& path, const LoadOptions& options, std::string& error);
  /// Decodes a file's picture once; null with error set when it cannot (or would pass the cap).
  std::shared_ptr<void> DecodePicture(const std::string& file, bool makeTexture, std::string& error);
  bool Charge(std::uint64_t bytes, std::string& error);

  std::string path_;
  std::string name_;
  int version_ = 0;
  double versionNumber_ = 0;
  std::string memory_;  // the zip itself, for a bundle loaded from memory
  ::zip* archive_ = nullptr;
  std::map<std::string, Entry> entries_;
  std::map<std::string, std::shared_ptr<void>> loaded_;   // by asset and type
  std::map<std::string, std::shared_ptr<void>> decoded_;  // by file and form: one copy per file
  std::uint64_t decodedBytes_ = 0;
  bool quiet_ = false;                  // a Check: failures go into the report, not the log
  std::vector<std::string> templates_;  // Templates names registered by this bundle
};

}  // namespace Engine
