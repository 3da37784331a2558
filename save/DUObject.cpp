/*
 * Moves a component's state to and from the save service, leaving the record's content to the
 * overridable hooks.
 */
#include "save/DUObject.h"

#include "engine/scene/SceneModel.h"
#include "save/DUSerialization.h"

// Changes the store in memory only; unlike Delete, it leaves WriteFile to the caller.
void DUObject::Save() {
  Engine::SaveRecord dict;
  Serialize(dict);
  DUSerialization::SaveDictionary(ObjectName(), dict);
}

void DUObject::Delete() {
  DUSerialization::EraseSavedData(ObjectName());
  DUSerialization::WriteFile();
}

// The record goes first, since its key is the scene object's name.
void DUObject::Destroy() {
  Delete();
  Engine::Destroy(GetSceneObject());
}

void DUObject::Serialize(Engine::SaveRecord& /*dict*/) {}
void DUObject::Deserialize(const Engine::SaveRecord& /*dict*/) {}
void DUObject::DefaultData() {}

void DUObject::Load() {
  if (auto record = DUSerialization::LoadDictionary(ObjectName())) {
    Deserialize(*record);
  } else {
    DefaultData();
  }
}

const std::string& DUObject::ObjectName() const { return GetSceneObject()->Name(); }
