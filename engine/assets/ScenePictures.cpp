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
  bool installed = false;
};

State& S() {
  static State s;
  return s;
}

// Takes hold of every waiting picture the worker has finished (one that did not decode is
// dropped: the scene's own load reports it).
void HoldArrived() {
  auto& s = S();
  std::erase_if(s.waiting, [&](const std::string& path) {
    if (SpritePtr sprite = Resources::KeptSprite(path)) {
      s.held.push_back(std::move(sprite));
      return true;
    }
    return Resources::IsSpriteReady(path);  // ready yet nothing kept: it failed, or is no picture
  });
}

void Install() {
  auto& s = S();
  if (s.installed) return;
  s.installed = true;
  TextureCache::PicturesArrived().AddListener([] { HoldArrived(); });
  // The opened scene holds what it shows; the rest may go.
  SceneManager::SceneLoaded().AddListener([](Scene*) {
    auto& st = S();
    st.waiting.clear();
    st.held.clear();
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

int HeldCount() { return static_cast<int>(S().held.size()); }

}  // namespace Engine::ScenePictures
