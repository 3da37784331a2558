/*
 * Keeps the list entry and the object's record in step, both on saving and on removal.
 */
#include "composition/draggable/PlacedObjectList.h"

#include "save/DUSerialization.h"

namespace PlacedObjectList {

void Save(DUTransform& object, const std::string& templateName) {
  DUSerialization::AddOffSceneObject(DUSerialization::kObjectDictionary, object.ObjectName(), templateName);
  // The qualified call bypasses any override, so an override of Save can call this function
  // without recursing.
  object.DUTransform::Save();
}

void Destroy(DUTransform& object) {
  DUSerialization::RemoveOffSceneObject(DUSerialization::kObjectDictionary, object.ObjectName());
  object.DUTransform::Destroy();
}

}  // namespace PlacedObjectList
