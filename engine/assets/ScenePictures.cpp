#include "engine/assets/ScenePictures.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/SceneManager.h"

namespace Engine::ScenePictures {
namespace {

struct State {
  std::vector<std::string> waiting;  // asked for, not decoded yet
  std::vector<SpritePtr> held;
  // Kept ready while the scene of this handle is open.
  int readyScene = 0;
  std::vector<std::string> readyWaiting;
  std::vector<SpritePtr> ready;
  Event<Scene*>::Id sceneLoaded{};
  bool installed = false;
};

State& S() {
  static State s;
  return s;
}

// Takes hold of every waiting picture the worker has finished (one that did not decode is
// dropped: the scene's own load reports it).
void TakeArrived(std::vector<std::string>& waiting, std::vector<SpritePtr>& into) {
  std::erase_if(waiting, [&](const std::string& path) {
    if (SpritePtr sprite = Resources::KeptSprite(path)) {
      into.push_back(std::move(sprite));
      return true;
    }
    return Resources::IsSpriteReady(path);  // ready yet nothing kept: it failed, or is no picture
  });
}

void HoldArrived() {
  auto& s = S();
  TakeArrived(s.waiting, s.held);
  TakeArrived(s.readyWaiting, s.ready);
}

void Install() {
  auto& s = S();
  if (!s.installed) {
    s.installed = true;
    TextureCache::PicturesArrived().AddListener([] { HoldArrived(); });
  }
  // The opened scene holds what it shows; the rest may go. Listened to afresh each time
  // something is held, since unloading every scene (between tests, or renderers) drops the
  // scene manager's listeners.
  SceneManager::SceneLoaded().RemoveListener(s.sceneLoaded);
  s.sceneLoaded = SceneManager::SceneLoaded().AddListener([](Scene* opened) {
    auto& st = S();
    st.waiting.clear();
    st.held.clear();
    if (!opened || opened->Handle() != st.readyScene) {
      st.readyWaiting.clear();
      st.ready.clear();
    }
  });
}

}  // namespace

void Register(const std::string& scene, List pictures) {
  if (!pictures) {
    SceneManager::SetPrepare(scene, nullptr);
    return;
  }
  SceneManager::SetPrepare(scene, [pictures = std::move(pictures)](AsyncOperation& load) {
    Prepare(pictures());
    load.WaitUntil([] { return S().waiting.empty(); });
  });
}

void Prepare(const std::vector<std::string>& paths) {
  Install();
  auto& s = S();
  for (const auto& path : paths) {
    if (std::find(s.waiting.begin(), s.waiting.end(), path) != s.waiting.end()) continue;
    s.waiting.push_back(path);
    Resources::RequestSprite(path);
  }
  HoldArrived();  // those kept already
}

void KeepReadyWhileOpen(const std::vector<std::string>& paths) {
  Install();
  auto& s = S();
  const int scene = SceneManager::GetActiveScene().Handle();
  if (scene != s.readyScene) {
    s.readyScene = scene;
    s.readyWaiting.clear();
    s.ready.clear();
  }
  for (const auto& path : paths) {
    if (std::find(s.readyWaiting.begin(), s.readyWaiting.end(), path) != s.readyWaiting.end()) continue;
    s.readyWaiting.push_back(path);
    Resources::RequestSprite(path, /*forFirstLook=*/false);
  }
  TakeArrived(s.readyWaiting, s.ready);  // those kept already
}

int HeldCount() { return static_cast<int>(S().held.size()); }
int KeptReadyCount() { return static_cast<int>(S().ready.size()); }

}  // namespace Engine::ScenePictures
