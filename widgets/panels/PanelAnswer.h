#pragma once
// The answer of a question panel: click sound, then the asker's handler. Shared by the two
// question panels.
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace PanelAnswer {

/// Plays the click sound and calls AffirmBtnOnClick (affirm) or CancelBtnOnClick of the
/// DUSelectPanelInterface component on caller. A missing caller, or one without that
/// component, is logged and gets no call.
void Send(const Engine::Ref<Engine::SceneObject>& caller, bool affirm);

}  // namespace PanelAnswer
