// Input state per frame: touches and their phases, the mouse, the wheel, keys, and SDL events.
#include <gtest/gtest.h>

#include "engine/app/SdlEvents.h"
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;

// Queues events through the Inject calls or as SDL events, advances frames with Step, and reads
// back what the new frame reports. Nothing queued is expected to show before the Step that takes
// it in. Input is reached through static calls and keeps its state between tests, so the fixture
// resets it on both sides of each one. Phases flattens the touch list into strings, which lets one
// comparison check ids, phases and order together.
class InputTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Input::ResetForTests();
  }
  void TearDown() override {
    // Mirrors SetUp in reverse, so input is cleared while the engine fixture is still in place.
    Input::ResetForTests();
    EngineFixture::TearDown();
  }
  /// Phases of all touches, "id:phase" in order.
  static std::vector<std::string> Phases() {
    // Indexed by the numeric value of TouchPhase, so the names must stay in the order of the
    // enumerators; an added phase without a name here would read past the end.
    static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::vector<std::string> out;
    for (const auto& t : Input::Touches())
      out.push_back(std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)]);
    return out;
  }
  using Seq = std::vector<std::string>;
};

TEST_F(InputTest, TouchPhasesFollowTheFingerFrameByFrame) {
  Input::InjectTouch(0, TouchPhase::Began, {100, 200});
  Step();
  EXPECT_EQ(Phases(), (Seq{"0:Began"}));
  Step();
  EXPECT_EQ(Phases(), (Seq{"0:Stationary"}));
  Input::InjectTouch(0, TouchPhase::Moved, {110, 190});
  Input::InjectTouch(1, TouchPhase::Began, {500, 500});
  Step();
  EXPECT_EQ(Phases(), (Seq{"0:Moved", "1:Began"}));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, -10}));
  // The delta is counted from the last position, (110, 190) - (100, 200) = (10, -10), while
  // rawPosition stays where the finger first came down.
  EXPECT_EQ(Input::GetTouch(0).rawPosition, (Vector2{100, 200}));
  Input::InjectTouch(0, TouchPhase::Ended, {110, 190});
  Input::InjectTouch(1, TouchPhase::Canceled, {500, 500});
  Step();
  EXPECT_EQ(Phases(), (Seq{"0:Ended", "1:Canceled"}));
  Step();
  // Ended and canceled touches are listed for one frame and then dropped.
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, APressAndItsReleaseNeverShareAFrame) {
  // A whole tap queued at once, then a quick second finger tap.
  Input::InjectTap({300, 400});
  // Events are taken in order. The tap's release has to wait for the second frame, and finger 3,
  // queued after it, waits too: its press shows in frame two and its own release in frame three.
  Input::InjectTouch(3, TouchPhase::Began, {1, 1});
  Input::InjectTouch(3, TouchPhase::Ended, {1, 1});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::TouchCount(), 0);  // queued behind the release that had to wait
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Phases(), (Seq{"3:Began"}));
  Step();
  EXPECT_EQ(Phases(), (Seq{"3:Ended"}));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));  // one frame only
  EXPECT_EQ(Input::MousePosition().x, 300.0f);
}

TEST_F(InputTest, WithMouseAsTouchTheMouseIsFingerZero) {
  Input::SetMouseActsAsTouch(true);
  EXPECT_TRUE(Input::TouchSupported());
  Input::InjectMouseButton(0, true, {10, 10});
  // Uses up the press in a frame of its own, so that the next frame shows Moved and not Began.
  Step();
  Input::InjectMouseMove({20, 10});
  Step();
  EXPECT_EQ(Phases(), (Seq{"0:Moved"}));
  Input::InjectMouseMove({30, 10});
  // The move and the release fit into one frame, and the release decides the phase.
  Input::InjectMouseButton(0, false, {30, 10});
  Step();
  EXPECT_EQ(Phases(), (Seq{"0:Ended"}));
  Input::InjectMouseMove({40, 10});  // hovering is not a touch
  Step(2);
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, SdlEventsArriveInScreenPixelsFromTheBottomLeft) {
  Engine::InstallInput(false);
  auto send = [](SDL_Event e) { Engine::SdlEvents::Dispatch(e); };
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.touchId = 7;
  finger.tfinger.fingerId = 1234;
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.75f;
  send(finger);
  // Same device and same place; only the finger id differs, which is enough to make it a second
  // touch.
  finger.tfinger.fingerId = 99;
  send(finger);
  SDL_Event button{};
  button.type = SDL_MOUSEBUTTONDOWN;
  button.button.button = SDL_BUTTON_RIGHT;
  button.button.x = 100;
  // SDL counts y from the top, so 1900 on a screen 1920 high is 20 from the bottom.
  button.button.y = 1900;
  send(button);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  // A flipped wheel has its sign turned round: 2 notches become -0.2 on the axis, 0.1 for each
  // notch.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  send(wheel);
  Step();
  // No display in tests: the screen is 1080 x 1920 and window coordinates are pixels.
  ASSERT_EQ(Input::TouchCount(), 2);
  // SDL's ids 1234 and 99 are replaced by small numbers handed out in order of arrival.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  // 0.25 x 1080 = 270 across, and 0.75 from the top is (1 - 0.75) x 1920 = 480 from the bottom.
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{270, 480}));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::MousePosition().y, 20.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -0.2f);
  Step();
  EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);

  SDL_Event up = finger;
  up.type = SDL_FINGERUP;
  up.tfinger.fingerId = 1234;
  send(up);
  // The first frame reports the end and the second drops the touch, which frees number 0.
  Step(2);
  finger.tfinger.fingerId = 555;  // takes the freed number 0
  send(finger);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Step();
  // Touches are listed by age and not by number, so the older finger 1 comes before the new finger
  // 0.
  EXPECT_EQ(Phases(), (Seq{"1:Stationary", "0:Began"}));
  send(focus);
  Step();
  EXPECT_EQ(Phases(), (Seq{"1:Canceled", "0:Canceled"}));
}

TEST_F(InputTest, KeysAndTextLastOneFrame) {
  Input::InjectKey(Engine::Key::Escape, true);
  Input::InjectText("héllo");
  // The release is queued in the same frame as the press but is reported one frame later, as with
  // mouse buttons; the text between them arrives with the press.
  Input::InjectKey(Engine::Key::Escape, false);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(Engine::Key::Escape));
  EXPECT_TRUE(Input::AnyKeyDown());
  EXPECT_EQ(Input::InputString(), "héllo");
  Step();
  EXPECT_TRUE(Input::GetKeyUp(Engine::Key::Escape));
  EXPECT_FALSE(Input::GetKey(Engine::Key::Escape));
  EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputTest, DesignUnitsMapToPixelsFromTheBottomLeft) {
  // Design units count y from the top, so design y 0 is screen y 1920. On the test screen one
  // design unit is one pixel.
  EXPECT_EQ(Input::DesignToScreen({0, 0}), (Vector2{0, 1920}));
  EXPECT_EQ(Input::DesignToScreen({540, 1920}), (Vector2{540, 0}));
}

}  // namespace
