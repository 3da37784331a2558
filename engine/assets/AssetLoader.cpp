/*
 * Keeps one process-wide table from string keys to typed loader functions or scene names, and
 * answers requests from it. The public requests return an empty handle at once and schedule a job
 * that does the work later and finishes the handle; a job returns true when it is through and
 * false to be run again. Asset requests all pass through LoadNow, which checks the type before
 * running the loader, while scenes take their own path through SceneManager.
 */
#include "engine/assets/AssetLoader.h"

#include <algorithm>
#include <map>

#include "engine/app/Debug.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Templates.h"

namespace Engine {
namespace {

// An entry is either an asset, with type and load set, or a scene, with only sceneName set; an
// empty load or sceneName is how the readers tell them apart.
struct Entry {
  std::type_index type = typeid(void);
  AssetLoader::AnyLoader load;
  std::vector<std::string> labels;
  std::string sceneName;  // scenes only
  // The map iterates in key order, so this number is what preserves registration order for
  // Resolve.
  long long order = 0;
};

struct State {
  std::map<std::string, Entry> entries;
  long long nextOrder = 0;
};

State& S() {
  static State s;
  return s;
}

std::string TypeLabel(std::type_index t) {
  if (t == typeid(ObjectTemplate)) return "an object template";
  if (t == typeid(Sprite)) return "a sprite";
  return std::string("a ") + t.name();
}

}  // namespace

SceneObject* ObjectTemplate::Instantiate(Transform* parent) const {
  // The object holds only a name, so the template may have been removed since it was loaded and is
  // looked up again for every copy.
  if (!Templates::Has(name)) {
    Debug::LogError("the object template \"" + name + "\" no longer exists");
    return nullptr;
  }
  return Templates::Instantiate(name, parent);
}

void SceneInstance::ActivateAsync() const {
  if (operation) operation->SetAllowSceneActivation(true);
}

void AssetLoader::RegisterAny(const std::string& key, std::type_index type, AnyLoader load,
                              std::vector<std::string> labels) {
  auto& s = S();
  Entry e;
  e.type = type;
  e.load = std::move(load);
  e.labels = std::move(labels);
  // Replacing a key takes a fresh number: with A=0 and B=1, registering A again gives it 2, and a
  // shared label then resolves to B, A.
  e.order = s.nextOrder++;
  s.entries[key] = std::move(e);
}

void AssetLoader::RegisterTemplate(const std::string& key, const std::string& templateName,
                                   std::vector<std::string> labels) {
  Register<ObjectTemplate>(
      key, [templateName] { return std::make_shared<ObjectTemplate>(ObjectTemplate{templateName}); },
      std::move(labels));
}

void AssetLoader::RegisterSprite(const std::string& key, const std::string& resourcePath,
                                 std::vector<std::string> labels) {
  Register<Sprite>(
      key, [resourcePath] { return Resources::LoadSprite(resourcePath); }, std::move(labels));
}

void AssetLoader::RegisterScene(const std::string& key, const std::string& sceneName) {
  auto& s = S();
  Entry e;
  e.sceneName = sceneName;
  e.order = s.nextOrder++;
  s.entries[key] = std::move(e);
}

bool AssetLoader::HasKey(const std::string& key) {
  return S().entries.count(key) > 0 || Templates::Has(key) || SceneManager::IsRegistered(key);
}

std::vector<std::string> AssetLoader::Resolve(const std::string& keyOrLabel) {
  auto& s = S();
  // An exact key wins over a label of the same text, so the result is then that one key.
  if (s.entries.count(keyOrLabel) || Templates::Has(keyOrLabel)) return {keyOrLabel};
  std::vector<std::pair<long long, std::string>> found;
  for (const auto& [key, e] : s.entries)
    if (std::find(e.labels.begin(), e.labels.end(), keyOrLabel) != e.labels.end()) found.push_back({e.order, key});
  std::sort(found.begin(), found.end());
  std::vector<std::string> out;
  for (auto& [order, key] : found) out.push_back(key);
  return out;
}

// The result is untyped and callers cast it straight to their T, so it must only be returned when
// the registered type is exactly the requested one. Nothing is cached here: each call runs the
// loader again.
std::shared_ptr<void> AssetLoader::LoadNow(const std::string& key, std::type_index type, std::string& error) {
  auto& s = S();
  auto it = s.entries.find(key);
  // Scene entries have no loader and land here too, so asking for one as an asset fails unless a
  // template of that name exists.
  if (it == s.entries.end() || !it->second.load) {
    if (type == typeid(ObjectTemplate) && Templates::Has(key))
      return std::make_shared<ObjectTemplate>(ObjectTemplate{key});
    error = "no asset registered under \"" + key + "\"";
    Debug::LogError(error);
    return nullptr;
  }
  if (it->second.type != type) {
    error = "the asset \"" + key + "\" is " + TypeLabel(it->second.type) + ", not " + TypeLabel(type);
    Debug::LogError(error);
    return nullptr;
  }
  std::shared_ptr<void> value;
  try {
    value = it->second.load();
  } catch (const std::exception& e) {
    error = "loading \"" + key + "\" failed: " + e.what();
    Debug::LogError(error);
    return nullptr;
  }
  if (!value) {
    error = "the asset \"" + key + "\" could not be loaded";
    Debug::LogError(error);
  }
  return value;
}

AssetHandle<Ref<SceneObject>> AssetLoader::InstantiateAsync(const std::string& key, Transform* parent) {
  auto handle = AssetHandle<Ref<SceneObject>>::Make();
  // A destroyed parent and no parent both read as null later; without this flag the copy would
  // land at the top of the scene instead of failing.
  const bool hadParent = parent != nullptr;
  Ref<Transform> parentRef(parent);
  AssetPump::Schedule([handle, key, hadParent, parentRef] {
    if (hadParent && !parentRef) {
      handle.Finish(AsyncOperationStatus::Failed, nullptr, "the parent of \"" + key + "\" was destroyed");
      return true;
    }
    std::string error;
    auto tmpl = std::static_pointer_cast<ObjectTemplate>(LoadNow(key, typeid(ObjectTemplate), error));
    SceneObject* made = tmpl ? tmpl->Instantiate(parentRef.Get()) : nullptr;
    // The error is still empty when the key loaded but its template is gone, hence the fallback
    // text below.
    if (made)
      handle.Finish(AsyncOperationStatus::Succeeded, Ref<SceneObject>(made));
    else
      handle.Finish(AsyncOperationStatus::Failed, nullptr,
                    error.empty() ? "could not instantiate \"" + key + "\"" : error);
    return true;
  });
  return handle;
}

AssetHandle<SceneInstance> AssetLoader::LoadSceneAsync(const std::string& key, bool activateOnLoad) {
  auto handle = AssetHandle<SceneInstance>::Make();
  // The job runs many times and its captures are const, so the operation started by the first run
  // is kept in a shared box for later runs.
  auto op = std::make_shared<std::shared_ptr<AsyncOperation>>();
  AssetPump::Schedule([handle, key, activateOnLoad, op] {
    if (!*op) {
      auto it = S().entries.find(key);
      const std::string scene = it != S().entries.end() && !it->second.sceneName.empty() ? it->second.sceneName : key;
      if (!SceneManager::IsRegistered(scene)) {
        const std::string error = "no scene registered under \"" + key + "\"";
        Debug::LogError(error);
        handle.Finish(AsyncOperationStatus::Failed, {}, error);
        return true;
      }
      *op = SceneManager::LoadSceneAsync(scene);
      if (!*op) {
        handle.Finish(AsyncOperationStatus::Failed, {}, "could not load the scene \"" + scene + "\"");
        return true;
      }
      (*op)->SetAllowSceneActivation(activateOnLoad);
    }
    AsyncOperation& o = **op;
    // With activation held the operation cannot become done, so reaching 0.9 counts as ready;
    // otherwise the handle waits for the switch itself.
    const bool ready = activateOnLoad ? o.IsDone() : o.Progress() >= 0.9f || o.IsDone();
    if (!ready) {
      // Stretches 0..0.9 to 0..1, so 0.45 reports 0.5; the cap at 0.99 leaves 1 to Finish.
      handle.Internal()->percent = std::min(o.Progress() / 0.9f, 0.99f);
      return false;
    }
    handle.Finish(AsyncOperationStatus::Succeeded, SceneInstance{o.SceneName(), *op});
    return true;
  });
  return handle;
}

// Templates and SceneManager keep their own registrations, so HasKey can still be true for their
// names afterwards.
void AssetLoader::Reset() {
  S() = State{};
  AssetPump::Clear();
}

}  // namespace Engine
