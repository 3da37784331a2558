/*
 * Stores the target scene in the Session before raising the loading panel, which takes the name
 * from there; without a panel template it loads directly.
 */
#include "core/app/SceneChange.h"

#include "core/app/Session.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"

namespace Nimbra {

void ChangeScene(const std::string& sceneName, Engine::Transform* parent) {
  Session::Current().nextSceneName = sceneName;
  if (Engine::Templates::Has(kLoadingPanelTemplate)) {
    Engine::Templates::Instantiate(kLoadingPanelTemplate, parent);
    return;
  }
  Engine::SceneManager::LoadScene(sceneName);
}

}  // namespace Nimbra
