#include "save/DUTransform.h"

#include "core/app/Log.h"
#include "engine/scene/SceneObject.h"
#include "save/DURefMgr.h"
#include "save/DUSerialization.h"

void DUTransform::Serialize(Engine::SaveRecord& dict) {
  Engine::Transform* t = GetTransform();
  if (Engine::Transform* parent = t->Parent()) dict.Set("parent", parent->GetSceneObject()->Name());
  dict.Set("localPosition", t->LocalPosition());
  dict.Set("localRotation", t->LocalRotation());
  dict.Set("localScale", t->LocalScale());
}

void DUTransform::Deserialize(const Engine::SaveRecord& dict) {
  Engine::Transform* t = GetTransform();
  if (auto parent = dict.Get<std::string>("parent")) t->SetParent(DURefMgr::GetReference(*parent), false);
  auto missing = [this](const char* key) {
    Nimbra::Log::ErrorFormat("DUTransform: record of {0} lacks {1}", ObjectName(), key);
  };
  if (auto p = dict.Get<Engine::Vector3>("localPosition"))
    t->SetLocalPosition(*p);
  else
    missing("localPosition");
  if (auto r = dict.Get<Engine::Quaternion>("localRotation"))
    t->SetLocalRotation(*r);
  else
    missing("localRotation");
  if (auto s = dict.Get<Engine::Vector3>("localScale"))
    t->SetLocalScale(*s);
  else
    missing("localScale");
}
