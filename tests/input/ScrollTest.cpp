// Scrolling by finger with inertia afterwards, the confined scroll handler, and the scroll
// forwarders and listeners.
#include <algorithm>
#include <cmath>

#include "engine/scene/SceneModel.h"
#include "input/NimScroll.h"
#include "input/RestrictiveScrollable.h"
#include "tests/input/InputFixture.h"

namespace {

using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;
using Nimbra::Inputs::NimScroll;
using Nimbra::Inputs::RestrictAxis;
using Nimbra::Inputs::RestrictiveScrollable;
using Testing::Log;

/// Lists the scroll calls it receives.
class ScrollRecorder : public Engine::Behaviour, public Nimbra::Inputs::IScrollable {
 public:
  // Calls in the order received. The offsets are not kept, so tests on this class check only which
  // calls arrive.
  Log calls;
  void OnBeginScroll() override { calls.push_back("OnBeginScroll"); }
  void OnScroll(Vector2) override { calls.push_back("OnScroll"); }
  void OnEndScroll() override { calls.push_back("OnEndScroll"); }
  void OnBeginAutoScroll() override { calls.push_back("OnBeginAutoScroll"); }
  void OnAutoScroll(Vector2) override { calls.push_back("OnAutoScroll"); }
  void OnEndAutoScroll() override { calls.push_back("OnEndAutoScroll"); }
};

class ScrollTest : public Testing::InputFixture {
 protected:
  /// A 10 x 10 scrolled object at the origin with a NimScroll and a RestrictiveScrollable.
  void MakeList() {
    auto* o = Engine::SceneObject::Create("List");
    o->AddComponent<Engine::BoxCollider2D>()->SetSize({10, 10});
    // The list is never registered with AddScrollable: NimScroll reaches the handler on its own
    // object. The direction stays at its default, which lets only the horizontal part of a move
    // through.
    content = o->AddComponent<RestrictiveScrollable>();
    scroll = o->AddComponent<NimScroll>();
    // These go into the fixture's log. Tests here do not call ListenToEngine, so the log holds
    // scroll events alone and can be compared as a whole.
    scroll->onBeginScroll.AddListener([this] { log.push_back("onBeginScroll"); });
    scroll->onEndScroll.AddListener([this] { log.push_back("onEndScroll"); });
    scroll->onBeginAutoScroll.AddListener([this] { log.push_back("onBeginAutoScroll"); });
    scroll->onEndAutoScroll.AddListener([this] { log.push_back("onEndAutoScroll"); });
    // Automatic steps come once per frame and would flood the log, so their offsets are kept in a
    // list of their own.
    scroll->onAutoScroll.AddListener([this](Vector2 offset) { autoOffsets.push_back(offset); });
  }
  Vector3 ListPosition() const { return content->GetTransform()->Position(); }

