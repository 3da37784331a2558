// The touch engine as a player meets it: taps, holds, drags and releases on objects, and the
// order in which listeners and the touched object's handlers hear about them.
#include <algorithm>
#include <cmath>

#include "core/app/Log.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "tests/input/InputFixture.h"

namespace {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;
using Nimbra::Inputs::TouchDatum;
using Testing::Log;
using Testing::Recorder;

// Plays finger, mouse and wheel input into a NimTouch2D, one frame at a time, and compares what is
// heard with an expected sequence. Plain names in the log come from the engine's own listener
// lists and appear only after ListenToEngine; names such as "A.OnClick" come from the Recorder on
// an object made by Target. For one event the engine's list is heard before the object's handler.
// Tests that loop over cases clear the log at the start of each pass, and those that create a
// target per pass destroy it again so that colliders do not pile up.
class TouchEngineTest : public Testing::InputFixture {};

TEST_F(TouchEngineTest, ATapClicksAndThenReleasesTheTouchable) {
  Target("A", {0, 0});
  ListenToEngine();
  Finger(TouchPhase::Began, {0, 0});
  Step();  // the finger rests where it went down
  Finger(TouchPhase::Ended, {0, 0});
  // A resting frame still raises the engine's onTouchMove, but A hears only OnTouchStationary. At
  // the release the engine reports onTouchUp before the click, while A gets its click first and
  // OnTouchUp last.
  EXPECT_EQ(log, (Log{"onTouchDown", "A.OnTouchDown",                             //
                      "onTouchMove", "onTouchStationary", "A.OnTouchStationary",  //
                      "onTouchUp", "onClick", "A.OnClick", "A.OnTouchUp"}));
  // The record is ready for the next touch of that finger.
  const TouchDatum* d = touch->GetTouchDatum(0);
  EXPECT_FALSE(d->touchedTransform);
  EXPECT_FALSE(d->dragging);
  // Negative infinity marks a position that is not set, since no real touch can have it.
  EXPECT_EQ(d->screenPosition, TouchDatum::kNegativeInfinity2);
}

TEST_F(TouchEngineTest, DragsBeginAfterTheSlopOrTheHoldTimeButNeverForAStillFinger) {
  struct Case {
    const char* name;
    Vector2 moveTo;  // where the finger goes on the second frame (world units from the down point)
    int restFrames;  // frames it then rests
    int beginFrame;  // frame (0 = down) of the drag's begin, -1 = none
    bool clicked;
  };
  // Frames are 1/60 s, so half a second is 30 frames and frame 31 is the first one beyond it. In
  // the second row the finger is resting by then, but it lies 0.1 units from where it went down,
  // and that is enough for the hold time to start a drag. A finger exactly on its down point
  // starts none, however long it waits, and still clicks.
  const Case cases[] = {
      {"held still for a second", {0, 0}, 60, -1, true},
      {"moved a little, then resting", {0.1f, 0}, 40, 31, false},  // first moving update past 0.5 s
      {"moved past the slop", {1.5f, 0}, 5, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    // The box reaches from -3 to 3, so the finger stays on A even at 1.5. A missing click is then
    // due to the drag, not to a release elsewhere.
    Recorder* a = Target("A", {0, 0}, {6, 6});
    int began = -1, frame = 0;
    // Listeners of the previous pass refer to local variables that no longer exist, so they must
    // go before the next touch is played.
    touch->onBeginDrag.RemoveAllListeners();
    touch->onClick.RemoveAllListeners();
    bool clicked = false;
    touch->onBeginDrag.AddListener([&](TouchDatum&) { began = frame; });
    touch->onClick.AddListener([&](TouchDatum&) { clicked = true; });
    Finger(TouchPhase::Began, {0, 0});
    // Counted up before the step, so a listener that runs inside the step reads the number of the
    // current frame.
    ++frame;
    if (c.moveTo == Vector2{0, 0})
      Step();
    else
      Finger(TouchPhase::Moved, c.moveTo);
    for (int i = 0; i < c.restFrames; ++i) {
      ++frame;
      Step();
    }
    Finger(TouchPhase::Ended, c.moveTo);
    EXPECT_EQ(began, c.beginFrame);
    EXPECT_EQ(clicked, c.clicked);
    // The frame that begins a drag delivers no OnDrag; the release ends a begun drag.
    const bool ended = std::find(log.begin(), log.end(), "A.OnEndDrag") != log.end();
    EXPECT_EQ(ended, c.beginFrame >= 0);
    const auto firstBegin = std::find(log.begin(), log.end(), "A.OnBeginDrag");
    // Both checks are needed: the log may hold no begin at all, or the begin may be its last
    // entry, with nothing after it to look at.
    if (firstBegin != log.end() && firstBegin + 1 != log.end()) {
      EXPECT_NE(*(firstBegin + 1), "A.OnDrag");
    }
    Engine::DestroyImmediate(a->GetSceneObject());
    Step();
  }
}

TEST_F(TouchEngineTest, AReleaseOverAnotherObjectNeverClicks) {
  struct Case {
    const char* name;
    Vector2 release;
    Log expected;
  };
  // A spans x -1..1, B x 1..3 (both 2 x 2 at y -1..1).
  const Case cases[] = {
      {"dragged onto B", {2, 0}, {"A.OnTouchDown", "A.OnTouchMove", "A.OnBeginDrag", "A.OnEndDrag", "A.OnTouchUp"}},
      {"slid onto B without a drag", {1.2f, 0}, {"A.OnTouchDown", "A.OnTouchMove", "A.OnTouchUp"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    Recorder* a = Target("A", {0, 0});
    Recorder* b = Target("B", {2, 0});
    // The short slide has to start close to A's edge, or it could not reach B without becoming a
    // drag.
    const Vector2 down = c.release == Vector2{2, 0} ? Vector2{0, 0} : Vector2{0.9f, 0};
    Finger(TouchPhase::Began, down);
    Finger(TouchPhase::Moved, c.release);
    Finger(TouchPhase::Ended, c.release);
    EXPECT_EQ(log, c.expected);
    Engine::DestroyImmediate(a->GetSceneObject());
    Engine::DestroyImmediate(b->GetSceneObject());
    Step();
  }
}

TEST_F(TouchEngineTest, TouchesOnNoObjectAreReportedAsScreenTouches) {
  ListenToEngine();
  Finger(TouchPhase::Began, {3, 3});
  Finger(TouchPhase::Moved, {3.5f, 3});
  Finger(TouchPhase::Ended, {3.5f, 3});
  // With nothing under the finger each event is raised twice, first on the general list and then
  // on its screen list, and the release makes no click.
  EXPECT_EQ(log, (Log{"onTouchDown", "onTouchDownScreen", "onTouchMove", "onTouchMoveScreen", "onTouchUp",
                      "onTouchUpScreen"}));
}

TEST_F(TouchEngineTest, WithoutMultitouchOnlyTheFirstFingerIsFollowed) {
  touch->multitouch = false;
  Target("A", {-2, 0});
  Target("B", {2, 0});
  ListenToEngine();
  Finger(TouchPhase::Began, {-2, 0}, 0);
  // Finger 1 lands on B, moves and lifts while finger 0 is still down, so all of its events fall
  // into the time when they must be ignored.
  Finger(TouchPhase::Began, {2, 0}, 1);
  Finger(TouchPhase::Moved, {2, 0.5f}, 1);
  Finger(TouchPhase::Ended, {2, 0.5f}, 1);
  Finger(TouchPhase::Ended, {-2, 0}, 0);
  // rfind with position 0 matches only at the start of the entry, so this tests for the prefix
  // "B.".
  for (const std::string& entry : log) EXPECT_EQ(entry.rfind("B.", 0), std::string::npos) << entry;
  EXPECT_EQ(log.back(), "A.OnTouchUp");
  EXPECT_EQ(std::count(log.begin(), log.end(), "A.OnClick"), 1);
}

TEST_F(TouchEngineTest, MouseIdleFramesRaiseIdleOnlyWithoutTheZoomGesture) {
  // Without touch support the engine reads the mouse instead of fingers.
  Input::SetTouchSupported(false);
  ListenToEngine();
  Step(3);
  EXPECT_EQ(log, (Log{"onIdle", "onIdle", "onIdle"}));

  log.clear();
  touch->enableZoomGesture = true;
  float wheel = 0;
  touch->onZoom.AddListener([&](Nimbra::Inputs::ZoomDatum& z) { wheel = z.value; });
  Step(3);
  // With the zoom gesture on, a frame with neither button nor wheel raises nothing at all: no
  // onIdle, and no onZoom with a value of zero.
  EXPECT_TRUE(log.empty());
  Input::InjectWheel(2);
  Step();
  EXPECT_EQ(log, (Log{"onZoom"}));
  EXPECT_FLOAT_EQ(wheel, Input::GetAxis("Mouse ScrollWheel"));
}

TEST_F(TouchEngineTest, TheMouseButtonActsAsFingerZeroAndPans) {
  Input::SetTouchSupported(false);
  Target("A", {0, 0});
  ListenToEngine();
  Input::InjectMouseButton(0, true, Screen({0, 0}));
  Step();
  // 0.2 units are 4 pixels, few enough that no drag begins and the release still clicks.
  Input::InjectMouseMove(Screen({0.2f, 0}));
  Step();
  Input::InjectMouseButton(0, false, Screen({0.2f, 0}));
  Step();
  EXPECT_EQ(log, (Log{"onTouchDown", "A.OnTouchDown", "onTouchMove", "A.OnTouchMove", "onPan", "onTouchUp", "onClick",
                      "A.OnClick", "A.OnTouchUp"}));
  log.clear();
  Step();
  // Idle starts again on the frame after the release; the release frame itself raised no onIdle.
  EXPECT_EQ(log, (Log{"onIdle"}));
}

TEST_F(TouchEngineTest, TwoFingersReportZoomAndRotationToTheFirstFingersObject) {
  // The box reaches from -4 to 4, so both fingers go down on A.
  Recorder* a = Target("A", {0, 0}, {8, 8});
  touch->enableZoomGesture = true;
  ListenToEngine();
  Finger(TouchPhase::Began, {-2, 0}, 0);
  Input::InjectTouch(1, TouchPhase::Began, Screen({2, 0}));
  Step();
  // Both fingers close in by half a unit each this frame.
  Input::InjectTouch(0, TouchPhase::Moved, Screen({-1.5f, 0}));
  // Both moves are injected before one Step, so the engine sees them as one change from 4 to 3
  // units. Two calls of Finger would split it into two gestures of half a unit.
  Input::InjectTouch(1, TouchPhase::Moved, Screen({1.5f, 0}));
  Nimbra::Inputs::ZoomDatum seen;
  touch->onZoom.AddListener([&](Nimbra::Inputs::ZoomDatum& z) { seen = z; });
  Step();
  // The value is the old distance minus the new one, so fingers closing in give a positive number
  // and fingers spreading a negative one.
  EXPECT_NEAR(seen.value, 1.0f, 1e-4);  // 4 units apart before, 3 after
  EXPECT_NEAR(seen.point.x, 0.0f, 1e-4);
  EXPECT_NEAR(seen.point.y, 0.0f, 1e-4);
  ASSERT_EQ(seen.touchData.size(), 2u);
  EXPECT_EQ(seen.touchData[0]->fingerId, 0);
  EXPECT_EQ(seen.touchData[1]->fingerId, 1);
  EXPECT_NEAR(a->lastZoom, 1.0f, 1e-4);
  // The angle is that of the line from finger 1 to finger 0. Pointing straight left it can come
  // out as 180 or -180, depending on the sign of a zero, so only its size is compared.
  EXPECT_NEAR(std::fabs(a->lastAngle), 180.0f, 1e-3);  // finger 0 is left of finger 1

  // Finger 1 swings above finger 0: the line between them turns to -90 degrees.
  Input::InjectTouch(1, TouchPhase::Moved, Screen({-1.5f, 3}));
  Step();
  EXPECT_NEAR(a->lastAngle, -90.0f, 1e-3);
  // The fingers were 3 units apart and still are, so a pure turn reports a zoom of 0.
  EXPECT_NEAR(seen.value, 3.0f - std::sqrt(3.0f * 3.0f), 1e-4);
}

TEST_F(TouchEngineTest, TouchesOverTheUserInterfaceAreSkippedWhenAsked) {
  Engine::Canvas::SetScreenSizeOverride({200, 400});
  auto* canvasObject = Engine::SceneObject::CreateRect("Canvas");
  canvasObject->AddComponent<Engine::Canvas>();
  auto* panel = Engine::SceneObject::CreateRect("Panel", canvasObject->GetTransform());
  panel->GetRectTransform()->SetAnchors({0, 0}, {0, 0});
  panel->GetRectTransform()->SetSizeDelta({200, 100});
  panel->GetRectTransform()->SetPosition({100, 350, 0});  // the top quarter of the screen
  panel->AddComponent<Engine::UiImage>();
  Target("A", {0, 7}, {10, 8});  // a collider under the panel, and below it
  touch->disableOverUGUI = true;

  struct Case {
    Vector2 world;
    bool heard;
  };
  // The panel covers screen y 300 to 400, which is world y 5 to 10, and the collider covers world
  // y 3 to 11. So 7.5 is over both and must be ignored, while 4 touches only the collider and must
  // be heard.
  const Case cases[] = {{{0, 7.5f}, false}, {{0, 4}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world.y);
    log.clear();
    // The press goes to the event system as well, under the same finger id, so that the user
    // interface knows about this pointer when the touch engine handles it.
    Engine::EventSystem::Current().InjectPointerDown(0, Screen(c.world));
    Finger(TouchPhase::Began, c.world);
    Engine::EventSystem::Current().InjectPointerUp(0, Screen(c.world));
    Finger(TouchPhase::Ended, c.world);
    EXPECT_EQ(!log.empty(), c.heard);
  }
  Engine::Canvas::SetScreenSizeOverride({});
}

TEST_F(TouchEngineTest, ADownOutsideTheCameraViewStartsNoTouch) {
  camera->SetViewportRect({0, 0, 0.5f, 1});  // the left half of the screen
  Target("A", {0, 0}, {20, 20});
  ListenToEngine();
  // The log level is global, so it is saved here and put back at the end of the test.
  const auto level = Nimbra::Log::level;
  Nimbra::Log::level = Nimbra::Log::Level::Debug;
  Testing::LogCapture capture;
  // Raw pixels this time: x = 150 is right of the camera's area, which ends at 100, while the
  // later positions at x = 60 are inside it.
  Input::InjectTouch(0, TouchPhase::Began, {150, 200});
  Step();
  Input::InjectTouch(0, TouchPhase::Moved, {60, 200});
  Step();
  Input::InjectTouch(0, TouchPhase::Ended, {60, 200});
  Step();
  EXPECT_EQ(touch->CameraRect(), (Engine::Rect{0, 0, 100, 400}));
  // The down is swallowed, so the touch never gets an object. Its move and release are still
  // reported, but only as screen touches, although A lies under the finger by then.
  EXPECT_EQ(log, (Log{"onTouchMove", "onTouchMoveScreen", "onTouchUp", "onTouchUpScreen"}));
  // Logged at debug level, not as problems.
  EXPECT_TRUE(capture.Contains(Engine::LogType::Log, "Screen position out of view frustum"));
  EXPECT_TRUE(capture.Contains(Engine::LogType::Log, "Last screen position out of view frustum"));
  EXPECT_EQ(capture.Count(Engine::LogType::Warning) + capture.Count(Engine::LogType::Error), 0);
  Nimbra::Log::level = level;
}

TEST_F(TouchEngineTest, EachUpdateModeReadsTheFingersOncePerTick) {
  using Nimbra::Inputs::UpdateMode;
  for (UpdateMode mode : {UpdateMode::EveryFrame, UpdateMode::LateFrame}) {
    SCOPED_TRACE(static_cast<int>(mode));
    touch->updateMode = mode;
    Recorder* a = Target("A", {0, 0});
    log.clear();
    Finger(TouchPhase::Began, {0, 0});
    Finger(TouchPhase::Ended, {0, 0});
    // Exactly one call of each kind, so neither mode may read the same finger twice in a frame.
    EXPECT_EQ(log, (Log{"A.OnTouchDown", "A.OnClick", "A.OnTouchUp"}));
    Engine::DestroyImmediate(a->GetSceneObject());
  }
  // A physics-step engine reads them in every physics step, here two per frame.
  touch->updateMode = UpdateMode::PhysicsStep;
  Engine::Time::SetFixedDeltaTime(static_cast<float>(kFrame / 2));
  Step();  // spends what the earlier, longer steps left over
  Target("A", {0, 0});
  // The step above ran without a target; clearing here makes sure that only calls from the two
  // physics steps of the next frame are counted.
  log.clear();
  Finger(TouchPhase::Began, {0, 0});
  Engine::Time::SetFixedDeltaTime(0.02f);
  // The touch stays in its Began phase for the whole frame, so each of the two steps reads it.
  EXPECT_EQ(std::count(log.begin(), log.end(), "A.OnTouchDown"), 2);
}

TEST_F(TouchEngineTest, AskingForAFingerGrowsTheListWithFreshRecords) {
  // Asking for id 3 first makes the list create the records 0 to 2 as well, so a record's index
  // equals its finger id.
  TouchDatum* d = touch->GetTouchDatum(3);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->fingerId, 3);
  for (int id = 0; id < 3; ++id) {
    const TouchDatum* smaller = touch->GetTouchDatum(id);
    EXPECT_EQ(smaller->fingerId, id);
    EXPECT_EQ(smaller->downPosition, TouchDatum::kNegativeInfinity2);
    EXPECT_EQ(smaller->worldOffset, (Engine::Vector3{0, 0, 0}));
  }
  EXPECT_EQ(touch->GetTouchDatum(3), d);  // the same record, reused
  // A negative id has no record and adds none; callers have to expect null.
  EXPECT_EQ(touch->GetTouchDatum(-1), nullptr);
}

TEST_F(TouchEngineTest, AFingerLiftingFromAPinchEndsItWithoutAGesture) {
  Recorder* a = Target("A", {0, 0}, {8, 8});
  touch->enableZoomGesture = true;
  // The data is copied at each call, because the engine's records are reset when a finger lifts.
  std::vector<Nimbra::Inputs::ZoomDatum> zooms;
  touch->onZoom.AddListener([&](Nimbra::Inputs::ZoomDatum& z) { zooms.push_back(z); });
  Input::InjectTouch(0, TouchPhase::Began, Screen({-2, 0}));
  Input::InjectTouch(1, TouchPhase::Began, Screen({2, 0}));
  Step();
  Input::InjectTouch(1, TouchPhase::Moved, Screen({1, 0}));
  Step();
  const size_t whilePinching = zooms.size();
  // Without at least one pinch the checks below would pass on an empty list.
  ASSERT_GE(whilePinching, 1u);
  // Both fingers are on A, so the lifted finger's record is released and reset this frame.
  Input::InjectTouch(1, TouchPhase::Ended, Screen({1, 0}));
  Step();
  Step();  // one finger left: no pinch
  EXPECT_EQ(zooms.size(), whilePinching);
  // A reset record holds negative infinity as its position. A zoom worked out from it would be
  // infinite or not a number, and these checks would catch it.
  for (const auto& z : zooms) {
    EXPECT_TRUE(std::isfinite(z.value));
    EXPECT_TRUE(std::isfinite(z.point.x) && std::isfinite(z.point.y) && std::isfinite(z.point.z));
  }
  EXPECT_TRUE(std::isfinite(a->lastZoom));
  EXPECT_TRUE(std::isfinite(a->lastAngle));
}

TEST_F(TouchEngineTest, APinchGoesToTheObjectUnderTheFingerThatWentDownFirst) {
  struct Case {
    Vector2 first, second;
    const char* receiver;
  };
  // Finger 0 goes down first in both rows and only the sides are swapped, so the receiver has to
  // follow the finger and not the order in which the objects were made.
  const Case cases[] = {{{-3, 0}, {3, 0}, "A.OnZoom"}, {{3, 0}, {-3, 0}, "B.OnZoom"}};
  Target("A", {-3, 0});
  Target("B", {3, 0});
  touch->enableZoomGesture = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.receiver);
    log.clear();
    Finger(TouchPhase::Began, c.first, 0);
    Finger(TouchPhase::Began, c.second, 1);
    // 10 percent closer is a move from 3 to 2.7. The finger stays on its own box, which reaches
    // from 2 to 4, so both objects are touched during the pinch.
    Input::InjectTouch(1, TouchPhase::Moved, Screen({c.second.x * 0.9f, 0}));
    Step();
    EXPECT_GE(std::count(log.begin(), log.end(), c.receiver), 1);
    const char* other = std::string(c.receiver) == "A.OnZoom" ? "B.OnZoom" : "A.OnZoom";
    EXPECT_EQ(std::count(log.begin(), log.end(), other), 0);
    Input::InjectTouch(0, TouchPhase::Ended, Screen(c.first));
    Input::InjectTouch(1, TouchPhase::Ended, Screen({c.second.x * 0.9f, 0}));
    // Both touches are over and their records reset before the next row uses the same finger ids.
    Step(2);
  }
}

TEST_F(TouchEngineTest, ACancelledTouchEndsLikeARelease) {
  Target("A", {0, 0});
  for (TouchPhase end : {TouchPhase::Ended, TouchPhase::Canceled}) {
    SCOPED_TRACE(static_cast<int>(end));
    log.clear();
    Finger(TouchPhase::Began, {0, 0});
    Finger(end, {0, 0});
    // A cancelled touch gives the same calls as a lifted one, the click included.
    EXPECT_EQ(log, (Log{"A.OnTouchDown", "A.OnClick", "A.OnTouchUp"}));
    EXPECT_FALSE(touch->GetTouchDatum(0)->touchedTransform) << "the record is reset";
    Step();
  }
}

TEST_F(TouchEngineTest, SingleTouchModePansOnlyOnFramesTheFingerMoved) {
  touch->multitouch = false;
  Target("A", {0, 0});
  ListenToEngine();
  Finger(TouchPhase::Began, {0, 0});
  log.clear();
  Step();  // the finger rests: a stationary frame
  // Although onTouchMove is raised on a resting frame, onPan is not, so a listener that moves a
  // view gets no empty calls.
  EXPECT_EQ(log, (Log{"onTouchMove", "onTouchStationary", "A.OnTouchStationary"}));
  log.clear();
  Finger(TouchPhase::Moved, {0.2f, 0});
  EXPECT_EQ(log, (Log{"onTouchMove", "A.OnTouchMove", "onPan"}));
}

TEST_F(TouchEngineTest, TheWheelZoomsAndTurnsTheObjectUnderTheMouse) {
  Input::SetTouchSupported(false);
  touch->enableZoomGesture = true;
  Recorder* a = Target("A", {0, 0});
  // No button is pressed: the wheel's target is found from the mouse position alone, so the
  // pointer has to be over A before the wheel turns.
  Input::InjectMouseMove(Screen({0, 0}));
  Step();
  Nimbra::Inputs::ZoomDatum seen;
  touch->onZoom.AddListener([&](Nimbra::Inputs::ZoomDatum& z) { seen = z; });
  Input::InjectWheel(3);
  Step();
  const float wheel = Input::GetAxis("Mouse ScrollWheel");
  // The checks below compare with this value, and a wheel reading of zero would let them pass
  // without any zoom.
  ASSERT_NE(wheel, 0.0f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "A.OnZoom"), 1);
  EXPECT_FLOAT_EQ(seen.value, wheel);
  EXPECT_FLOAT_EQ(a->lastZoom, wheel);
  EXPECT_FLOAT_EQ(a->lastAngle, wheel) << "the wheel's turn angle is its value";
  EXPECT_NEAR(seen.point.x, 0.0f, 1e-4);
}

}  // namespace
