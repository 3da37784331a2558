// The single-finger tracker: it follows the first finger down until that finger is released.
#include "input/TouchInput.h"
#include "tests/input/InputFixture.h"

namespace {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;
using Testing::Log;

// Each event the tracker raises becomes one line of the log, its name and the x coordinate cut to
// a whole number, so one list comparison checks which events came, in what order and where. A move
// to {20, 10} reads "move 20".
class TouchInputTest : public Testing::InputFixture {
 protected:
  void SetUp() override {
    InputFixture::SetUp();
    tracker = Engine::SceneObject::Create("Tracker")->AddComponent<Nimbra::Inputs::TouchInput>();
    auto add = [this](Engine::Event<Vector2>& e, const char* name) {
      e.AddListener(
          [this, name](Vector2 p) { log.push_back(std::string(name) + " " + std::to_string(static_cast<int>(p.x))); });
    };
    add(tracker->onTouchDown, "down");
    add(tracker->onTouchMove, "move");
    add(tracker->onTouchUp, "up");
  }
  Nimbra::Inputs::TouchInput* tracker = nullptr;
};

TEST_F(TouchInputTest, OnlyTheFirstFingerIsTracked) {
  Input::InjectTouch(0, TouchPhase::Began, {10, 10});
  Step();
  Input::InjectTouch(1, TouchPhase::Began, {50, 10});
  Step();
  // Both fingers move within one step, and the untracked one is queued first, so the tracker has
  // to choose by finger id and not by order of arrival.
  Input::InjectTouch(1, TouchPhase::Moved, {60, 10});
  Input::InjectTouch(0, TouchPhase::Moved, {20, 10});
  Step();
  Step();  // both rest: nothing
  Input::InjectTouch(1, TouchPhase::Ended, {60, 10});
  Step();
  Input::InjectTouch(0, TouchPhase::Ended, {30, 10});
  Step();
  EXPECT_EQ(log, (Log{"down 10", "move 20", "up 30"}));
  EXPECT_EQ(tracker->fingerId, -1);
  // The release at x 30 is reported but not stored: the last position stays at the last move, 20.
  EXPECT_EQ(tracker->lastPosition, (Vector2{20, 10}));
}

TEST_F(TouchInputTest, TheMouseReportsMovesOnlyWhenItMoves) {
  // With touch switched off, the mouse button plays the part of the finger.
  Input::SetTouchSupported(false);
  Input::InjectMouseButton(0, true, {10, 10});
  Step();
  Step();  // held still
  Input::InjectMouseMove({40, 10});
  Step();
  Input::InjectMouseButton(0, false, {40, 10});
  Step();
  EXPECT_EQ(log, (Log{"down 10", "move 40", "up 40"}));
}

}  // namespace
