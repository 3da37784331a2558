/*
 * Captures placed objects as whole poses or as recreation functions, and plays those captures back
 * as redo records. A record looks its target up each time it runs, first through its handle and
 * then in a table of recreated objects keyed by name. Executing a placement record fills that
 * table, which is how pose and removal records reach an object that replaced the one they knew. An
 * inverse has to be captured before its record executes, because it reads the object as it stands.
 */
#include "undo/RedoRevocations.h"

#include <map>

#include "core/app/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "undo/DURedoServices.h"

namespace {

Engine::Transform* TransformOf(Engine::Object& object) {
  if (auto* so = dynamic_cast<Engine::SceneObject*>(&object)) return so->GetTransform();
  if (auto* c = dynamic_cast<Engine::Component*>(&object)) return c->GetTransform();
  return nullptr;
}

Engine::SpriteRenderer* PictureOf(Engine::Transform* child) {
  return child ? child->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

std::map<std::string, Engine::Ref<Engine::Object>>& RebornObjects() {
  static std::map<std::string, Engine::Ref<Engine::Object>> objects;
  return objects;
}

// A component answers with its scene object's name, so a record made from either one uses the same
// key in the reborn table.
std::string NameOf(Engine::Object& object) {
  Engine::Transform* t = TransformOf(object);
  return t ? t->GetSceneObject()->Name() : object.Name();
}

}  // namespace

// ---- poses ----

DUPlacedPose DUPlacedPose::Of(Engine::Object& object) {
  DUPlacedPose pose;
  Engine::Transform* t = TransformOf(object);
  if (!t) return pose;
  pose.parent = t->Parent();
  pose.siblingIndex = t->GetSiblingIndex();
  pose.position = t->Position();
  pose.rotation = t->Rotation();
  pose.localScale = t->LocalScale();
  if (t->ChildCount() > 0) {
    Engine::Transform* child = t->GetChild(0);
    pose.hasChild = true;
    pose.childScale = child->LocalScale();
    pose.childRotation = child->LocalRotation();
    if (Engine::SpriteRenderer* picture = PictureOf(child)) pose.childFlipX = picture->FlipX();
  }
  return pose;
}

// The parent goes first because the sibling index counts within it, and the world position and
// rotation follow the reparenting and scaling so that neither can shift them.
void DUPlacedPose::ApplyTo(Engine::Object& object) const {
  Engine::Transform* t = TransformOf(object);
  if (!t) return;
  if (Engine::Transform* p = parent.Get(); p && t->Parent() != p) t->SetParent(p, true);
  // An index counted under the captured parent means nothing under another, so it is dropped along
  // with a missing parent.
  if (parent) t->SetSiblingIndex(siblingIndex);
  t->SetLocalScale(localScale);
  t->SetPositionAndRotation(position, rotation);
  // Without hasChild, the default child values would overwrite a child added after a childless
  // capture.
  if (hasChild && t->ChildCount() > 0) {
    Engine::Transform* child = t->GetChild(0);
    child->SetLocalScale(childScale);
    child->SetLocalRotation(childRotation);
    if (Engine::SpriteRenderer* picture = PictureOf(child)) picture->SetFlipX(childFlipX);
  }
}

// ---- finding objects brought back ----

void DUPlacedLookup::Reborn(const std::string& name, Engine::Object* object) {
  if (name.empty()) return;
  RebornObjects()[name] = object;
}

Engine::Object* DUPlacedLookup::Resolve(const Engine::Ref<Engine::Object>& handle, const std::string& name) {
  if (Engine::Object* live = handle.Get()) return live;
  // The remembered object may have been destroyed again, in which case its handle yields null here
  // too.
  auto it = RebornObjects().find(name);
  return it == RebornObjects().end() ? nullptr : it->second.Get();
}

void DUPlacedLookup::Forget() { RebornObjects().clear(); }

// ---- records ----

DURedoPoseRevocation::DURedoPoseRevocation(Engine::Object& object, DUPlacedPose pose)
    : object_(&object), name_(NameOf(object)), pose_(std::move(pose)) {}

void DURedoPoseRevocation::Execute() {
  Engine::Object* object = DUPlacedLookup::Resolve(object_, name_);
  if (!object) {
    Nimbra::Log::Warning("DURedoPoseRevocation: the object to restore no longer exists");
    return;
  }
  pose_.ApplyTo(*object);
}

std::shared_ptr<IDURevocation> DURedoPoseRevocation::CaptureInverse() {
  return CapturePlacedPose(DUPlacedLookup::Resolve(object_, name_));
}

Engine::Object* DURedoPoseRevocation::RevocationSubject() const { return DUPlacedLookup::Resolve(object_, name_); }

void DURedoPlacementRevocation::Execute() {
  Engine::Object* object = recreate_ ? recreate_() : nullptr;
  if (!object) {
    Nimbra::Log::Warning("DURedoPlacementRevocation: the object could not be brought back");
    return;
  }
  // The handle serves RevocationSubject, which returns null until a recreation succeeds, while the
  // table serves pose and removal records that hold the same name.
  reborn_ = object;
  DUPlacedLookup::Reborn(name_, object);
}

std::shared_ptr<IDURevocation> DURedoPlacementRevocation::CaptureInverse() {
  // The object does not exist yet: the inverse finds it by name once it is back.
  return std::make_shared<DURedoRemovalRevocation>(nullptr, name_);
}

Engine::Object* DURedoPlacementRevocation::RevocationSubject() const { return reborn_.Get(); }

void DURedoRemovalRevocation::Execute() {
  Engine::Object* object = DUPlacedLookup::Resolve(object_, name_);
  // The cast yields null for a null object as well, so the check below covers both a missing
  // object and one that is not draggable.
  auto* item = dynamic_cast<IDUDraggableRevocationItem*>(object);
  if (!item) {
    Nimbra::Log::Warning("DURedoRemovalRevocation: the object to remove no longer exists");
    return;
  }
  item->RevocationInit();
}

std::shared_ptr<IDURevocation> DURedoRemovalRevocation::CaptureInverse() {
  return CapturePlacement(DUPlacedLookup::Resolve(object_, name_));
}

// ---- inverses of the game's records ----

std::shared_ptr<IDURevocation> CapturePlacedPose(IDUDraggableRevocationItem* item) {
  return CapturePlacedPose(dynamic_cast<Engine::Object*>(item));
}

std::shared_ptr<IDURevocation> CapturePlacedPose(Engine::Object* object) {
  if (!object || !TransformOf(*object)) return nullptr;
  return std::make_shared<DURedoPoseRevocation>(*object, DUPlacedPose::Of(*object));
}

std::shared_ptr<IDURevocation> CapturePlacement(Engine::Object* object) {
  IDURedoServices* services = IDURedoServices::Installed();
  if (!object || !services) return nullptr;
  std::function<Engine::Object*()> recreate = services->CaptureRecreation(*object);
  // An empty function means the services offer no way to rebuild this object, so the caller gets
  // no inverse.
  if (!recreate) return nullptr;
  return std::make_shared<DURedoPlacementRevocation>(NameOf(*object), std::move(recreate));
}
