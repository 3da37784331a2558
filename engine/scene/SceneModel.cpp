/*
 * Owns the scene objects and drives the hooks of their components from one process-wide state.
 * Attaching, activating and enabling lead to Waker, which calls Awake and OnEnable and enters the
 * component in the live list; frame passes and broadcasts walk that list by index. Destroy
 * requests wait in a queue that ProcessDestroyQueue hands to DestroyNow, which runs the closing
 * hooks and frees the memory. Hooks can call back into this code, so flags are set before a hook
 * runs and lists kept across hooks hold Refs.
 */
#include "engine/scene/SceneModel.h"

#include <algorithm>
#include <unordered_map>

#include "engine/app/Debug.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

struct PendingDestroy {
  Ref<Object> target;
  // Game time at which the target goes; -1 for a request without delay, which is due at any time
  // from zero up.
  double due;
};

struct ModelState {
  std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects;
  std::vector<Component*> live;  // enabled components in enabling order; null = removed
  size_t liveHoles = 0;
  // A depth rather than a flag, because passes can nest; slots keep their places until it is back
  // at 0.
  int iterating = 0;
  int constructionDepth = 0;
  std::vector<Ref<Component>> awakeQueue;
  std::vector<PendingDestroy> destroyQueue;
  int hookDepth = 0;
};

ModelState& M() {
  static ModelState* state = new ModelState();  // outlives static destructors that log
  return *state;
}

bool IsTransform(const Component* c) { return c == c->GetSceneObject()->GetTransform(); }

void CollectSubtree(SceneObject* root, std::vector<SceneObject*>& out) {
  out.push_back(root);
  for (Transform* child : root->GetTransform()->Children()) CollectSubtree(child->GetSceneObject(), out);
}

}  // namespace

// ---------------------------------------------------------------- hooks

template <class F>
void SceneModel::Guarded(Component* c, F&& f) {
  // Counted so that a DestroyImmediate inside the hook is queued. Freeing c here would pull it
  // away under its own hook, and the catch blocks still need its object's name.
  ++M().hookDepth;
  try {
    f();
  } catch (const std::exception& e) {
    Debug::LogException(std::string(e.what()) + " (in a component of '" + c->GetSceneObject()->Name() + "')");
  } catch (...) {
    Debug::LogException("unknown exception in a component of '" + c->GetSceneObject()->Name() + "'");
  }
  --M().hookDepth;
}

// The live list: components whose OnEnable has run, in enabling order. Removal leaves a hole
// so that a pass walking the list by index never skips or repeats a component.
struct LiveList {
  static void Add(Component* c) {
    auto& m = M();
    c->liveSlot_ = static_cast<int>(m.live.size());
    m.live.push_back(c);
  }
  static void Remove(Component* c) {
    auto& m = M();
    if (c->liveSlot_ >= 0 && c->liveSlot_ < static_cast<int>(m.live.size()) && m.live[c->liveSlot_] == c) {
      m.live[c->liveSlot_] = nullptr;
      ++m.liveHoles;
    }
    c->liveSlot_ = -1;
  }
  static void Compact() {
    auto& m = M();
    // Moving entries under a running pass would make its index skip components. With live = A,
    // null, B and one hole, the result is A, B, and B's slot goes from 2 to 1.
    if (m.iterating > 0 || m.liveHoles == 0) return;
    std::vector<Component*> kept;
    kept.reserve(m.live.size() - m.liveHoles);
    for (Component* c : m.live) {
      if (!c) continue;
      c->liveSlot_ = static_cast<int>(kept.size());
      kept.push_back(c);
    }
    m.live.swap(kept);
    m.liveHoles = 0;
  }
};

namespace {

bool CanWake(Component* c) {
  SceneObject* o = c->GetSceneObject();
  return !c->IsDestroyPending() && !o->IsDestroyPending() && o->ActiveInHierarchy();
}

}  // namespace

