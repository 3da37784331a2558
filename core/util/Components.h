#pragma once
// Small components scenes put together: enable/activate helpers, self-destruction for
// animation events, colliders kept on the screen edges, and transforms that follow another.
#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Nimbra {

/// Inverted enabled/interactable flags for editor-wired events.
class Togglable : public Engine::Behaviour {
 public:
  bool disabled() const { return !Enabled(); }
  void SetDisabled(bool value) { SetEnabled(!value); }
  /// The inverted interactable flag of the selectable control on the object; true without one.
  bool nonInteractable() const;
  void SetNonInteractable(bool value);
  /// Activates (false) or deactivates (true) the object.
  void SetDeactive(bool deactive);
};

/// Destroys its own object (called from animation events).
class SelfDestroyer : public Engine::Behaviour {
 public:
  void DestroySelf();
};

namespace _2D {
/// Places the optional border colliders just outside the main camera's view, moved inward by
/// the margins, at the first frame. Only borders that are set move, and only along their axis.
class ScreenBorder2D : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::BoxCollider2D> left, right, bottom, top;
  float marginLeft = 0, marginRight = 0, marginBottom = 0, marginTop = 0;

  /// Places the borders around rect (world units); Start uses the main camera's rectangle.
  void Place(const Engine::Rect& rect);

 protected:
  void Start() override;
};
}  // namespace _2D

/// Copies the world position, rotation and scale of source when enabled, and every frame while
/// syncAlways.
class SyncTransform : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Transform> source;
  bool syncAlways = false, syncPosition = true, syncScale = false, syncRotation = false;
  void Sync();

 protected:
  void OnEnable() override { Sync(); }
  void Update() override {
    if (syncAlways) Sync();
  }
};

/// The same for rectangle transforms: size, centre or pivot position, world rotation.
class SyncRectTransform : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::RectTransform> source;
  bool syncAlways = false, syncSize = true, syncPosition = true, syncCenter = false, syncRotation = false;
  void Sync();

 protected:
  void OnEnable() override { Sync(); }
  void Update() override {
    if (syncAlways) Sync();
  }
};

}  // namespace Nimbra
