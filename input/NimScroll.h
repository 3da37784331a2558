#pragma once
// NimScroll: turns one-finger drags on its object into scroll offsets, and keeps scrolling with
// a decaying speed after the finger lifts (inertia). Offsets go to the Scrollable on the same
// object, then to the registered listeners, and to the listener lists. Only the finger that
// went down first scrolls; other fingers are ignored until it is released.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "input/Scrollable.h"
#include "input/TouchHandlers.h"

namespace Nimbra::Inputs {

class NimScroll : public Touchable, public IScrollable {
 public:
  float scrollSpeed = 0.01f;   ///< inertia velocity to per-frame offset
  float scrollDamping = 5.0f;  ///< velocity decay per second
  Engine::Event<> onBeginScroll;
  Engine::Event<Engine::Vector2> onScroll;
  Engine::Event<> onEndScroll;
  Engine::Event<> onBeginAutoScroll;
  Engine::Event<Engine::Vector2> onAutoScroll;
  Engine::Event<> onEndAutoScroll;
  Engine::Ref<Scrollable> scrollable;  ///< the first Scrollable on this object, found at creation
  Engine::Vector2 scrollOffset;        ///< the last offset
  float scrollVelocity = 0;            ///< world units per second
  bool scrolling = false;              ///< a finger is scrolling
  bool autoScrolling = false;          ///< inertia is running
  int touchDownFingerId = -1;          ///< the finger that scrolls
  /// Components (implementing IScrollable) told after scrollable; destroyed ones are skipped.
  std::vector<Engine::Ref<IScrollable>> listeners;

  /// Adds a listener (a component implementing IScrollable); duplicates are allowed.
  void AddScrollable(IScrollable* listener);
  /// Removes the first entry equal to listener.
  void RemoveScrollable(IScrollable* listener);
  /// Ends inertia at the next frame.
  void StopScrolling() { scrollVelocity = 0; }

  void OnTouchDown(TouchDatum& touchDatum) override;
  void OnTouchMove(TouchDatum& touchDatum) override;
  void OnTouchUp(TouchDatum& touchDatum) override;

  void OnBeginScroll() override;
  void OnScroll(Engine::Vector2 offset) override;
  void OnEndScroll() override;
  void OnBeginAutoScroll() override;
  void OnAutoScroll(Engine::Vector2 offset) override;
  void OnEndAutoScroll() override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  template <class Call>
  void Notify(Call call);
};

}  // namespace Nimbra::Inputs
