/*
 * Carries out the work of small scene components: inverted active and interactable flags,
 * self-destruction, border colliders and transforms that copy another. The sync components read
 * from source and write to their own transform, while borders and rectangle syncing rely on the
 * Extensions helpers for the geometry. An unset source, collider or main camera simply means that
 * nothing is moved.
 */
#include "core/util/Components.h"

#include "core/util/Extensions.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"

namespace Nimbra {

bool Togglable::nonInteractable() const {
  auto* selectable = GetComponent<Engine::Selectable>();
  return !selectable || !selectable->Interactable();
}

void Togglable::SetNonInteractable(bool value) {
  if (auto* selectable = GetComponent<Engine::Selectable>()) selectable->SetInteractable(!value);
}

void Togglable::SetDeactive(bool deactive) { GetSceneObject()->SetActive(!deactive); }

void SelfDestroyer::DestroySelf() { Engine::Destroy(GetSceneObject()); }

namespace _2D {

void ScreenBorder2D::Start() {
  // Runs once, so borders do not follow a camera that moves or zooms later; call Place again for
  // that.
  if (Engine::Camera* camera = Engine::Camera::main()) Place(Extensions::CameraExtension::GetScreenWorldRect(*camera));
}

void ScreenBorder2D::Place(const Engine::Rect& rect) {
  auto worldSize = [](const Engine::BoxCollider2D& c) {
    const Engine::Vector3 scale = c.GetTransform()->LossyScale();
    // A mirrored object has a negative scale; without abs its size would be negative and push the
    // border into the view.
    return Engine::Vector2{c.Size().x * std::abs(scale.x), c.Size().y * std::abs(scale.y)};
  };
  auto move = [](Engine::BoxCollider2D& c, std::optional<float> x, std::optional<float> y) {
    Engine::Transform* t = c.GetTransform();
    Engine::Vector3 p = t->Position();
    if (x) p.x = *x;
    if (y) p.y = *y;
    t->SetPosition(p);
  };
  // Half the collider's size puts its inner side on the view's edge. With the edge at -5 and a
  // collider 2 wide, x becomes -6, and a marginLeft of 0.5 makes it -5.5. The other three borders
  // mirror this.
  if (auto* c = left.Get()) move(*c, rect.xMin() - worldSize(*c).x * 0.5f + marginLeft, std::nullopt);
  if (auto* c = right.Get()) move(*c, rect.xMax() + worldSize(*c).x * 0.5f - marginRight, std::nullopt);
  if (auto* c = bottom.Get()) move(*c, std::nullopt, rect.yMin() - worldSize(*c).y * 0.5f + marginBottom);
  if (auto* c = top.Get()) move(*c, std::nullopt, rect.yMax() + worldSize(*c).y * 0.5f - marginTop);
}

}  // namespace _2D

void SyncTransform::Sync() {
  Engine::Transform* from = source.Get();
  if (!from) return;
  Engine::Transform* self = GetTransform();
  if (syncPosition) self->SetPosition(from->Position());
  if (syncRotation) self->SetRotation(from->Rotation());
  if (syncScale) {
    const Engine::Vector3 ls = from->LocalScale(), ws = from->LossyScale(), own = self->LossyScale();
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    self->SetLocalScale({div(ls.x * ws.x, own.x), div(ls.y * ws.y, own.y), div(ls.z * ws.z, own.z)});
  }
}

void SyncRectTransform::Sync() {
  Engine::RectTransform* from = source.Get();
  Engine::RectTransform* self = GetRectTransform();
  // The component's own object needs a rectangle transform too; without one the call does nothing.
  if (!from || !self) return;
  // Size goes first: resizing can shift the centre when the pivot is off-centre, which would undo
  // a centre match made earlier.
  if (syncSize) Extensions::RectTransformExtension::MakeSameSizeAs(*self, *from);
  if (syncPosition) {
    if (syncCenter)
      Extensions::RectTransformExtension::MakeSameCenterAs(*self, *from);
    else
      Extensions::RectTransformExtension::MakeSameAnchorAs(*self, *from);
  }
  if (syncRotation) self->SetRotation(from->Rotation());
}

}  // namespace Nimbra