// Awake (once) and OnEnable (when enabled) for components whose object is active, and the
// matching OnDisable and OnDestroy.
struct Waker {
  static void Wake(Component* c) {
    if (IsTransform(c) || !CanWake(c)) return;
    if (!c->awoken_) {
      c->awoken_ = true;
      SceneModel::Guarded(c, [c] { c->Awake(); });
      // Awake may have deactivated or destroyed its own object. If it was only deactivated, the
      // next activation finds awoken_ set and goes straight to OnEnable.
      if (!CanWake(c)) return;
    }
    if (c->IsEnabledSelf() && !c->enabledCalled_) {
      c->enabledCalled_ = true;
      // Listed before OnEnable runs, so a hook that disables its own component finds the entry to
      // remove.
      LiveList::Add(c);
      SceneModel::Guarded(c, [c] { c->OnEnable(); });
    }
  }
  static void WakeOrQueue(Component* c) {
    if (M().constructionDepth > 0) {
      if (!c->queuedForAwake_) {
        c->queuedForAwake_ = true;
        M().awakeQueue.emplace_back(c);
      }
      return;
    }
    Wake(c);
  }
  static void Disable(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    LiveList::Remove(c);
    SceneModel::Guarded(c, [c] { c->OnDisable(); });
  }
  static void DestroyHook(Component* c) {
    if (!c->awoken_) return;
    // Gives OnDestroy at most once. Wake cannot start over from the cleared flag, since DestroyNow
    // marks the component or its object as pending first.
    c->awoken_ = false;
    SceneModel::Guarded(c, [c] { c->OnDestroy(); });
  }
  static void ClearQueued(Component* c) { c->queuedForAwake_ = false; }
  static bool Started(Component* c) { return c->started_; }
  static void MarkStarted(Component* c) { c->started_ = true; }
};

// ---------------------------------------------------------------- construction

ConstructionScope::ConstructionScope() { SceneModel::OpenConstruction(); }
ConstructionScope::~ConstructionScope() { SceneModel::CloseConstruction(); }

bool SceneModel::InConstruction() { return M().constructionDepth > 0; }
void SceneModel::OpenConstruction() { ++M().constructionDepth; }

void SceneModel::CloseConstruction() {
  auto& m = M();
  // Only the outermost scope drains: with two nested scopes the count goes 2 to 1, which returns,
  // then 1 to 0, which goes on.
  if (--m.constructionDepth > 0) return;
  // Wake in creation order; components made by these Awakes wake at once (no scope is open).
  while (!m.awakeQueue.empty()) {
    std::vector<Ref<Component>> batch;
    // Emptied before any hook runs, because an Awake that opens and closes its own scope re-enters
    // this function and drains the queue itself. Components destroyed meanwhile read as null in
    // the batch.
    batch.swap(m.awakeQueue);
    for (auto& ref : batch) {
      if (Component* c = ref.Get()) {
        Waker::ClearQueued(c);
        Waker::Wake(c);
      }
    }
  }
}

// ---------------------------------------------------------------- objects

SceneObject* SceneModel::NewObject(std::string name, Transform* parent, bool rect) {
  auto& m = M();
  std::unique_ptr<SceneObject> holder(new SceneObject(std::move(name)));
  SceneObject* o = holder.get();
  // The map owns the object and components_ owns the transform; transform_, children_ and roots_
  // only point.
  m.objects.emplace(o, std::move(holder));

  std::unique_ptr<Transform> t = rect ? std::unique_ptr<Transform>(new RectTransform()) : std::make_unique<Transform>();
  t->owner_ = o;
  t->awoken_ = true;
  o->transform_ = t.get();
  o->components_.push_back(std::move(t));

  Transform* tr = o->transform_;
  if (parent) {
    tr->parent_ = parent;
    parent->children_.push_back(tr);
    o->scene_ = parent->GetSceneObject()->scene_;
    o->activeInHierarchy_ = parent->GetSceneObject()->activeInHierarchy_;
    tr->OnParentAssigned(false);
    NotifyChildrenChanged(parent);
  } else {
    Scene& scene = SceneManager::GetActiveScene();
    o->scene_ = &scene;
    scene.roots_.push_back(tr);
    o->activeInHierarchy_ = true;
  }
  return o;
}

