/*
 * Retires a panel by hiding it for reuse or destroying its object.
 */
#include "widgets/panels/DUBasePanel.h"

#include "engine/scene/SceneModel.h"

void DUBasePanel::Close() {
  Engine::SceneObject* panel = GetSceneObject();
  if (destroyOnClose) {
    Engine::Destroy(panel);
  } else {
    panel->SetActive(false);
  }
}
