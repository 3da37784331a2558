#pragma once
// The contracts a component implements to receive pointer and selection events, and the
// helpers that deliver an event to an object or to the nearest object above it that handles
// it. A component may implement any number of them.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/EventData.h"

namespace Engine {

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
/// Told when a press finds this object as its drag handler, before any drag begins.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

namespace ExecuteEvents {

/// The components of object that implement H and are active and enabled.
template <class H>
std::vector<H*> HandlersOn(SceneObject* object) {
  std::vector<H*> out;
  if (!object || !object->ActiveInHierarchy()) return out;
  for (const auto& c : object->Components()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c.get())) out.push_back(h);
  }
  return out;
}

template <class H>
bool CanHandle(SceneObject* object) {
  return !HandlersOn<H>(object).empty();
}

/// Calls f on every handler H of object. Returns true when there was one.
template <class H>
bool Execute(SceneObject* object, const std::function<void(H*)>& f) {
  const Ref<SceneObject> keep(object);
  auto handlers = HandlersOn<H>(object);
  for (H* h : handlers) {
    if (!keep) break;  // a handler destroyed the object
    f(h);
  }
  return !handlers.empty();
}

/// The object itself or its nearest ancestor that has a handler H, or null.
template <class H>
SceneObject* GetEventHandler(SceneObject* root) {
  for (Transform* t = root ? root->GetTransform() : nullptr; t; t = t->Parent())
    if (CanHandle<H>(t->GetSceneObject())) return t->GetSceneObject();
  return nullptr;
}

/// Sends the event to the nearest handler at or above root; returns the object that took it.
template <class H>
SceneObject* ExecuteHierarchy(SceneObject* root, const std::function<void(H*)>& f) {
  SceneObject* target = GetEventHandler<H>(root);
  if (target) Execute<H>(target, f);
  return target;
}

}  // namespace ExecuteEvents
}  // namespace Engine
