/*
 * Stores the target scene's name, then leaves loading to the panel or does it directly.
 */
#include "core/app/SceneChange.h"

#include "core/app/Consts.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"

namespace Nimbra {

void ChangeScene(const std::string& sceneName, Engine::Transform* parent) {
  // Must come before the panel is created, because the panel takes its target from here.
  Consts::nextSceneName = sceneName;
  if (Engine::Templates::Has(kLoadingPanelTemplate)) {
    Engine::Templates::Instantiate(kLoadingPanelTemplate, parent);
    return;
  }
  Engine::SceneManager::LoadScene(sceneName);
}

}  // namespace Nimbra