  // Both pointers are null until MakeList runs; ListPosition must not be called before it.
  RestrictiveScrollable* content = nullptr;
  NimScroll* scroll = nullptr;
  std::vector<Vector2> autoOffsets;
};

TEST_F(ScrollTest, AFlickLeavesADecayingScrollInTheDirectionOfTheLastMove) {
  MakeList();
  Finger(TouchPhase::Began, {0, 0});
  // Four moves of half a unit, one per frame, end at (2, 2). The finger is still moving on the
  // last frame before the release, so there is speed left for the inertia.
  for (int i = 1; i <= 4; ++i) Finger(TouchPhase::Moved, {0.5f * i, 0.5f * i});
  // direction (1, 0): the finger's vertical movement does not move the list.
  EXPECT_NEAR(ListPosition().x, 2.0f, 1e-4);
  EXPECT_EQ(ListPosition().y, 0.0f);
  EXPECT_GT(scroll->scrollVelocity, 0.0f);
  Finger(TouchPhase::Ended, {2, 2});
  // Long enough for the speed to fade below the stopping limit, so the end of the automatic scroll
  // is in the log too.
  StepSeconds(6);

  EXPECT_EQ(log, (Log{"onBeginScroll", "onEndScroll", "onBeginAutoScroll", "onEndAutoScroll"}));
  // Guards the loop and the back() call below, and shows that the inertia lasted more than a
  // handful of frames.
  ASSERT_GT(autoOffsets.size(), 10u);
  for (size_t i = 1; i < autoOffsets.size(); ++i) {
    EXPECT_GE(autoOffsets[i].x, 0.0f);
    // Friction may only shrink the steps: each is at most as long as the one before, and none
    // turns back.
    EXPECT_LE(autoOffsets[i].x, autoOffsets[i - 1].x);
  }
  EXPECT_EQ(autoOffsets.back(), (Vector2{0, 0}));  // the step that fell below 1e-7
  EXPECT_EQ(scroll->scrollVelocity, 0.0f);
  EXPECT_FALSE(scroll->autoScrolling);
  // The finger alone brought the list to 2, so anything beyond that is the inertia's work.
  EXPECT_GT(ListPosition().x, 2.0f);
  EXPECT_EQ(ListPosition().y, 0.0f);
}

TEST_F(ScrollTest, AFingerDownDuringInertiaStopsIt) {
  MakeList();
  Finger(TouchPhase::Began, {0, 0});
  Finger(TouchPhase::Moved, {1, 0});
  Finger(TouchPhase::Ended, {1, 0});
  // Five frames are too few for the inertia to run out, so the next touch interrupts it.
  Step(5);
  ASSERT_TRUE(scroll->autoScrolling);
  Finger(TouchPhase::Began, {1, 0});
  Step();
  // The new scroll begins before the old inertia reports its end, so a listener can hear
  // onBeginScroll while an automatic scroll is still open.
  EXPECT_EQ(log, (Log{"onBeginScroll", "onEndScroll", "onBeginAutoScroll", "onBeginScroll", "onEndAutoScroll"}));
  EXPECT_EQ(scroll->scrollVelocity, 0.0f);
  const float x = ListPosition().x;
  Step(10);
  // Compared exactly: once stopped, the list may not creep at all.
  EXPECT_EQ(ListPosition().x, x);
}

TEST_F(ScrollTest, ASecondFingerNeitherMovesNorEndsTheScroll) {
  MakeList();
  Finger(TouchPhase::Began, {0, 0}, 0);
  Finger(TouchPhase::Began, {1, 1}, 1);
  // Finger 1 travels two units over the same list. The list follows only the finger stored in
  // touchDownFingerId, so it stays at 0.
  Finger(TouchPhase::Moved, {3, 1}, 1);
  EXPECT_EQ(ListPosition().x, 0.0f);
  Finger(TouchPhase::Ended, {3, 1}, 1);
  EXPECT_TRUE(scroll->scrolling);
  EXPECT_EQ(scroll->touchDownFingerId, 0);
  Finger(TouchPhase::Moved, {1, 0}, 0);
  // The list moves by finger 0's own unit; the two units of finger 1 were not saved up and added.
  EXPECT_NEAR(ListPosition().x, 1.0f, 1e-4);
  Finger(TouchPhase::Ended, {1, 0}, 0);
  EXPECT_FALSE(scroll->scrolling);
}

TEST_F(ScrollTest, RestrictiveScrollableKeepsTheContentInsideTheOuterRectangle) {
  struct Case {
    const char* name;
    Vector2 direction;
    Vector2 innerSize;
    Engine::Rect outer;
    bool onXZ;
    RestrictAxis axis;
    Vector2 offset;
    Vector3 expected;  // starting from (1, 1, 1)
  };
  // An empty outer rectangle means no limit. Otherwise the rectangle shrinks by half the content's
  // size on each side: 0..10 with content of 4 leaves 2..8, so 1 + 20 becomes 8 and 1 - 20 becomes
  // 2. Content 20 wide has no room left and goes to the centre, 5, while y is pulled from 1 to 2
  // although its offset is 0. On the X-Z plane the offset's y drives z: 1 + 20 is clamped to 10.
  const Case cases[] = {
      {"no rectangle: unbounded", {1, 1}, {}, {}, false, RestrictAxis::All, {100, -50}, {101, -49, 1}},
      {"vertical offset ignored by default", {1, 0}, {}, {}, false, RestrictAxis::All, {2, 5}, {3, 1, 1}},
      {"clamped to the shrunk area", {1, 1}, {4, 4}, {0, 0, 10, 10}, false, RestrictAxis::All, {20, -20}, {8, 2, 1}},
      {"larger content sits at the centre",
       {1, 1},
       {20, 4},
       {0, 0, 10, 10},
       false,
       RestrictAxis::All,
       {3, 0},
       {5, 2, 1}},
      {"X-Z plane", {1, 1}, {}, {0, 0, 10, 10}, true, RestrictAxis::All, {1, 20}, {2, 1, 10}},
      {"only y may change", {1, 1}, {}, {}, false, RestrictAxis::Y, {3, 3}, {1, 4, 1}},
      {"only x may change", {1, 1}, {}, {}, false, RestrictAxis::X, {3, 3}, {4, 1, 1}},
      {"only z may change", {1, 1}, {}, {}, true, RestrictAxis::Z, {3, 3}, {1, 1, 4}},
  };
  auto* o = Engine::SceneObject::Create("Content");
  auto* r = o->AddComponent<RestrictiveScrollable>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One component serves all rows, so the position and each setting are written anew and nothing
    // carries over from the row before.
    o->GetTransform()->SetPosition({1, 1, 1});
    r->direction = c.direction;
    r->innerSize = c.innerSize;
    r->outerRect = c.outer;
    r->scrollOnXZ = c.onXZ;
    r->restrictAxis = c.axis;
    r->OnScroll(c.offset);
    const Vector3 p = o->GetTransform()->Position();
    EXPECT_NEAR(p.x, c.expected.x, 1e-4);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4);
    EXPECT_NEAR(p.z, c.expected.z, 1e-4);
  }
  // An automatic step moves it the same way.
  o->GetTransform()->SetPosition({0, 0, 0});
  // Undoes the last row, which left movement on the X-Z plane and limited to z. The direction (1,
  // 1) from that row is still in force, so both parts of the offset count.
  r->restrictAxis = RestrictAxis::All;
  r->scrollOnXZ = false;
  r->outerRect = {};
  r->OnAutoScroll({2, 3});
  EXPECT_EQ(o->GetTransform()->Position(), (Vector3{2, 3, 0}));
}