void SceneModel::OnComponentAttached(Component* c) {
  if (c->GetSceneObject()->ActiveInHierarchy()) Waker::WakeOrQueue(c);
}

void SceneModel::NotifyChildrenChanged(Transform* parent) {
  if (!parent) return;
  SceneObject* o = parent->GetSceneObject();
  // By index, with the size read anew each time, as a hook may add components and reallocate the
  // vector.
  for (size_t i = 0; i < o->components_.size(); ++i) {
    Component* c = o->components_[i].get();
    if (c->awoken_ && !IsTransform(c)) Guarded(c, [c] { c->OnTransformChildrenChanged(); });
  }
}

void SceneModel::NotifyDimensionsChanged(SceneObject* o) {
  for (size_t i = 0; i < o->components_.size(); ++i) {
    Component* c = o->components_[i].get();
    // Needs a component that is enabled now, unlike the child notice above, which also reaches
    // woken but disabled ones.
    if (c->enabledCalled_) Guarded(c, [c] { c->OnRectTransformDimensionsChange(); });
  }
}

namespace {

// Updates the cached flag down the tree and only collects components, so hooks run after the whole
// subtree is consistent.
void RefreshActive(SceneObject* o, std::vector<Ref<Component>>& toDisable, std::vector<Ref<Component>>& toWake) {
  Transform* parent = o->GetTransform()->Parent();
  const bool parentActive = parent ? parent->GetSceneObject()->ActiveInHierarchy() : true;
  const bool now = o->ActiveSelf() && parentActive;
  // An unchanged object ends the descent: a child switched off by itself stays inactive when its
  // parent is activated, and so does everything below it.
  if (now == o->ActiveInHierarchy()) return;
  SceneModel::SetActiveInHierarchy(o, now);
  for (const auto& c : o->Components()) {
    if (now)
      toWake.emplace_back(c.get());
    else
      toDisable.emplace_back(c.get());
  }
  for (Transform* child : o->GetTransform()->Children()) RefreshActive(child->GetSceneObject(), toDisable, toWake);
}

}  // namespace

void SceneModel::SetActiveInHierarchy(SceneObject* o, bool active) { o->activeInHierarchy_ = active; }

void SceneModel::OnActiveChanged(SceneObject* o) {
  std::vector<Ref<Component>> toDisable, toWake;
  RefreshActive(o, toDisable, toWake);
  for (auto& r : toDisable)
    if (Component* c = r.Get()) Waker::Disable(c);
  for (auto& r : toWake)
    if (Component* c = r.Get()) Waker::WakeOrQueue(c);
}

void SceneModel::OnEnabledChanged(Behaviour* b) {
  if (b->Enabled()) {
    if (b->GetSceneObject()->ActiveInHierarchy()) Waker::WakeOrQueue(b);
  } else {
    Waker::Disable(b);
  }
}

// Expects moved to hang under its new parent already. Woken components in the subtree hear of the
// move first, then both parents; activity is recomputed last, so a move under an inactive parent
// ends in OnDisable calls.
void SceneModel::OnParentChanged(Transform* moved, Transform* oldParent) {
  std::vector<SceneObject*> subtree;
  CollectSubtree(moved->GetSceneObject(), subtree);
  std::vector<Ref<Component>> notify;
  for (SceneObject* o : subtree)
    for (const auto& c : o->components_)
      if (c->awoken_ && !IsTransform(c.get())) notify.emplace_back(c.get());
  for (auto& r : notify)
    if (Component* c = r.Get()) Guarded(c, [c] { c->OnTransformParentChanged(); });
  NotifyChildrenChanged(oldParent);
  NotifyChildrenChanged(moved->Parent());
  OnActiveChanged(moved->GetSceneObject());
}

void SceneModel::MoveToScene(SceneObject* root, Scene* scene) {
  if (!scene) return;
  Transform* t = root->GetTransform();
  // roots_ lists top-level transforms, so a nested object has no entry to move. The subtree's
  // scene_ is updated either way, as new children copy it from their parent.
  if (t->Parent() == nullptr && root->scene_ && root->scene_ != scene) {
    std::erase(root->scene_->roots_, t);
    scene->roots_.push_back(t);
  }
  std::vector<SceneObject*> subtree;
  CollectSubtree(root, subtree);
  for (SceneObject* o : subtree) o->scene_ = scene;
}

