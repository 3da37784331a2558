/*
 * Keeps the parent and child links of the scene tree and converts between local and world poses.
 * Only the local position, rotation and scale are authoritative; the world matrix is a cache built
 * on demand from the parent's matrix. A setter that changes a local value must call
 * InvalidateWorld, which marks the whole subtree. World setters convert their value into the
 * parent's space and go through the local setters.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneModel.h"

namespace Engine {

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// A transform without a parent sits in its scene's root list, so this needs a scene in that case.
std::vector<Transform*>& Transform::Siblings() const {
  return parent_ ? parent_->children_ : GetSceneObject()->GetScene()->roots_;
}

int Transform::GetSiblingIndex() const {
  auto& list = Siblings();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = Siblings();
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  const int from = static_cast<int>(it - list.begin());
  // The target is the index after the move. In [A, B, C, D], moving A to 2 erases it first, giving
  // [B, C, D], then inserts it to give [B, C, A, D].
  const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  list.erase(it);
  list.insert(list.begin() + to, this);
  SceneModel::NotifyChildrenChanged(parent_);
}

// The oversized index is clamped to the last position.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

// Follows one name per level and takes the first child that matches, without going back to try a
// later sibling of the same name. An empty path returns this transform, and a trailing '/' is
// ignored.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : current->children_)
      if (c->GetSceneObject()->Name() == name) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

// Searches a child's whole subtree before its next sibling, so a deep match under the first child
// wins over a direct second child.
Transform* Transform::FindDeep(std::string_view name) const {
  for (Transform* c : children_) {
    if (c->GetSceneObject()->Name() == name) return c;
    if (Transform* found = c->FindDeep(name)) return found;
  }
  return nullptr;
}

std::string Transform::HierarchyPath() const {
  std::string path = GetSceneObject()->Name();
  for (const Transform* t = parent_; t; t = t->parent_) path = t->GetSceneObject()->Name() + "/" + path;
  return path;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf is true for the transform itself, so this also refuses making it its own parent.
  if (parent && parent->IsChildOf(this)) {
    Debug::LogError("cannot parent '" + GetSceneObject()->Name() + "' under its own descendant '" +
                    parent->GetSceneObject()->Name() + "'");
    return;
  }
  // Read the world pose while the old parent is still linked; these getters go through parent_.
  const Vector3 worldPos = Position();
  const Quaternion worldRot = Rotation();
  const Vector3 worldScale = LossyScale();

  Transform* old = parent_;
  SceneObject* self = GetSceneObject();
  if (old)
    std::erase(old->children_, this);
  else if (Scene* scene = self->GetScene())
    std::erase(scene->roots_, this);

  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    SceneModel::MoveToScene(self, parent->GetSceneObject()->GetScene());
  } else if (Scene* scene = self->GetScene()) {
    scene->roots_.push_back(this);
  }

  // Solve for the local values that give the saved world pose under the new parent. A world scale
  // of 6 under a parent scale of 2 becomes a local 3; a parent scale of 0 has no solution and
  // gives 0.
  if (worldPositionStays) {
    if (parent) {
      localPosition_ = parent->InverseTransformPoint(worldPos);
      localRotation_ = Quaternion::Inverse(parent->Rotation()) * worldRot;
      const Vector3 ps = parent->LossyScale();
      auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
      localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    } else {
      localPosition_ = worldPos;
      localRotation_ = worldRot;
      localScale_ = worldScale;
    }
  }
  // The hook and SceneModel run last, when links, local values and dirty flags already agree.
  InvalidateWorld();
  OnParentAssigned(worldPositionStays);
  SceneModel::OnParentChanged(this, old);
}

// Stores the position without calling OnLocalPositionAssigned, which SetLocalPosition adds even
// when the value is unchanged.
void Transform::AssignLocalPosition(Vector3 p) {
  if (localPosition_ == p) return;
  localPosition_ = p;
  InvalidateWorld();
}

void Transform::SetLocalPosition(Vector3 p) {
  AssignLocalPosition(p);
  OnLocalPositionAssigned();
}

void Transform::SetLocalRotation(Quaternion q) {
  // Normalising here keeps rounding errors from building up when Rotate multiplies onto the stored
  // rotation again and again.
  localRotation_ = q.Normalized();
  InvalidateWorld();
}

void Transform::SetLocalScale(Vector3 s) {
  if (localScale_ == s) return;
  localScale_ = s;
  InvalidateWorld();
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::Rotation() const {
  return parent_ ? (parent_->Rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * q : q);
}

// Multiplies scales axis by axis up to the root: (2, 1, 1) under (3, 1, 1) gives (6, 1, 1).
Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
  return s;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetRotation(q);
  SetPosition(p);
}

// In Self space the delta is rotated but not scaled, so its length stays in world units even under
// a scaled parent.
void Transform::Translate(Vector3 delta, Space relativeTo) {
  if (relativeTo == Space::World)
    SetPosition(Position() + delta);
  else
    SetPosition(Position() + TransformDirection(delta));
}

// Multiplying on the right turns about the object's own axes, on the left about the world's.
void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
  const Quaternion r = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * r);
  else
    SetRotation(r * Rotation());
}

// Refreshes dirty ancestors first by recursion, so a transform with a clean cache has clean
// ancestors too. The returned reference is the cache itself, and its contents change with a later
// recomputation.
const Matrix4x4& Transform::LocalToWorldMatrix() const {
  if (worldDirty_) {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

// Does not stop at a child that is already dirty: its hasChanged_ may have been cleared since
// without its matrix being read, and it must be set again.
void Transform::InvalidateWorld() {
  // Everything below moves with us: its cached world matrix is stale too.
  hasChanged_ = true;
  worldDirty_ = true;
  for (Transform* c : children_) c->InvalidateWorld();
}

}  // namespace Engine
