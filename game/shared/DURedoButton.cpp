/*
 * Drives a redo button for either the object list or the player list, chosen by the screen value.
 * Start joins the added and removed messages of that list, and each message rechecks whether
 * anything is left to redo and updates the button's look. A click runs the optional before hook,
 * the redo and the optional after hook. The screen must be set before Start runs.
 */
#include "game/shared/DURedoButton.h"

#include "core/bus/MessagerCenter.h"
#include "core/util/SoundController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "undo/DURevocationMgr.h"

using Nimbra::MessagerCenter;
namespace Messages = Nimbra::Messages;

namespace {

const char* AddedMessage(DURedoButton::Screen s) {
  return s == DURedoButton::Screen::Objects ? Messages::OnRedoAddObjectList : Messages::OnRedoAddPlayerList;
}
const char* RemovedMessage(DURedoButton::Screen s) {
  return s == DURedoButton::Screen::Objects ? Messages::OnRedoRemoveObjectList : Messages::OnRedoRemovePlayerList;
}

}  // namespace

bool DURedoButton::CanRedo(Screen s) {
  return (s == Screen::Objects ? DURevocationMgr::GetRedoObjectListCount()
                               : DURevocationMgr::GetRedoPlayerListCount()) > 0;
}

void DURedoButton::Awake() {}

void DURedoButton::OnDestroy() {
  // Without a Start there is nothing to leave. The stored screen is used, so the messages left are
  // the ones joined even if the public value changed since.
  if (!registered_) return;
  MessagerCenter<>::UnRegister(AddedMessage(*registered_), Nimbra::DelegateDef(this, &DURedoButton::CheckState));
  MessagerCenter<>::UnRegister(RemovedMessage(*registered_), Nimbra::DelegateDef(this, &DURedoButton::CheckState));
}

void DURedoButton::Start() {
  // The screen is known once the builder has set it, so the messages are joined here.
  registered_ = screen;
  MessagerCenter<>::Register(AddedMessage(screen), Nimbra::DelegateDef(this, &DURedoButton::CheckState));
  MessagerCenter<>::Register(RemovedMessage(screen), Nimbra::DelegateDef(this, &DURedoButton::CheckState));
  if (button) button->onClick.AddListener(this, [this] { Redo(); });
  // Messages report only later changes, so the first state is set here.
  CheckState();
}

void DURedoButton::Redo() {
  // Checked again at the click, so the hooks and the sound never run for an empty redo list.
  if (!CanRedo(screen)) return;
  if (before) before();
  PlaySoundEffect(SoundEffect::Redo);
  if (screen == Screen::Objects)
    DURevocationMgr::RedoObjectList();
  else
    DURevocationMgr::RedoPlayerList();
  if (after) after();
}

void DURedoButton::CheckState() {
  Engine::Button* b = button.Get();
  if (!b) return;
  const bool usable = CanRedo(screen);
  b->SetInteractable(usable);
  // The same look as the undo buttons: the button's pictures dim together (a clear hit area
  // stays clear).
  for (Engine::UiImage* image : b->GetSceneObject()->GetComponentsInChildren<Engine::UiImage>(true)) {
    Engine::Color c = image->GetColor();
    if (c.a == 0) continue;
    // Alpha is set to a fixed value, not multiplied, so repeated calls do not fade the pictures
    // further.
    c.a = usable ? 1.0f : 0.5f;
    image->SetColor(c);
  }
}
