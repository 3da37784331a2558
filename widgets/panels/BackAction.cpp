/*
 * Decides who answers a back press. Enabled BackActions register themselves in a shared list in
 * the order they were enabled, and the router's per-frame check passes a press to HandleBack,
 * which walks that list from its newest entry. The list holds references, not ownership.
 */
#include "widgets/panels/BackAction.h"

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdOverlayView.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace Nimbra {
namespace {

// Enabling appends, so a panel that is hidden and shown again becomes the newest.
std::vector<Engine::Ref<BackAction>>& Active() {
  static std::vector<Engine::Ref<BackAction>> active;
  return active;
}

/// True while the player types into a text field.
bool Typing() {
  Engine::SceneObject* selected = Engine::EventSystem::Current().CurrentSelectedObject();
  auto* field = selected ? selected->GetComponent<Engine::InputField>() : nullptr;
  return field && field->IsFocused();
}

Engine::Button* FindBackButton(Engine::SceneObject& object) {
  // An inactive object ends the search of its whole subtree, so buttons on hidden panels are not
  // found.
  if (!object.ActiveInHierarchy()) return nullptr;
  if (object.Name() == BackAction::kBackButtonName || object.Name() == BackAction::kShortBackButtonName)
    if (auto* button = object.GetComponent<Engine::Button>(); button && button->IsInteractable()) return button;
  for (Engine::Transform* child : object.GetTransform()->Children())
    if (auto* found = FindBackButton(*child->GetSceneObject())) return found;
  return nullptr;
}

}  // namespace

bool BackAction::BackPressed() {
  return Engine::Input::GetKeyDown(Engine::Key::Escape) || Engine::Input::GetKeyDown(Engine::Key::Back);
}

bool BackAction::HandleBack() {
  if (Engine::AdMediation* ads = Engine::AdMediation::InstanceIfMade(); ads && Engine::AdOverlayView::Back(*ads))
    return true;
  auto& active = Active();
  // Dropping dead references first is what allows the loop below to use Get() without a null
  // check.
  active.erase(std::remove_if(active.begin(), active.end(), [](const auto& r) { return !r; }), active.end());
  for (auto it = active.rbegin(); it != active.rend(); ++it) {
    BackAction* back = it->Get();
    // An open entry without an action returns false and the next older one is tried. After a true
    // answer the loop must stop, since the action may have enabled or disabled panels and so
    // changed the list under the iterator.
    if (back->IsOpen() && back->Answer()) return true;
  }
  return PressScreenBackButton();
}

bool BackAction::PressScreenBackButton() {
  for (Engine::Transform* root : Engine::SceneManager::GetActiveScene().Roots())
    if (auto* button = FindBackButton(*root->GetSceneObject())) {
      button->Press();
      return true;
    }
  return false;
}

bool BackAction::Answer() {
  if (!action) return false;
  auto step = action;  // the action may destroy its own component
  step();
  return true;
}

void BackAction::OnEnable() { Active().push_back(Engine::Ref<BackAction>(this)); }

void BackAction::OnDisable() {
  auto& active = Active();
  active.erase(std::remove_if(active.begin(), active.end(), [this](const auto& r) { return !r || r.Get() == this; }),
               active.end());
}

void BackKeyRouter::Update() {
  // The Escape that ends typing is the text field's, not a back press.
  const bool typing = Typing();
  const bool wasTyping = typingLastFrame_;
  // Stored before the early return. If Escape ends typing in this frame, typing is false but
  // wasTyping is still true, so the press is ignored; the next frame accepts one again.
  typingLastFrame_ = typing;
  if (typing || wasTyping) return;
  if (BackAction::BackPressed()) BackAction::HandleBack();
}

}  // namespace Nimbra