int SceneModel::LiveObjectCount() { return static_cast<int>(M().objects.size()); }

// ---------------------------------------------------------------- destruction

void SceneModel::RequestDestroy(Object* object, float delay) {
  if (!object || object->IsDestroyPending()) return;
  if (auto* t = dynamic_cast<Transform*>(object)) {
    Debug::LogError("cannot destroy the transform of '" + t->GetSceneObject()->Name() +
                    "'; destroy its scene object instead");
    return;
  }
  auto& m = M();
  // The object stays unmarked until it is due, so it can still wake and be requested again. With
  // delay 2 at time 10 it is due at 12; if it is destroyed sooner, the entry's Ref reads as null
  // and is passed over.
  if (delay > 0.0f) {
    m.destroyQueue.push_back({Ref<Object>(object), Time::GameTime() + delay});
    return;
  }
  if (auto* o = dynamic_cast<SceneObject*>(object)) {
    std::vector<SceneObject*> subtree;
    CollectSubtree(o, subtree);
    // Descendants are marked too, since CanWake looks at the component and its own object, not at
    // ancestors. One queue entry is enough, as DestroyNow takes the whole subtree.
    for (SceneObject* s : subtree) s->MarkDestroyPending();
  } else {
    object->MarkDestroyPending();
  }
  m.destroyQueue.push_back({Ref<Object>(object), -1.0});
}

void SceneModel::DestroyNow(Object* object) {
  if (!object) return;
  auto& m = M();
  if (auto* c = dynamic_cast<Component*>(object)) {
    if (IsTransform(c)) return;
    c->MarkDestroyPending();
    Waker::Disable(c);
    Waker::DestroyHook(c);
    LiveList::Remove(c);
    SceneObject* owner = c->GetSceneObject();
    auto it =
        std::find_if(owner->components_.begin(), owner->components_.end(), [c](const auto& p) { return p.get() == c; });
    if (it != owner->components_.end()) owner->components_.erase(it);
    LiveList::Compact();
    return;
  }
  auto* root = dynamic_cast<SceneObject*>(object);
  if (!root) return;
  Ref<SceneObject> rootRef(root);

  std::vector<SceneObject*> subtree;
  CollectSubtree(root, subtree);
  std::vector<Ref<Component>> comps;
  for (SceneObject* o : subtree) {
    o->MarkDestroyPending();
    for (const auto& c : o->components_) comps.emplace_back(c.get());
  }
  for (auto& r : comps)
    if (Component* c = r.Get()) Waker::Disable(c);
  for (auto& r : comps)
    if (Component* c = r.Get()) Waker::DestroyHook(c);
  // A hook may have destroyed the root by another route, leaving nothing to do here.
  if (!rootRef) return;

  // Leave the parent (or the scene's top level), then free the subtree as it is now.
  Transform* t = root->GetTransform();
  Transform* parent = t->Parent();
  if (parent) {
    std::erase(parent->children_, t);
    t->parent_ = nullptr;
  } else if (root->scene_) {
    std::erase(root->scene_->roots_, t);
  }
  // Hooks may have added or moved away children, so the earlier list can be out of date.
  subtree.clear();
  CollectSubtree(root, subtree);
  // Entries must leave the live list before the memory goes, or a later pass would follow a
  // dangling pointer.
  for (SceneObject* o : subtree)
    for (const auto& c : o->components_) LiveList::Remove(c.get());
  // Backwards through a parent-first list, so children are freed before their parents.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) m.objects.erase(*it);
  LiveList::Compact();
  if (parent && !parent->GetSceneObject()->IsDestroyPending()) NotifyChildrenChanged(parent);
}

