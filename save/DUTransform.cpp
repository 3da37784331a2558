/*
 * Translates between the live transform and its stored pose. Saving captures the pose and writes
 * it to the record; loading overlays the record on a captured pose and shows the result, reporting
 * the keys that were absent.
 */
#include "save/DUTransform.h"

#include "core/app/Log.h"
#include "engine/scene/SceneObject.h"
#include "save/DURefMgr.h"
#include "save/DUSerialization.h"

StoredTransform DUTransform::CaptureTransform() const {
  const Engine::Transform* t = GetTransform();
  StoredTransform pose;
  if (const Engine::Transform* parent = t->Parent()) pose.parent = parent->GetSceneObject()->Name();
  pose.localPosition = t->LocalPosition();
  pose.localRotation = t->LocalRotation();
  pose.localScale = t->LocalScale();
  return pose;
}

void DUTransform::ShowTransform(const StoredTransform& pose, bool noPosition, bool noRotation, bool noScale) {
  Engine::Transform* t = GetTransform();
  // The parent comes first, so the local values set below are relative to the new parent.
  if (pose.parent) t->SetParent(DURefMgr::GetReference(*pose.parent), false);
  auto missing = [this](const char* key) {
    Nimbra::Log::ErrorFormat("DUTransform: record of {0} lacks {1}", ObjectName(), key);
  };
  // An absent value is logged and the transform keeps what it has.
  if (noPosition)
    missing(StoredTransform::kLocalPosition);
  else
    t->SetLocalPosition(pose.localPosition);
  if (noRotation)
    missing(StoredTransform::kLocalRotation);
  else
    t->SetLocalRotation(pose.localRotation);
  if (noScale)
    missing(StoredTransform::kLocalScale);
  else
    t->SetLocalScale(pose.localScale);
}

void DUTransform::Serialize(Engine::SaveRecord& dict) { WriteStoredTransform(CaptureTransform(), dict); }

void DUTransform::Deserialize(const Engine::SaveRecord& dict) {
  // Starts from the current pose, so reading has live values to write over.
  StoredTransform pose = CaptureTransform();
  const std::vector<const char*> missing = ReadStoredTransform(dict, pose);
  ShowTransform(pose, [&missing](const char* key) { return ListsKey(missing, key); });
}
