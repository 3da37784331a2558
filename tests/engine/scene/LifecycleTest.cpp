// The order in which the engine calls component hooks, checked as whole sequences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneModel.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::SceneObject;

// All recorders append here, so one list shows the order of hooks across objects as well as within
// one. Tests compare the whole list, which makes a missing, extra or swapped call fail alike.
std::vector<std::string> journal;

/// Writes "<name>.<hook>" into the journal for every hook.
class Recorder : public Engine::Behaviour {
 public:
  explicit Recorder(std::string tag = "") : tag_(std::move(tag)) {}
  // Without a tag the name is read from the scene object at every hook, so even OnDestroy relies
  // on the object still being reachable.
  std::string Tag() const { return tag_.empty() ? GetSceneObject()->Name() : tag_; }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  // The three frame hooks are recorded only on request. Otherwise every Step would add them to
  // sequences that are about waking, starting or destruction.
  void Update() override {
    if (recordFrames) Note("Update");
  }
  void LateUpdate() override {
    if (recordFrames) Note("LateUpdate");
  }
  void FixedUpdate() override {
    if (recordFrames) Note("FixedUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnTransformParentChanged() override { Note("ParentChanged"); }
  void OnTransformChildrenChanged() override { Note("ChildrenChanged"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

 public:
  bool recordFrames = false;

 private:
  void Note(const char* hook) { journal.push_back(Tag() + "." + hook); }
  std::string tag_;
};

using Seq = std::vector<std::string>;

class LifecycleTest : public Testing::EngineFixture {
 protected:
  // The journal is a global and outlives the fixture, so entries left by an earlier test are
  // dropped here.
  void SetUp() override {
    EngineFixture::SetUp();
    journal.clear();
  }
  // Swapping empties the journal, so each result holds just the hooks since the previous call.
  // Tests also call it without using the result, to discard the hooks of their own set-up.
  Seq Take() {
    Seq out;
    out.swap(journal);
    return out;
  }
};

TEST_F(LifecycleTest, AddingToAnActiveObjectWakesAtOnceAndStartsOnTheNextFrame) {
  auto* r = SceneObject::Create("a")->AddComponent<Recorder>();
  EXPECT_EQ(Take(), (Seq{"a.Awake", "a.OnEnable"}));
  // AddComponent has already run Awake and OnEnable by the time it returns, so the flag affects
  // only the frames that follow.
  r->recordFrames = true;
  Step();
  EXPECT_EQ(Take(), (Seq{"a.Start", "a.Update", "a.LateUpdate"}));
  Step();
  EXPECT_EQ(Take(), (Seq{"a.Update", "a.LateUpdate"}));  // Start ran once only
}

TEST_F(LifecycleTest, PhysicsStepsRunBeforeUpdateAndFollowGameTime) {
  Engine::Time::SetFixedDeltaTime(1.0f / 120.0f);  // two steps per 1/60 s frame
  auto* r = SceneObject::Create("a")->AddComponent<Recorder>();
  r->recordFrames = true;
  Step();  // first frame: zero time, so no step yet
  Take();
  Step();
  EXPECT_EQ(Take(), (Seq{"a.FixedUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  // The step length is set through a static call and not on an object of this test, so 1/120 s is
  // not left behind.
  Engine::Time::SetFixedDeltaTime(0.02f);
}

TEST_F(LifecycleTest, TableOfActivationChanges) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    // Whatever a case needs comes in through the three arguments.
    void (*act)(SceneObject* parent, SceneObject* child, Recorder* childRecorder);
    Seq expected;
  };
  const Case cases[] = {
      {"deactivating the parent disables the child",
       [](SceneObject* p, SceneObject*, Recorder*) { p->SetActive(false); },
       {"parent.OnDisable", "child.OnDisable"}},
      {"disabling the behaviour only",
       [](SceneObject*, SceneObject*, Recorder* r) { r->SetEnabled(false); },
       {"child.OnDisable"}},
      {"re-activating runs OnEnable but no second Awake",
       [](SceneObject* p, SceneObject*, Recorder*) {
         // OnEnable comes back for both objects, parent first, but Awake does not, since it runs
         // once in the life of a component.
         p->SetActive(false);
         p->SetActive(true);
       },
       {"parent.OnDisable", "child.OnDisable", "parent.OnEnable", "child.OnEnable"}},
      {"an inactive child stays asleep when the parent wakes",
       [](SceneObject* p, SceneObject* c, Recorder*) {
         p->SetActive(false);
         // The child is already disabled through its parent, so clearing its own flag calls no
         // hook. That flag then keeps it out when the parent is activated again.
         c->SetActive(false);
         p->SetActive(true);
       },
       {"parent.OnDisable", "child.OnDisable", "parent.OnEnable"}},
      {"setting the same state twice does nothing",
       [](SceneObject* p, SceneObject*, Recorder* r) {
         // Both flags are true from creation, so neither call changes anything and the expected
         // sequence is empty.
         p->SetActive(true);
         r->SetEnabled(true);
       },
       {}},
  };
  // Every case gets a fresh tree. The first Take drops the Awake and OnEnable calls of the set-up,
  // and the last one drops the hooks of the teardown, so neither leaks into a comparison.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* parent = SceneObject::Create("parent");
    parent->AddComponent<Recorder>();
    auto* child = SceneObject::Create("child", parent->GetTransform());
    auto* childRecorder = child->AddComponent<Recorder>();
    Take();
    c.act(parent, child, childRecorder);
    EXPECT_EQ(Take(), c.expected);
    Engine::DestroyImmediate(parent);
    Take();
  }
}

TEST_F(LifecycleTest, AComponentOnAnInactiveObjectWakesWhenTheObjectIsActivated) {
  auto* o = SceneObject::Create("a");
  o->SetActive(false);
  auto* r = o->AddComponent<Recorder>();
  // Disabling before the object is activated separates the two hooks: activation then gives Awake
  // alone, and OnEnable waits for SetEnabled(true).
  r->SetEnabled(false);
  EXPECT_EQ(Take(), Seq{});
  o->SetActive(true);
  EXPECT_EQ(Take(), Seq{"a.Awake"});  // a disabled behaviour still wakes
  r->SetEnabled(true);
  EXPECT_EQ(Take(), Seq{"a.OnEnable"});
}

TEST_F(LifecycleTest, TemplateComponentsWakeAfterTheWholeTreeIsBuilt) {
  Engine::Templates::Register("Card", [](SceneObject& root) {
    root.AddComponent<Recorder>("root");
    // These markers share the journal with the hooks. Had AddComponent woken the root at once,
    // "root.Awake" would stand before "built root".
    journal.push_back("built root");
    auto* child = SceneObject::Create("Child", root.GetTransform());
    child->AddComponent<Recorder>("child");
    journal.push_back("built child");
  });
  SceneObject* copy = Engine::Templates::Instantiate("Card");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "Card(Clone)");
  EXPECT_EQ(copy->TemplateName(), "Card");
  EXPECT_EQ(Take(), (Seq{"built root", "built child", "root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  Engine::Templates::Unregister("Card");
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameAndRunsDisableThenDestroy) {
  auto* parent = SceneObject::Create("parent");
  parent->AddComponent<Recorder>();
  auto* child = SceneObject::Create("child", parent->GetTransform());
  child->AddComponent<Recorder>();
  // This frame gets Start out of the way. Otherwise it would turn up in the sequence checked after
  // the destruction.
  Step();
  Take();

  // The handles do not keep the objects alive. They turn false once the objects are gone, whereas
  // the raw pointers must not be used after the second Step.
  Engine::Ref<SceneObject> parentRef(parent), childRef(child);
  Engine::Destroy(parent);
  EXPECT_TRUE(parentRef) << "still alive until the end of the frame";
  EXPECT_TRUE(parent->IsDestroyPending());
  EXPECT_EQ(Take(), Seq{});
  Step();
  // The whole tree is disabled first, parent before child, and only then does OnDestroy run in the
  // same order. A parent's OnDestroy therefore finds its children already disabled.
  EXPECT_EQ(Take(), (Seq{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"}));
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(parentRef == nullptr);
}

TEST_F(LifecycleTest, ObjectsPendingDestructionGetNoFrameCallsAndNoLateAwake) {
  auto* o = SceneObject::Create("a");
  auto* r = o->AddComponent<Recorder>();
  r->recordFrames = true;
  Step();
  Take();
  Engine::Destroy(o);
  o->AddComponent<Recorder>("late");  // added to a dying object: never wakes
  Step();
  // The recorder that was already running still gets Update and LateUpdate in the frame that ends
  // with its destruction. The late one leaves no trace at all: it never woke, so it gets neither
  // OnDisable nor OnDestroy.
  EXPECT_EQ(Take(), (Seq{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestructionWaitsForGameTime) {
  Engine::Ref<SceneObject> o(SceneObject::Create("a"));
  Engine::Destroy(o.Get(), 0.5f);
  // The checks fall at about 0.4 s and 0.6 s, on either side of the 0.5 s delay, so rounding to
  // whole frames does not matter.
  StepSeconds(0.4);
  EXPECT_TRUE(o);
  StepSeconds(0.2);
  EXPECT_FALSE(o);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  auto* o = SceneObject::Create("a");
  auto* r = o->AddComponent<Recorder>();
  Engine::Ref<Recorder> ref(r);
  Take();
  // This is given the component and not its object, so the object and its transform must survive.
  Engine::Destroy(r);
  Step();  // still alive for this frame, so it starts before it goes
  EXPECT_EQ(Take(), (Seq{"a.Start", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(o->Components().size(), 1u);  // the transform
}

TEST_F(LifecycleTest, ReparentingNotifiesTheMovedSubtreeAndBothParents) {
  auto* a = SceneObject::Create("a");
  a->AddComponent<Recorder>();
  auto* b = SceneObject::Create("b");
  b->AddComponent<Recorder>();
  auto* c = SceneObject::Create("c", a->GetTransform());
  c->AddComponent<Recorder>();
  auto* d = SceneObject::Create("d", c->GetTransform());
  d->AddComponent<Recorder>();
  Take();
  // The tree a > c > d becomes b > c > d. The moved part hears of it from the top down, then the
  // old parent, then the new one. Both parents are active, so nothing is enabled or disabled.
  c->GetTransform()->SetParent(b->GetTransform());
  EXPECT_EQ(Take(), (Seq{"c.ParentChanged", "d.ParentChanged", "a.ChildrenChanged", "b.ChildrenChanged"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
  auto* hidden = SceneObject::Create("hidden");
  hidden->SetActive(false);
  auto* o = SceneObject::Create("o");
  o->AddComponent<Recorder>();
  Take();
  o->GetTransform()->SetParent(hidden->GetTransform());
  // The parent change is reported before the new activity takes effect. Only the effective state
  // changes: the object's own flag stays true, so ActiveSelf and ActiveInHierarchy differ below.
  EXPECT_EQ(Take(), (Seq{"o.ParentChanged", "o.OnDisable"}));
  EXPECT_FALSE(o->ActiveInHierarchy());
  EXPECT_TRUE(o->ActiveSelf());
}

TEST_F(LifecycleTest, ApplicationPauseReachesEnabledComponents) {
  SceneObject::Create("on")->AddComponent<Recorder>();
  SceneObject::Create("off")->AddComponent<Recorder>()->SetEnabled(false);
  Take();
  Engine::SceneModel::BroadcastApplicationPause(true);
  // The behaviour on "off" is disabled, although its object is active, and that is enough to leave
  // it out.
  EXPECT_EQ(Take(), Seq{"on.Pause"});
}

/// Destroys itself from inside Update and records that it was not called again.
class SelfDestroyer : public Engine::Behaviour {
 protected:
  void Update() override {
    ++updates;
    Engine::DestroyImmediate(GetSceneObject());  // inside a pass: becomes a deferred destroy
  }

 public:
  int updates = 0;
};

TEST_F(LifecycleTest, DestroyImmediateInsideAHookIsDeferredSafely) {
  // A handle is needed here, because a raw pointer could not be tested once the frame has freed
  // the component.
  Engine::Ref<SelfDestroyer> s(SceneObject::Create("s")->AddComponent<SelfDestroyer>());
  Step();
  EXPECT_FALSE(s);
  Step();  // nothing touches the freed object (ASan would report it)
}

// Throws in every Update. The exception must be caught around the single hook call, because one
// that escaped would end the pass for other components or leave Step.
class Thrower : public Engine::Behaviour {
 protected:
  void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedAndOthersStillRun) {
  Testing::LogCapture log;
  SceneObject::Create("t")->AddComponent<Thrower>();
  auto* r = SceneObject::Create("r")->AddComponent<Recorder>();
  r->recordFrames = true;
  Take();
  Step();
  EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "boom"));
  // Had the throw ended the pass or the frame, the Update or LateUpdate of r would be missing
  // here.
  EXPECT_EQ(Take(), (Seq{"r.Start", "r.Update", "r.LateUpdate"}));
}

}  // namespace
