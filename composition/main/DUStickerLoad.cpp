/*
 * Turns the saved object list back into scene objects and takes such objects away together with
 * their saved data. Awake reads the list and either hands all of it to the serializer or
 * instantiates entry by entry, naming each object by its saved id. That name is the key by which
 * DestroyPlacedObject later finds the record of an object without a draggable component. Both
 * clean-up loops detach a child first and then pass it to DestroyPlacedObject.
 */
#include "composition/main/DUStickerLoad.h"

#include "composition/draggable/DUBoxDraggable.h"
#include "composition/draggable/DUDraggable.h"
#include "core/app/Log.h"
#include "engine/assets/AssetLoader.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/Templates.h"
#include "save/DUSerialization.h"
#include "undo/DURevocationMgr.h"

void DUStickerLoad::Awake() {
  const std::string list = DUSerialization::kObjectDictionary;
  if (!DUSerialization::HasBeenSaved(list)) return;
  // Normally the scene change preloaded every listed template and the service re-creates the
  // objects. When the screen was opened directly, templates that were not preloaded are taken
  // from the registered templates of the same names, in the list's order.
  const DUSerialization::Record entries = DUSerialization::GetOrLoadOffSceneDictionary(list);
  // One named entry without a preloaded template is enough to send the whole list through the loop
  // below. Entries with no name do not count, so a list of one preloaded name and one empty name
  // still takes the short path.
  bool allPreloaded = true;
  for (const auto& [id, value] : entries) {
    const std::string* name = value.TryGet<std::string>();
    if (name && !name->empty() && !DUSerialization::FindPreloadedTemplate(*name)) allPreloaded = false;
  }
  if (allPreloaded) {
    DUSerialization::LoadOffSceneObjectsByPreload(GetTransform(), list);
    return;
  }
  for (const auto& [id, value] : entries) {
    const std::string* found = value.TryGet<std::string>();
    const std::string name = found ? *found : std::string();
    if (name.empty()) {
      Nimbra::Log::Warning("ID[" + id + "]: prefabName is empty!");
      continue;
    }
    // Stays null when neither source knows the name; the entry is then logged and skipped, and the
    // rest of the list still loads.
    Engine::SceneObject* made = nullptr;
    if (Engine::TemplatePtr preloaded = DUSerialization::FindPreloadedTemplate(name))
      made = preloaded->Instantiate(GetTransform());
    else if (Engine::Templates::Has(name))
      made = Engine::Templates::Instantiate(name, GetTransform());
    if (!made) {
      Nimbra::Log::Warning("$ID[" + id + "]: cannot find prefab of " + name + " in preload prefabs");
      continue;
    }
    // The id must become the object's name, because saved data is looked up and erased by name.
    made->SetName(id);
  }
  DUSerialization::ClearPreloadedTemplates();
}

void DUStickerLoad::Start() { DURevocationMgr::ClearObjectList(); }

void DestroyPlacedObject(Engine::SceneObject* object) {
  if (!object) return;
  // Draggable objects are destroyed through their own Destroy. An object with neither component
  // has its list entry and record removed here, while its name can still be read.
  if (auto* box = object->GetComponent<DUBoxDraggable>()) {
    box->Destroy();
  } else if (auto* plain = object->GetComponent<DUDraggable>()) {
    plain->Destroy();
  } else {
    DUSerialization::RemoveOffSceneObject(DUSerialization::kObjectDictionary, object->Name());
    DUSerialization::EraseSavedData(object->Name());
    Engine::Destroy(object);
  }
}

void DUStickerLoad::Remove() {
  Engine::Transform* t = GetTransform();
  // Counts down because detaching a child shortens the list: with three children the indexes are
  // 2, 1, 0, and no remaining child shifts into a visited place.
  for (int i = t->ChildCount() - 1; i >= 0; --i) {
    Engine::SceneObject* child = t->GetChild(i)->GetSceneObject();
    child->GetTransform()->SetParent(nullptr);  // off the screen now; destroyed at frame end
    DestroyPlacedObject(child);
  }
}

void EmptyParent::Destroy() {
  Engine::Transform* t = GetTransform();
  // Stopping at 1 spares the first child: with four children, 3, 2 and 1 go and 0 stays. With one
  // child or none the loop does not run.
  for (int i = t->ChildCount() - 1; i >= 1; --i) {
    Engine::SceneObject* child = t->GetChild(i)->GetSceneObject();
    child->GetTransform()->SetParent(nullptr);
    DestroyPlacedObject(child);
  }
}
