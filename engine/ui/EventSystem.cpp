/*
 * Queues pointer input as it is injected and later turns each entry into handler calls on scene
 * objects. Down, move and up look up the pointer's record, cast to refresh its position and hit,
 * update the hovered chain, then drive press, click and drag from what the press stored. Because
 * that record carries state from one event to the next, a pointer's events must be handled in
 * arrival order. The selection is kept apart and shared by all pointers.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {
constexpr float kDoubleClickSeconds = 0.3f;
}

EventSystem& EventSystem::Current() {
  static EventSystem* instance = new EventSystem();  // lives for the process
  return *instance;
}

EventSystem::EventSystem() {
  FrameLoop::AddSystem(
      FramePhase::Update, "ui.events", [] { Current().Process(); }, 100);
}

void EventSystem::InjectPointerDown(int id, Vector2 pos) {
  queue_.push_back({Kind::Down, id, pos, {}});
  // Recorded at once, while the event itself waits in the queue; GetPointerData does not reflect
  // the press until Process has run.
  latest_[id] = pos;
}
void EventSystem::InjectPointerMove(int id, Vector2 pos) {
  queue_.push_back({Kind::Move, id, pos, {}});
  latest_[id] = pos;
}
void EventSystem::InjectPointerUp(int id, Vector2 pos) {
  queue_.push_back({Kind::Up, id, pos, {}});
  latest_[id] = pos;
}
void EventSystem::InjectScroll(Vector2 pos, Vector2 delta) {
  queue_.push_back({Kind::Scroll, kMousePointerId, pos, delta});
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 point) const {
  std::vector<RaycastResult> hits;
  const auto canvases = Canvas::SortedRootCanvases();
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    const auto graphics = (*c)->CollectGraphics();
    // The size becomes an int before 1 is subtracted, so an empty list starts at -1 and skips the
    // loop. Walking down from the last index puts later-drawn graphics first.
    for (int i = static_cast<int>(graphics.size()) - 1; i >= 0; --i) {
      Graphic* g = graphics[static_cast<size_t>(i)];
      if (!g->RaycastTarget() || !g->IsActiveAndEnabled()) continue;
      if (!CanvasGroup::GroupsAllowRaycast(g->GetSceneObject())) continue;
      if (!g->Raycast(point)) continue;
      hits.push_back({Ref<SceneObject>(g->GetSceneObject()), Ref<Graphic>(g), point, i});
    }
  }
  return hits;
}

RaycastResult EventSystem::Raycast(Vector2 point) const {
  auto hits = RaycastAll(point);
  return hits.empty() ? RaycastResult{} : hits.front();
}

bool EventSystem::IsPointerOverUiElement(int pointerId) const {
  // A fresh cast at the newest known position, so a finger that went down this frame counts
  // before its events are handled.
  const auto it = latest_.find(pointerId);
  if (it == latest_.end()) return false;
  return Raycast(it->second).IsValid();
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
  const auto it = pointers_.find(pointerId);
  // Points into the map, whose nodes stay put when other pointers are added; lifting a finger
  // erases its node.
  return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::Reset() {
  queue_.clear();
  pointers_.clear();
  latest_.clear();
  // Drops the selection without calling OnDeselect, unlike SetSelectedObject(nullptr).
  selected_.Reset();
}

void EventSystem::SetSelectedObject(SceneObject* object) {
  if (selected_.Get() == object) return;
  SceneObject* old = selected_.Get();
  // Replaced before any handler runs, so a handler that selects the same object again returns at
  // the first test instead of recursing.
  selected_ = Ref<SceneObject>(object);
  if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler* h) { h->OnDeselect(); });
  // Tested again because OnDeselect may have selected something else; the object then no longer
  // holds the selection and must not get OnSelect.
  if (object && selected_.Get() == object)
    ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler* h) { h->OnSelect(); });
}

void EventSystem::Process() {
  // A handler that calls Process returns here. Events it injects join the queue and are drained by
  // the outer loop in the same call.
  if (processing_) return;
  processing_ = true;
  while (!queue_.empty()) {
    const Pending ev = queue_.front();
    queue_.pop_front();
    if (ev.kind == Kind::Scroll) {
      HandleScroll(ev.position, ev.delta);
      continue;
    }
    auto [it, created] = pointers_.try_emplace(ev.id);
    PointerState& p = it->second;
    if (created) {
      p.data.pointerId = ev.id;
      // Seeds the position so that the first cast yields no movement: a pointer first seen at (50,
      // 20) gets delta (0, 0), not (50, 20).
      p.data.position = ev.position;
    }
    switch (ev.kind) {
      case Kind::Down:
        if (p.pressed) HandleUp(p, p.data.position);  // a lost release: finish the old press first
        HandleDown(p, ev.position);
        break;
      case Kind::Move:
        HandleMove(p, ev.position);
        break;
      case Kind::Up:
        if (p.pressed) HandleUp(p, ev.position);
        break;
      case Kind::Scroll:
        break;
    }
    // Fingers are forgotten once lifted; the mouse stays to keep hovering.
    if (ev.kind == Kind::Up && ev.id != kMousePointerId) {
      // An empty chain sends exit to everything still hovered. This must precede the erase, after
      // which p refers to a destroyed record.
      UpdateHover(p, nullptr);
      pointers_.erase(ev.id);
      latest_.erase(ev.id);
    }
  }
  processing_ = false;
}

void EventSystem::Cast(PointerState& p, Vector2 pos) {
  // Taken before position is overwritten, since it needs the previous point.
  p.data.delta = pos - p.data.position;
  p.data.position = pos;
  p.data.pointerCurrentRaycast = Raycast(pos);
}

// Compares the old and new ancestor chains so that shared ancestors hear nothing: going from A to
// B under the same panel, A exits and B enters, but the panel gets no event. Exits run from the
// innermost object outward, enters from the outermost inward.
void EventSystem::UpdateHover(PointerState& p, SceneObject* over) {
  // The chain of objects from the hit up to the top; leave those no longer in it, enter new.
  std::vector<Ref<SceneObject>> chain;
  for (Transform* t = over ? over->GetTransform() : nullptr; t; t = t->Parent())
    chain.emplace_back(t->GetSceneObject());
  auto contains = [](const std::vector<Ref<SceneObject>>& v, const Ref<SceneObject>& o) {
    return std::find(v.begin(), v.end(), o) != v.end();
  };
  // A copy, because the record takes the new chain before the handlers are called.
  const auto old = p.hovered;
  p.hovered = chain;
  p.data.pointerEnter = Ref<SceneObject>(over);
  for (const auto& o : old)
    if (o && !contains(chain, o))
      ExecuteEvents::Execute<IPointerExitHandler>(o.Get(), [&](IPointerExitHandler* h) { h->OnPointerExit(p.data); });
  for (auto o = chain.rbegin(); o != chain.rend(); ++o)
    if (*o && !contains(old, *o))
      ExecuteEvents::Execute<IPointerEnterHandler>(o->Get(),
                                                   [&](IPointerEnterHandler* h) { h->OnPointerEnter(p.data); });
}

void EventSystem::HandleDown(PointerState& p, Vector2 pos) {
  Cast(p, pos);
  // A press reports no movement, even when it lands away from the pointer's last position.
  p.data.delta = {};
  PointerEventData& d = p.data;
  SceneObject* hit = d.pointerCurrentRaycast.sceneObject.Get();
  UpdateHover(p, hit);
  p.pressed = true;
  d.eligibleForClick = true;
  d.dragging = false;
  // Reset before the handlers run, so OnInitializePotentialDrag can turn it off for this press and
  // let the next move start the drag.
  d.useDragThreshold = true;
  d.used = false;
  d.pressPosition = pos;
  d.pointerPressRaycast = d.pointerCurrentRaycast;

  // Pressing outside the selected object's selection chain clears the selection.
  if (selected_ && ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected_.Get()) SetSelectedObject(nullptr);

  SceneObject* press =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler* h) { h->OnPointerDown(d); });
  SceneObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  // With no down handler, the click handler stands in as the pressed object and can still receive
  // OnPointerUp.
  if (!press) press = click;

  const float now = static_cast<float>(Time::UnscaledTime());
  if (press && press == d.pointerPress.Get() && now - d.clickTime < kDoubleClickSeconds)
    ++d.clickCount;
  else
    d.clickCount = 1;
  d.clickTime = now;

  d.pointerPress = Ref<SceneObject>(press);
  d.rawPointerPress = Ref<SceneObject>(hit);
  d.pointerClick = Ref<SceneObject>(click);
  // Looked up from the hit independently of the press, so a button inside a draggable panel is
  // pressed while the panel is remembered for dragging.
  d.pointerDrag = Ref<SceneObject>(ExecuteEvents::GetEventHandler<IDragHandler>(hit));
  if (d.pointerDrag)
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        d.pointerDrag.Get(), [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(d); });
}

void EventSystem::HandleMove(PointerState& p, Vector2 pos) {
  Cast(p, pos);
  PointerEventData& d = p.data;
  UpdateHover(p, d.pointerCurrentRaycast.sceneObject.Get());
  // Without a drag handler the press stays eligible for a click, however far the pointer travels.
  if (!p.pressed || !d.pointerDrag) return;

  if (!d.dragging) {
    const float threshold = static_cast<float>(dragThreshold_);
    // Squared lengths avoid a root. With a threshold of 10, a move of (6, 8) gives 100 >= 100 and
    // starts the drag, while (6, 7) gives 85 and does not.
    const bool far = !d.useDragThreshold || (pos - d.pressPosition).SqrMagnitude() >= threshold * threshold;
    if (!far) return;
    d.dragging = true;
    ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.Get(), [&](IBeginDragHandler* h) { h->OnBeginDrag(d); });
  }
  // Once dragging, the press is over: the pressed object is released and will not be clicked.
  if (d.pointerPress != d.pointerDrag) {
    if (d.pointerPress)
      ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(), [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
  }
  // Also covers an object that is both pressed and dragged: it keeps its press until release but
  // gets no click.
  d.eligibleForClick = false;
  // The move that begins a drag also delivers OnDrag. The reference is tested again because
  // OnBeginDrag may have destroyed the object.
  if (d.pointerDrag) ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler* h) { h->OnDrag(d); });
}

void EventSystem::HandleUp(PointerState& p, Vector2 pos) {
  Cast(p, pos);
  PointerEventData& d = p.data;
  SceneObject* over = d.pointerCurrentRaycast.sceneObject.Get();
  if (d.pointerPress)
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(), [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
  // Compares handlers, not raw hits, so pressing a button's icon and releasing on its label still
  // clicks the button.
  SceneObject* clickHere = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  if (d.eligibleForClick && d.pointerClick && d.pointerClick.Get() == clickHere)
    ExecuteEvents::Execute<IPointerClickHandler>(clickHere, [&](IPointerClickHandler* h) { h->OnPointerClick(d); });
  if (d.dragging && d.pointerDrag)
    ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.Get(), [&](IEndDragHandler* h) { h->OnEndDrag(d); });
  // Cleared only after up, click and end drag have run, in that order, so those handlers still see
  // what was pressed and dragged.
  p.pressed = false;
  d.eligibleForClick = false;
  d.dragging = false;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  d.pointerDrag = nullptr;
  d.pointerClick = nullptr;
  UpdateHover(p, over);
}

void EventSystem::HandleScroll(Vector2 pos, Vector2 delta) {
  auto [it, created] = pointers_.try_emplace(kMousePointerId);
  PointerState& p = it->second;
  if (created) p.data.position = pos;
  Cast(p, pos);
  p.data.scrollDelta = delta;
  SceneObject* over = p.data.pointerCurrentRaycast.sceneObject.Get();
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler* h) { h->OnScroll(p.data); });
  // Cleared after delivery so that later events sharing the mouse record do not report scrolling.
  p.data.scrollDelta = {};
}

}  // namespace Engine
