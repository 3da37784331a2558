/*
 * Delivers a yes or no to the component on the caller that implements the answer interface.
 */
#include "widgets/panels/PanelAnswer.h"

#include "core/app/Log.h"
#include "core/util/SoundController.h"
#include "widgets/panels/DUSelectPanelInterface.h"

namespace PanelAnswer {

void Send(const Engine::Ref<Engine::SceneObject>& caller, bool affirm) {
  // Comes before the checks, so a press is heard even when nobody can take the answer.
  if (SoundController* sound = SoundController::instance()) sound->PlayClickSound();
  Engine::SceneObject* asker = caller.Get();
  if (!asker) {
    Nimbra::Log::Warning("Question panel answered without a caller");
    return;
  }
  // Looked up by interface at answer time, so any component type on the caller can be the asker.
  auto* handler = asker->GetComponent<DUSelectPanelInterface>();
  if (!handler) {
    Nimbra::Log::WarningFormat("Question panel caller {0} does not take answers", asker->Name());
    return;
  }
  if (affirm) {
    handler->AffirmBtnOnClick();
  } else {
    handler->CancelBtnOnClick();
  }
}

}  // namespace PanelAnswer
