#pragma once
// The touchable parts of a placed box object: the picture area, which drags it, and the corner
// buttons of its selection frame. Each part is a child with its own 2D collider, a touch
// forwarder and one of these components, which finds its owner among its parents (starting at
// its own object) once and turns the touch phases into the owner's calls:
//
//   component           down                         move                 up
//   DUDraggableEvent    OnTouchDown                  OnTouchMove          OnTouchUp
//   DUAddEvent          OnAddButtonTouchDown (*)     -                    OnAddButtonClick (*)
//   DUFlipEvent         OnFlipButtonOouchDown (*)    -                    OnFlipButtonClick (*)
//   DURemoveEvent       OnRemoveButtonTouchDown (*)  -                    OnRemoveButtonClick (*)
//   DUColorEvent        -                            -                    OnColorButtonClick
//   DURotateEvent       start the handle (*)         scale and turn       OnRotateButtonSetSave
//   (*) only while the main screen is interactable
//
// A button acts on the release of any touch that went down on it, wherever the finger is then.
// The picture area also passes two-finger pinches to its owner; the buttons ignore them.
#include "composition/draggable/TouchableInterfaces.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "input/Forwarders.h"
#include "input/TouchHandlers.h"

class DUBoxDraggable;

/// Nearest T among the parents of component, starting at its own object.
template <class T>
T* FindOwnerInParents(const Engine::Component& component) {
  for (Engine::Transform* t = component.GetTransform(); t; t = t->Parent())
    for (const auto& c : t->GetSceneObject()->Components())
      if (auto* found = dynamic_cast<T*>(c.get())) return found;
  return nullptr;
}

/// Base of the button components: every phase does nothing unless overridden.
class DUObjectButton : public Engine::Behaviour, public Nimbra::Inputs::ITouchable {
 public:
  void OnTouchDown(Nimbra::Inputs::TouchDatum&) override {}
  void OnTouchMove(Nimbra::Inputs::TouchDatum&) override {}
  void OnTouchStationary(Nimbra::Inputs::TouchDatum&) override {}
  void OnTouchUp(Nimbra::Inputs::TouchDatum&) override {}
  void OnZoom(Nimbra::Inputs::ZoomDatum&, Nimbra::Inputs::RotateDatum&) override {}

 protected:
  /// The main screen takes touches now.
  static bool Interactable();
};

class DUDraggableEvent : public DUObjectButton {
 public:
  Engine::Ref<DUBoxDraggable> touchable;
  void OnTouchDown(Nimbra::Inputs::TouchDatum& d) override;
  void OnTouchMove(Nimbra::Inputs::TouchDatum& d) override;
  void OnTouchUp(Nimbra::Inputs::TouchDatum& d) override;
  void OnZoom(Nimbra::Inputs::ZoomDatum& zoom, Nimbra::Inputs::RotateDatum& rotate) override;

 protected:
  void Awake() override;
};

class DUAddEvent : public DUObjectButton {
 public:
  Engine::Ref<IDUAddTouchable> duAddTouchable;
  void OnTouchDown(Nimbra::Inputs::TouchDatum& d) override;
  void OnTouchUp(Nimbra::Inputs::TouchDatum& d) override;

 protected:
  void Awake() override;
};

class DUFlipEvent : public DUObjectButton {
 public:
  Engine::Ref<IDUFlipTouchable> duFlipTouchable;
  void OnTouchDown(Nimbra::Inputs::TouchDatum& d) override;
  void OnTouchUp(Nimbra::Inputs::TouchDatum& d) override;

 protected:
  void Awake() override;
};

class DURemoveEvent : public DUObjectButton {
 public:
  Engine::Ref<IDURemoveTouchable> duRemoveTouchable;
  void OnTouchDown(Nimbra::Inputs::TouchDatum& d) override;
  void OnTouchUp(Nimbra::Inputs::TouchDatum& d) override;

 protected:
  void Awake() override;
};

class DUColorEvent : public DUObjectButton {
 public:
  Engine::Ref<IDUColorTouchable> _duColorTouchable;
  void OnTouchUp(Nimbra::Inputs::TouchDatum& d) override;

 protected:
  void Start() override;
};

/// The turn-and-scale handle: the finger's distance from the object's centre (taken at
/// touch-down) sets the picture scale; the angle it sweeps about the current centre between
/// two updates turns the object (anticlockwise positive), so the handle stays under the finger.
class DURotateEvent : public DUObjectButton {
 public:
  Engine::Ref<IDURotateTouchable> duRotateTouchable;
  Engine::Ref<Engine::Transform> target;
  Engine::Vector2 beginPos, preFramePos, curFramerPos, v1, v2;

  void OnTouchDown(Nimbra::Inputs::TouchDatum& d) override;
  void OnTouchMove(Nimbra::Inputs::TouchDatum& d) override;
  void OnTouchUp(Nimbra::Inputs::TouchDatum& d) override;

  /// Signed degrees from v2 to v1 as the handle measures them (0 for a zero-length vector).
  static float SweptAngle(Engine::Vector2 v1, Engine::Vector2 v2);

 protected:
  void Awake() override;
};

// The forwarders the touch engine finds on each part's collider.
class TouchForwardToBoxDragger : public Nimbra::Inputs::TouchForwardToComponent<DUDraggableEvent> {};
class TouchForwardToAddButton : public Nimbra::Inputs::TouchForwardToComponent<DUAddEvent> {};
class TouchForwardToFlipButton : public Nimbra::Inputs::TouchForwardToComponent<DUFlipEvent> {};
class TouchForwardToRotateButton : public Nimbra::Inputs::TouchForwardToComponent<DURotateEvent> {};
class TouchForwardToRemove : public Nimbra::Inputs::TouchForwardToComponent<DURemoveEvent> {};
class TouchForwardToColorButton : public Nimbra::Inputs::TouchForwardToComponent<DUColorEvent> {};
