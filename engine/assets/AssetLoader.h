#pragma once
// AssetLoader: the keyed asset loader. Assets (object templates, sprites, any typed asset,
// scenes) are registered under a string key with optional labels; callers load them by key,
// or everything under a label with one callback per asset, instantiate a template by key
// under a parent, or load a scene by key with percent complete and held activation.
//
// Every request answers through an AssetHandle that completes on the main thread in a later
// frame (driven by the frame loop), never inside the request call. A key that was not
// registered falls back to a registered object template or scene of that name.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetPump.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// An object template handed out by a loader; instantiate it as often as needed.
struct ObjectTemplate {
  std::string name;  ///< the Templates name
  /// A new copy under parent (null = top of the active scene); null if the template is gone.
  SceneObject* Instantiate(Transform* parent = nullptr) const;
};
using TemplatePtr = std::shared_ptr<const ObjectTemplate>;

/// A scene loaded by key. When loaded with activation held, ActivateAsync lets it switch in.
struct SceneInstance {
  std::string name;
  std::shared_ptr<AsyncOperation> operation;
  /// Allows the switch (idempotent; it happens at the end of a frame).
  void ActivateAsync() const;
  bool IsActivated() const { return operation && operation->IsDone(); }
};

class AssetLoader {
 public:
  using AnyLoader = std::function<std::shared_ptr<void>()>;

  /// Registers (or replaces) a typed asset made by load when first asked for.
  template <class T>
  static void Register(const std::string& key, std::function<std::shared_ptr<T>()> load,
                       std::vector<std::string> labels = {}) {
    RegisterAny(
        key, typeid(T), [load = std::move(load)]() -> std::shared_ptr<void> { return load(); }, std::move(labels));
  }
  /// An object template (by its Templates name) under key.
  static void RegisterTemplate(const std::string& key, const std::string& templateName,
                               std::vector<std::string> labels = {});
  /// A sprite resource path (see Resources::LoadSprite) under key.
  static void RegisterSprite(const std::string& key, const std::string& resourcePath,
                             std::vector<std::string> labels = {});
  /// A scene (by its SceneManager name) under key.
  static void RegisterScene(const std::string& key, const std::string& sceneName);
  static bool HasKey(const std::string& key);
  /// Keys matching keyOrLabel: the key itself, else every key with that label (registration order).
  static std::vector<std::string> Resolve(const std::string& keyOrLabel);

  /// Loads the asset of key as T. Fails when unknown, of another type, or when loading gave null.
  template <class T>
  static AssetHandle<std::shared_ptr<T>> LoadAssetAsync(const std::string& key) {
    auto handle = AssetHandle<std::shared_ptr<T>>::Make();
    AssetPump::Schedule([handle, key] {
      std::string error;
      auto value = std::static_pointer_cast<T>(LoadNow(key, typeid(T), error));
      if (value)
        handle.Finish(AsyncOperationStatus::Succeeded, std::move(value));
      else
        handle.Finish(AsyncOperationStatus::Failed, nullptr, error);
      return true;
    });
    return handle;
  }

  /// Loads every asset under a key or label as T, calling perAsset once per loaded asset, then
  /// completes with the list. Fails (after the callbacks of those that loaded) when nothing
  /// matches or some asset did not load.
  template <class T>
  static AssetHandle<std::vector<std::shared_ptr<T>>> LoadAssetsAsync(
      const std::string& keyOrLabel, std::function<void(const std::shared_ptr<T>&)> perAsset) {
    auto handle = AssetHandle<std::vector<std::shared_ptr<T>>>::Make();
    AssetPump::Schedule([handle, keyOrLabel, perAsset = std::move(perAsset)] {
      std::vector<std::shared_ptr<T>> loaded;
      std::string firstError;
      const auto keys = Resolve(keyOrLabel);
      if (keys.empty()) firstError = "no asset registered under \"" + keyOrLabel + "\"";
      for (const auto& key : keys) {
        std::string error;
        auto value = std::static_pointer_cast<T>(LoadNow(key, typeid(T), error));
        if (!value) {
          if (firstError.empty()) firstError = error;
          continue;
        }
        loaded.push_back(value);
        if (perAsset) perAsset(value);
      }
      handle.Finish(firstError.empty() ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed,
                    std::move(loaded), firstError);
      return true;
    });
    return handle;
  }

  /// Instantiates the template of key under parent in a later frame. Fails when the key is
  /// not a template or parent was destroyed meanwhile.
  static AssetHandle<Ref<SceneObject>> InstantiateAsync(const std::string& key, Transform* parent = nullptr);
  /// Loads the scene of key, replacing the open scene. With activateOnLoad false the handle
  /// succeeds once the scene is ready (percent 1) and waits for SceneInstance::ActivateAsync.
  static AssetHandle<SceneInstance> LoadSceneAsync(const std::string& key, bool activateOnLoad = true);

  /// Forgets every registration and pending request (tests).
  static void Reset();

  // For the typed helpers above:
  static void RegisterAny(const std::string& key, std::type_index type, AnyLoader load,
                          std::vector<std::string> labels);
  static std::shared_ptr<void> LoadNow(const std::string& key, std::type_index type, std::string& error);
};

}  // namespace Engine