void SceneModel::ProcessDestroyQueue() {
  auto& m = M();
  // OnDestroy handlers may ask for more destruction; keep going until nothing due is left.
  for (int round = 0; round < 64; ++round) {
    std::vector<PendingDestroy> due, later;
    const double now = Time::GameTime();
    for (auto& p : m.destroyQueue) (p.due <= now ? due : later).push_back(std::move(p));
    m.destroyQueue.swap(later);
    if (due.empty()) return;
    for (auto& p : due)
      if (Object* o = p.target.Get()) DestroyNow(o);
  }
}

// Also true while only delayed requests that are not yet due remain.
bool SceneModel::HasPendingDestroys() { return !M().destroyQueue.empty(); }

void SceneModel::DestroySceneObjectsNow(Scene& scene) {
  std::vector<Ref<SceneObject>> roots;
  for (Transform* t : scene.roots_) roots.emplace_back(t->GetSceneObject());
  for (auto& r : roots)
    if (SceneObject* o = r.Get()) DestroyNow(o);
}

void Destroy(Object* object, float delaySeconds) { SceneModel::RequestDestroy(object, delaySeconds); }

void DestroyImmediate(Object* object) {
  if (M().hookDepth > 0 || M().iterating > 0) {
    SceneModel::RequestDestroy(object, 0.0f);
    return;
  }
  SceneModel::DestroyNow(object);
}

void DontDestroyOnLoad(Object* object) {
  SceneObject* o = dynamic_cast<SceneObject*>(object);
  if (!o)
    if (auto* c = dynamic_cast<Component*>(object)) o = c->GetSceneObject();
  if (!o) return;
  SceneObject* root = o->GetTransform()->Root()->GetSceneObject();
  SceneModel::MoveToScene(root, &SceneManager::SurvivorsScene());
}

// ---------------------------------------------------------------- passes

void SceneModel::RunStartAndUpdate() {
  auto& m = M();
  ++m.iterating;
  // Fixed before any hook runs. With n = 3, a component enabled by the first Start gets slot 3 or
  // higher and is passed over by both loops, while one disabled meanwhile leaves a null. The
  // iterating count holds off Compact, so indexes stay put.
  const size_t n = m.live.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = m.live[i];
    if (c && !Waker::Started(c)) {
      Waker::MarkStarted(c);
      Guarded(c, [c] { c->Start(); });
    }
  }
  for (size_t i = 0; i < n; ++i) {
    Component* c = m.live[i];
    if (c && Waker::Started(c)) Guarded(c, [c] { c->Update(); });
  }
  --m.iterating;
  LiveList::Compact();
}

void SceneModel::RunLateUpdate() {
  auto& m = M();
  ++m.iterating;
  const size_t n = m.live.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = m.live[i];
    // The started check matters here: a component enabled during Update is already listed but has
    // had no Start.
    if (c && Waker::Started(c)) Guarded(c, [c] { c->LateUpdate(); });
  }
  --m.iterating;
  LiveList::Compact();
}

void SceneModel::RunFixedUpdate() {
  auto& m = M();
  ++m.iterating;
  const size_t n = m.live.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = m.live[i];
    // A component gets no fixed steps until RunStartAndUpdate has started it.
    if (c && Waker::Started(c)) Guarded(c, [c] { c->FixedUpdate(); });
  }
  --m.iterating;
  LiveList::Compact();
}

namespace {
template <class F>
void ForEachLive(F&& f) {
  // No started check, unlike the frame passes: an enabled component hears application events even
  // before its Start.
  auto& m = M();
  ++m.iterating;
  const size_t n = m.live.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = m.live[i]) f(c);
  --m.iterating;
  LiveList::Compact();
}
}  // namespace

void SceneModel::BroadcastApplicationFocus(bool focused) {
  ForEachLive([focused](Component* c) { Guarded(c, [c, focused] { c->OnApplicationFocus(focused); }); });
}
void SceneModel::BroadcastApplicationPause(bool paused) {
  ForEachLive([paused](Component* c) { Guarded(c, [c, paused] { c->OnApplicationPause(paused); }); });
}
void SceneModel::BroadcastApplicationQuit() {
  ForEachLive([](Component* c) { Guarded(c, [c] { c->OnApplicationQuit(); }); });
}

}  // namespace Engine
