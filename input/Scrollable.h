#pragma once
// The calls a scrolled object receives from NimScroll: a finger scroll (begin, offsets, end)
// and the inertia that follows it (begin, offsets, end). Offsets are world units per frame.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Nimbra::Inputs {

class IScrollable {
 public:
  virtual ~IScrollable() = default;
  virtual void OnBeginScroll() = 0;
  virtual void OnScroll(Engine::Vector2 offset) = 0;
  virtual void OnEndScroll() = 0;
  virtual void OnBeginAutoScroll() = 0;
  virtual void OnAutoScroll(Engine::Vector2 offset) = 0;
  virtual void OnEndAutoScroll() = 0;
};

/// Base component for scroll handlers. Every call does nothing, except that an inertia step
/// is handled like a finger step (OnAutoScroll calls OnScroll).
class Scrollable : public Engine::Behaviour, public IScrollable {
 public:
  void OnBeginScroll() override {}
  void OnScroll(Engine::Vector2) override {}
  void OnEndScroll() override {}
  void OnBeginAutoScroll() override {}
  void OnAutoScroll(Engine::Vector2 offset) override { OnScroll(offset); }
  void OnEndAutoScroll() override {}
};

}  // namespace Nimbra::Inputs
