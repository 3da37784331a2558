/*
 * Save and Destroy change the list entry and the record together, while StoreOnCommit hooks saving
 * to the committed event.
 */
#include "composition/draggable/PlacedObjectSaver.h"

#include "model/placed/PlacedObject.h"
#include "save/DUSerialization.h"

namespace PlacedObjectSaver {

void Save(DUTransform& object, const std::string& templateName) {
  DUSerialization::AddOffSceneObject(DUSerialization::kObjectDictionary, object.ObjectName(), templateName);
  object.DUTransform::Save();
}

void Destroy(DUTransform& object) {
  DUSerialization::RemoveOffSceneObject(DUSerialization::kObjectDictionary, object.ObjectName());
  object.DUTransform::Destroy();
}

void StoreOnCommit(PlacedObject& placed, DUTransform& object) {
  // The listener keeps a bare reference, so object must outlive the last firing of committed.
  placed.committed.AddListener([&object] {
    object.Save();
    DUSerialization::WriteFile();
  });
}

}  // namespace PlacedObjectSaver
