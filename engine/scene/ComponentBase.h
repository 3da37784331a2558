#pragma once
// ComponentBase.h declares Component and Behaviour; include Component.h (which adds the
// template definitions) rather than this file.
//
// Component: a piece of behaviour owned by a scene object. The engine calls its lifecycle hooks
// in this order (see SceneModel.h for the full rules):
//
//   Awake            once, when the object is first active in the hierarchy (after the template
//                    or scene that made it has been fully built)
//   OnEnable         each time it becomes active and enabled
//   Start            once, before its first Update
//   FixedUpdate      every physics step;  Update every frame;  LateUpdate every frame, after all
//                    Updates and resumed routines
//   OnDisable        each time it stops being active and enabled (also before destruction)
//   OnDestroy        once, when destroyed, if Awake ran
//
// Plus notifications: parent changed, children changed, rectangle size changed, and the
// application's focus, pause and quit.
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

class SceneObject;
class Transform;
class RectTransform;

class Component : public Object {
 public:
  ~Component() override = default;

  SceneObject* GetSceneObject() const { return owner_; }
  Transform* GetTransform() const;
  /// The rectangle transform of the owner, or null when it has a plain transform.
  RectTransform* GetRectTransform() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  /// The enabled flag of a behaviour; plain components are always enabled.
  virtual bool IsEnabledSelf() const { return true; }
  /// Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool IsAwake() const { return awoken_; }
  bool IsStarted() const { return started_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}
  virtual void OnRectTransformDimensionsChange() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class SceneModel;
  friend class SceneObject;
  friend class Behaviour;
  friend struct LiveList;
  friend struct Waker;

  SceneObject* owner_ = nullptr;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool queuedForAwake_ = false;
  int liveSlot_ = -1;  // index in the live list while enabled
};

/// A component with an enabled flag.
class Behaviour : public Component {
 public:
  bool Enabled() const { return enabled_; }
  /// Enables or disables; OnEnable/OnDisable run at once when the object is active.
  void SetEnabled(bool enabled);
  bool IsEnabledSelf() const override { return enabled_; }

 private:
  bool enabled_ = true;
};

}  // namespace Engine