TEST_F(ScrollTest, ScrollCallsReachTheForwardedTargetAndTheListeners) {
  auto* o = Engine::SceneObject::Create("Scrolled");
  auto* target = o->AddComponent<ScrollRecorder>();
  o->AddComponent<Nimbra::Inputs::ScrollForwardToComponent<ScrollRecorder>>();
  auto* s = o->AddComponent<NimScroll>();
  auto* listener = Engine::SceneObject::Create("Listener")->AddComponent<ScrollRecorder>();
  // Registered twice on purpose: after one removal a single entry must remain, and the listener
  // then hears each call once.
  s->AddScrollable(listener);
  s->AddScrollable(listener);
  s->RemoveScrollable(listener);  // removes one of the two entries

  // The scroll methods are called directly, so no finger, collider or frame step takes part in
  // this test.
  s->OnBeginAutoScroll();
  s->OnAutoScroll({1, 0});
  s->OnEndAutoScroll();
  // The forwarder passes an automatic step twice: as a scroll (through the base) and as itself.
  EXPECT_EQ(target->calls, (Log{"OnBeginAutoScroll", "OnScroll", "OnAutoScroll", "OnEndAutoScroll"}));
  EXPECT_EQ(listener->calls, (Log{"OnBeginAutoScroll", "OnAutoScroll", "OnEndAutoScroll"}));

  // A destroyed listener is skipped.
  Engine::DestroyImmediate(listener->GetSceneObject());
  // The listener's entry is still registered, but its object is gone. From here on the listener
  // pointer must not be used, so only the target is checked.
  s->OnScroll({1, 0});
  EXPECT_EQ(target->calls.back(), "OnScroll");
}

}  // namespace

namespace {

// With frames of 1/60 s the first move gives 1 * 60 * 0.8 = 48 units per second, as the speed
// before it was 0. The second gives 3 * 60 * 0.8 + 48 * 0.2 = 153.6. That second move is purely
// vertical while the list scrolls only sideways, so the speed is taken from the finger's whole
// path and not from the part that moves the list.
TEST_F(ScrollTest, TheScrollSpeedBlendsFourFifthsOfThisMoveWithAFifthOfTheLast) {
  MakeList();
  Finger(TouchPhase::Began, {0, 0});
  const float dt = static_cast<float>(kFrame);
  Finger(TouchPhase::Moved, {1, 0});  // 1 unit this frame
  const float first = 1.0f / dt * 0.8f;
  EXPECT_NEAR(scroll->scrollVelocity, first, first * 1e-4f);
  Finger(TouchPhase::Moved, {1, 3});  // 3 units this frame
  const float second = 3.0f / dt * 0.8f + first * 0.2f;
  EXPECT_NEAR(scroll->scrollVelocity, second, second * 1e-4f);
}

}  // namespace
