#include "game/StartUp.h"

#include <utility>

#include "ads/source/Ads.h"
#include "engine/storage/SaveFile.h"
#include "save/DUSerialization.h"

namespace Tinselle {

void EnsureStarted() {
  if (!Engine::SaveFile::Default().IsLoaded()) DUSerialization::ReadFile();
  if (!Nimbra::Ads::Ads::initialized) Nimbra::Ads::Ads::Initialize();
}

void RegisterWorkingScreen(const std::string& name, Engine::SceneManager::Builder build) {
  Engine::SceneManager::Register(name, [build = std::move(build)](Engine::Scene& scene) {
    EnsureStarted();
    build(scene);
  });
}

}  // namespace Tinselle
