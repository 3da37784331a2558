/*
 * Turns one finger's touch callbacks into scroll reports, and after the finger lifts lets Update
 * carry on in the last direction at a falling speed. The finger handlers and Update call the On…
 * report methods, which set the state flags, raise the event and pass the same call on through
 * Notify. scrollVelocity links the two halves: moves build it up, and Update runs inertia while it
 * is above zero and no finger scrolls.
 */
#include "input/NimScroll.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace Nimbra::Inputs {

using Engine::Vector2;

void NimScroll::Awake() { scrollable = GetComponent<Scrollable>(); }

void NimScroll::AddScrollable(IScrollable* listener) { listeners.emplace_back(listener); }

void NimScroll::RemoveScrollable(IScrollable* listener) {
  const auto it = std::find_if(listeners.begin(), listeners.end(),
                               [&](const Engine::Ref<IScrollable>& r) { return r.Get() == listener; });
  if (it != listeners.end()) listeners.erase(it);
}

template <class Call>
void NimScroll::Notify(Call call) {
  if (Scrollable* s = scrollable.Get()) call(*s);
  // A listener may add or remove listeners; walk a copy.
  const std::vector<Engine::Ref<IScrollable>> current = listeners;
  // A listener removed during the walk still gets this call, and one added during it first hears
  // the next.
  for (const auto& l : current)
    if (IScrollable* target = l.Get()) call(*target);
}

// ---- fingers

void NimScroll::OnTouchDown(TouchDatum& touchDatum) {
  // A second finger does not take the scroll over from the one already scrolling.
  if (scrolling && touchDownFingerId != -1 && touchDownFingerId != touchDatum.fingerId) return;
  touchDownFingerId = touchDatum.fingerId;
  OnBeginScroll();
}

void NimScroll::OnTouchMove(TouchDatum& touchDatum) {
  if (touchDatum.fingerId != touchDownFingerId) return;
  scrollOffset = {touchDatum.worldOffset.x, touchDatum.worldOffset.y};
  // The speed is smoothed, 80% from this move and 20% from before, so one uneven frame does not
  // decide the inertia: 0.5 units in 0.02 s is 25, and with an old speed of 10 gives 20 + 2 = 22.
  const float dt = Engine::Time::DeltaTime();
  // A frame without time (paused game) moves the content but gives no speed.
  if (dt > 0) scrollVelocity = scrollOffset.Magnitude() / dt * 0.8f + scrollVelocity * 0.2f;
  OnScroll(scrollOffset);
}

void NimScroll::OnTouchUp(TouchDatum& touchDatum) {
  if (touchDatum.fingerId != touchDownFingerId) return;
  touchDownFingerId = -1;
  OnEndScroll();
}

// ---- inertia

void NimScroll::Update() {
  if (!scrolling && scrollVelocity > 0) {
    if (!autoScrolling) OnBeginAutoScroll();
    const float dt = Engine::Time::DeltaTime();
    // The clamp keeps a long frame from turning the speed negative. With damping 5 and a 0.02 s
    // frame the factor is 0.9, so 22 becomes 19.8 and, at scrollSpeed 0.01, the step is 0.198
    // units long.
    scrollVelocity *= 1.0f - std::clamp(dt * scrollDamping, 0.0f, 1.0f);
    if (scrollVelocity < 1e-7f) scrollVelocity = 0;
    const Vector2 direction = scrollOffset.Magnitude() > 1e-5f ? scrollOffset.Normalized() : Vector2{};
    scrollOffset = direction * scrollVelocity * scrollSpeed;
    OnAutoScroll(scrollOffset);
  } else if (autoScrolling) {
    OnEndAutoScroll();
  }
}

// ---- reports

void NimScroll::OnBeginScroll() {
  // Clearing the speed stops running inertia; its end is reported by the next Update, after this
  // begin report.
  scrollVelocity = 0;
  scrolling = true;
  onBeginScroll.Invoke();
  Notify([](IScrollable& s) { s.OnBeginScroll(); });
}

void NimScroll::OnScroll(Vector2 offset) {
  onScroll.Invoke(offset);
  Notify([offset](IScrollable& s) { s.OnScroll(offset); });
}

void NimScroll::OnEndScroll() {
  scrolling = false;
  onEndScroll.Invoke();
  Notify([](IScrollable& s) { s.OnEndScroll(); });
}

void NimScroll::OnBeginAutoScroll() {
  autoScrolling = true;
  onBeginAutoScroll.Invoke();
  Notify([](IScrollable& s) { s.OnBeginAutoScroll(); });
}

void NimScroll::OnAutoScroll(Vector2 offset) {
  onAutoScroll.Invoke(offset);
  Notify([offset](IScrollable& s) { s.OnAutoScroll(offset); });
}

void NimScroll::OnEndAutoScroll() {
  autoScrolling = false;
  onEndAutoScroll.Invoke();
  Notify([](IScrollable& s) { s.OnEndAutoScroll(); });
}

}  // namespace Nimbra::Inputs
