#pragma once
// The rules that drive component lifecycles, written down once:
//
// * Awake runs once per component, when its object is first active in the hierarchy. Inside a
//   construction scope (a template being instantiated, a scene being built) Awake and OnEnable
//   wait until the outermost scope closes, so builders can set every field first; they then run
//   component by component in creation order (Awake, then OnEnable, for each).
// * OnEnable runs when a component that has woken is enabled and its object active; OnDisable
//   when either stops. A disabled behaviour still gets Awake.
// * Components on objects waiting for destruction get no more Awake, OnEnable or frame calls.
// * Each frame (FrameLoop): FixedUpdate per physics step; then Start for every live component
//   not yet started, then Update; then routines; then LateUpdate. Frame calls go in the order
//   components were enabled; components enabled during a pass start on the next frame.
// * Destroy is deferred to the end of the frame. Then, for the whole subtree in depth-first
//   order: OnDisable for each enabled component, then OnDestroy for each woken one; then the
//   object leaves its parent (OnTransformChildrenChanged there) and is freed. Handles read
//   false from that moment.
// * An exception escaping a hook is logged and the engine carries on with the next call.
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

class Scene;

/// Destroys the object (a scene object with its subtree, or one component) at the end of the
/// frame, or after delaySeconds of game time.
void Destroy(Object* object, float delaySeconds = 0.0f);
/// Destroys now. For tests and tools; inside a lifecycle pass it falls back to Destroy.
void DestroyImmediate(Object* object);
/// Moves the object's top-level ancestor to the survivors' scene so scene changes keep it.
void DontDestroyOnLoad(Object* object);

/// While one of these lives, Awake/OnEnable of new components wait (see above).
class ConstructionScope {
 public:
  ConstructionScope();
  ~ConstructionScope();
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;
};

/// The engine side of the scene model. Game code uses SceneObject, Component and the free
/// functions above; the frame loop and the scene manager use this.
class SceneModel {
 public:
  static void RunFixedUpdate();
  static void RunStartAndUpdate();
  static void RunLateUpdate();
  /// Frees everything whose destruction was requested (and whose delay has passed).
  static void ProcessDestroyQueue();
  static bool HasPendingDestroys();

  static void BroadcastApplicationFocus(bool focused);
  static void BroadcastApplicationPause(bool paused);
  static void BroadcastApplicationQuit();

  /// Destroys every object of a scene now (used when a scene is replaced).
  static void DestroySceneObjectsNow(Scene& scene);
  /// Number of scene objects alive (for tests and diagnostics).
  static int LiveObjectCount();

  // Used by SceneObject, Component, Transform:
  static SceneObject* NewObject(std::string name, Transform* parent, bool rect);
  static void OnComponentAttached(Component* component);
  static void OnActiveChanged(SceneObject* object);
  static void OnEnabledChanged(Behaviour* behaviour);
  static void OnParentChanged(Transform* moved, Transform* oldParent);
  static bool InConstruction();
  static void OpenConstruction();
  static void CloseConstruction();
  static void RequestDestroy(Object* object, float delay);
  static void DestroyNow(Object* object);
  static void MoveToScene(SceneObject* root, Scene* scene);
  /// Calls the hook, logging an exception instead of letting it escape.
  template <class F>
  static void Guarded(Component* c, F&& f);
  static void NotifyDimensionsChanged(SceneObject* object);
  static void NotifyChildrenChanged(Transform* parent);
  static void SetActiveInHierarchy(SceneObject* object, bool active);
};

}  // namespace Engine
