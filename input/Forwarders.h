#pragma once
// Forwarders: components that the touch engine (or NimScroll) finds on an object because they
// derive from the base handler component, and that pass every call on to a target component
// which only implements the interface. This lets game classes with their own base class take
// touches. The bound forms (…ForwardToComponent<T>) target the first T on their own object.
#include "engine/scene/Ref.h"
#include "input/Scrollable.h"
#include "input/TouchHandlers.h"

namespace Nimbra::Inputs {

/// Passes touch calls to Target().
template <class T>
class TouchForwarder : public Touchable {
 public:
  void OnTouchDown(TouchDatum& d) override {
    Touchable::OnTouchDown(d);
    if (T* t = Target()) t->OnTouchDown(d);
  }
  void OnTouchMove(TouchDatum& d) override {
    Touchable::OnTouchMove(d);
    if (T* t = Target()) t->OnTouchMove(d);
  }
  void OnTouchStationary(TouchDatum& d) override {
    Touchable::OnTouchStationary(d);
    if (T* t = Target()) t->OnTouchStationary(d);
  }
  void OnTouchUp(TouchDatum& d) override {
    Touchable::OnTouchUp(d);
    if (T* t = Target()) t->OnTouchUp(d);
  }
  void OnZoom(ZoomDatum& zoom, RotateDatum& rotate) override {
    Touchable::OnZoom(zoom, rotate);
    if (T* t = Target()) t->OnZoom(zoom, rotate);
  }
  /// The component calls go to (null = none).
  virtual T* Target() = 0;
};

/// Passes drag calls to Target().
template <class T>
class DragForwarder : public Draggable {
 public:
  void OnBeginDrag(TouchDatum& d) override {
    Draggable::OnBeginDrag(d);
    if (T* t = Target()) t->OnBeginDrag(d);
  }
  void OnDrag(TouchDatum& d) override {
    Draggable::OnDrag(d);
    if (T* t = Target()) t->OnDrag(d);
  }
  void OnEndDrag(TouchDatum& d) override {
    Draggable::OnEndDrag(d);
    if (T* t = Target()) t->OnEndDrag(d);
  }
  /// The component calls go to (null = none).
  virtual T* Target() = 0;
};

/// Passes clicks to Target().
template <class T>
class ClickForwarder : public Clickable {
 public:
  void OnClick(TouchDatum& d) override {
    Clickable::OnClick(d);
    if (T* t = Target()) t->OnClick(d);
  }
  /// The component calls go to (null = none).
  virtual T* Target() = 0;
};

/// Passes scroll calls to Target(). An inertia step reaches the target twice: the base turns
/// it into this forwarder's OnScroll (which forwards), then the target's OnAutoScroll follows.
template <class T>
class ScrollForwarder : public Scrollable {
 public:
  void OnBeginScroll() override {
    Scrollable::OnBeginScroll();
    if (T* t = Target()) t->OnBeginScroll();
  }
  void OnScroll(Engine::Vector2 offset) override {
    Scrollable::OnScroll(offset);
    if (T* t = Target()) t->OnScroll(offset);
  }
  void OnEndScroll() override {
    Scrollable::OnEndScroll();
    if (T* t = Target()) t->OnEndScroll();
  }
  void OnBeginAutoScroll() override {
    Scrollable::OnBeginAutoScroll();
    if (T* t = Target()) t->OnBeginAutoScroll();
  }
  void OnAutoScroll(Engine::Vector2 offset) override {
    Scrollable::OnAutoScroll(offset);
    if (T* t = Target()) t->OnAutoScroll(offset);
  }
  void OnEndAutoScroll() override {
    Scrollable::OnEndAutoScroll();
    if (T* t = Target()) t->OnEndAutoScroll();
  }
  /// The component calls go to (null = none).
  virtual T* Target() = 0;
};

/// A forwarder of family Forwarder whose target is the first T on its own object, looked up
/// on first use and kept (a destroyed target is looked up again).
template <template <class> class Forwarder, class T>
class ForwardToComponent : public Forwarder<T> {
 public:
  T* Target() override {
    if (!m_Target) m_Target = this->template GetComponent<T>();
    return m_Target.Get();
  }

 private:
  Engine::Ref<T> m_Target;
};

template <class T>
using TouchForwardToComponent = ForwardToComponent<TouchForwarder, T>;
template <class T>
using DragForwardToComponent = ForwardToComponent<DragForwarder, T>;
template <class T>
using ClickForwardToComponent = ForwardToComponent<ClickForwarder, T>;
template <class T>
using ScrollForwardToComponent = ForwardToComponent<ScrollForwarder, T>;

}  // namespace Nimbra::Inputs
