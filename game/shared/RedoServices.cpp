/*
 * Lets redo bring back objects and store what it changed. CaptureRecreation copies all it needs
 * while the object still exists and returns a function that can rebuild it later, after the
 * original is gone. KeepChange runs for a finished step and either marks the character as altered
 * or saves the step's subject and writes the file.
 */
#include "game/shared/RedoServices.h"

#include <string>

#include "core/app/Log.h"
#include "core/bus/MessagerCenter.h"
#include "creator/screen/PlayerCreatorScene.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "game/script/ExtrasScriptCommands.h"
#include "save/DUObject.h"
#include "save/DUSerialization.h"
#include "undo/DURedoServices.h"
#include "undo/IDURevocation.h"
#include "undo/RevocationItems.h"

namespace Tinselle {
namespace {

// Accepts an object or one of its components; anything else gives null.
Engine::SceneObject* SceneObjectOf(Engine::Object& object) {
  if (auto* so = dynamic_cast<Engine::SceneObject*>(&object)) return so;
  if (auto* c = dynamic_cast<Engine::Component*>(&object)) return c->GetSceneObject();
  return nullptr;
}

/// The component of object that undo records restore.
Engine::Component* PlacedItemOf(Engine::SceneObject& object) {
  // The first match wins, so an object is expected to carry one such component.
  for (Engine::Component* c : object.GetComponents<Engine::Component>())
    if (dynamic_cast<IDUDraggableRevocationItem*>(c)) return c;
  return nullptr;
}

class RedoServices final : public IDURedoServices {
 public:
  // Call it while placed is still alive. The result is an empty function when the object cannot be
  // rebuilt, so test it before calling.
  std::function<Engine::Object*()> CaptureRecreation(Engine::Object& placed) override {
    Engine::SceneObject* object = SceneObjectOf(placed);
    if (!object) return nullptr;
    const std::string name = object->Name();
    // The listed template (an asset key) and the engine template the object was made from.
    std::string listed;
    if (const Engine::SaveValue* v =
            DUSerialization::GetOrLoadOffSceneDictionary(DUSerialization::kObjectDictionary).Find(name))
      if (const std::string* s = v->TryGet<std::string>()) listed = *s;
    const std::string engineTemplate = object->TemplateName();
    if (auto* saveable = dynamic_cast<DUObject*>(PlacedItemOf(*object))) saveable->Save();  // the record is current
    std::optional<Engine::SaveRecord> record = DUSerialization::LoadDictionary(name);
    // Checked now so that a redo that cannot work is refused early: it takes a saved record and
    // either an engine template name or a preloaded template.
    if (!record || (engineTemplate.empty() && !DUSerialization::FindPreloadedTemplate(listed))) {
      Nimbra::Log::WarningFormat("RedoServices: {0} cannot be brought back (no template or record)", name);
      return nullptr;
    }
    // Held as a Ref and looked up again at redo time, since the parent may have gone by then; the
    // redo then returns null.
    Engine::Ref<Engine::Transform> parent = object->GetTransform()->Parent();
    const int sibling = object->GetTransform()->GetSiblingIndex();
    return [name, listed, engineTemplate, record = std::move(*record), parent, sibling]() -> Engine::Object* {
      Engine::Transform* home = parent.Get();
      if (!home) return nullptr;
      Engine::SceneObject* again = nullptr;
      // The engine's own template is preferred; the listed one is the fallback when that name is
      // empty or not registered.
      if (!engineTemplate.empty() && Engine::Templates::Has(engineTemplate)) {
        again = Engine::Templates::Instantiate(engineTemplate, home);
      } else if (Engine::TemplatePtr preloaded = DUSerialization::FindPreloadedTemplate(listed)) {
        again = preloaded->Instantiate(home);
      }
      if (!again) return nullptr;
      // Listed and stored again before the object starts, so it loads itself as it was.
      again->SetName(name);
      again->GetTransform()->SetSiblingIndex(sibling);
      DUSerialization::AddOffSceneObject(DUSerialization::kObjectDictionary, name,
                                         listed.empty() ? engineTemplate : listed);
      DUSerialization::SaveDictionary(name, record);
      // Written after both the listing and the record are in place, so the file holds the pair.
      DUSerialization::WriteFile();
      Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::ToggleEmptyBtn);
      return PlacedItemOf(*again);
    };
  }

  void KeepChange(Screen screen, Step step, IDURevocation& record) override {
    if (screen == Screen::Player) {
      // A redone change counts as a change of the character, as the player's own do.
      if (step == Step::Redone)
        if (PlayerCreatorScene* creator = PlayerCreatorScene::instance()) creator->alterPlayer = true;
      return;
    }
    // A step may leave no subject, or one about to be destroyed. Its save is then skipped, but the
    // file is still written.
    Engine::Object* subject = record.RevocationSubject();
    Engine::SceneObject* object = subject ? SceneObjectOf(*subject) : nullptr;
    if (object && !object->IsDestroyPending()) {
      auto* saveable = dynamic_cast<DUObject*>(subject);
      if (!saveable) saveable = object->GetComponent<DUObject>();
      if (saveable) saveable->Save();
    }
    DUSerialization::WriteFile();
    Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::ToggleEmptyBtn);
  }
};

}  // namespace

void InstallRedoServices() {
  // A static, because Install gets its address and the object has to outlive this call; repeated
  // calls pass the same one.
  static RedoServices services;
  IDURedoServices::Install(&services);
  Extras::RegisterExtrasScriptCommands();
}

}  // namespace Tinselle
