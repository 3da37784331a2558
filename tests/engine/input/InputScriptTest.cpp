// The script commands that act as the player's fingers and keyboard.
#include <gtest/gtest.h>

#include "engine/app/SdlEvents.h"
#include "engine/app/host/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;

// Runs short command scripts against a headless engine and compares the input the game would see
// with an expected list of words. Run ticks a script and steps frames, while a system in the
// Update phase calls Record each frame to append to the shared list. Tests then read that list, so
// the order of its words matters as much as their content.
class InputScriptTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Input::ResetForTests();
    Engine::RegisterBasicScriptCommands("");
    Engine::InstallInput(false);
    recorder_ = Engine::FrameLoop::AddSystem(Engine::FramePhase::Update, "record", [this] { Record(); });
  }
  // The recorder's callback captures this fixture, so it is removed before the fixture goes away.
  void TearDown() override {
    Engine::FrameLoop::RemoveSystem(recorder_);
    Input::ResetForTests();
    EngineFixture::TearDown();
  }
  // Steps one frame after each tick that leaves work to do, at most 200, so a stuck script fails
  // the assertion instead of hanging. The two extra frames let Record see input from the last
  // command.
  void Run(const std::string& script) {
    Engine::ScriptRunner runner;
    runner.LoadText(script);
    for (int i = 0; i < 200 && runner.Tick(); ++i) Step();
    Step(2);
    ASSERT_TRUE(runner.Finished()) << runner.FailureMessage();
  }
  // What the game saw, one word per frame with something happening.
  void Record() {
    if (Input::GetMouseButtonDown(0))
      seen.push_back("down@" + Where(Input::MousePosition().x, Input::MousePosition().y));
    if (Input::GetMouseButtonUp(0)) seen.push_back("up@" + Where(Input::MousePosition().x, Input::MousePosition().y));
    for (const auto& t : Input::Touches())
      if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended)
        seen.push_back(std::string(t.phase == TouchPhase::Began ? "finger-down@" : "finger-up@") +
                       Where(t.position.x, t.position.y));
    // Overwritten on each frame with two touches, so it ends as the gap at the last such frame.
    if (Input::TouchCount() == 2) lastSpread = Input::GetTouch(1).position.x - Input::GetTouch(0).position.x;
    if (Input::GetKeyDown(Engine::Key::Return)) seen.push_back("return");
    if (!Input::InputString().empty()) seen.push_back("text:" + Input::InputString());
  }
  // Truncates to whole pixels, so expected words hold integers.
  static std::string Where(float x, float y) { return std::to_string(int(x)) + "," + std::to_string(int(y)); }

  std::vector<std::string> seen;
  float lastSpread = 0;
  int recorder_ = 0;
};

TEST_F(InputScriptTest, TapAndDragUseDesignUnitsFromTheTopLeft) {
  // The tap's y of 200 becomes 1920 - 200 = 1720, and the drag ends at 1920 - 960 = 960.
  Run("tap 100 200\ndrag 0 0 540 960 0.1\n");
  // Screen is 1080 x 1920 without a display: y flips, x stays.
  EXPECT_EQ(seen, (std::vector<std::string>{"down@100,1720", "up@100,1720", "down@0,1920", "up@540,960"}));
}

TEST_F(InputScriptTest, APinchMovesTwoFingersApart) {
  // The gap grows from 100 to 300 around x = 540, so the fingers start at 540 ± 50 and end at 540
  // ± 150.
  Run("pinch 540 960 100 300 0.1\n");
  EXPECT_EQ(seen, (std::vector<std::string>{"finger-down@490,960", "finger-down@590,960", "finger-up@390,960",
                                            "finger-up@690,960"}));
  EXPECT_FLOAT_EQ(lastSpread, 300.0f);
}

TEST_F(InputScriptTest, KeysAndTextReachInputAndEverySdlListener) {
  std::string typed;
  // Joins the pieces of text, since one SDL text event holds only a small fixed buffer.
  const int id = Engine::SdlEvents::AddHandler([&](const SDL_Event& e) {
    if (e.type == SDL_TEXTINPUT) typed += e.text.text;
  });
  const std::string longText = "a text longer than one SDL text event can carry, ünïcödé included";
  Run("key Return\ntext \"" + longText + "\"\n");
  Engine::SdlEvents::RemoveHandler(id);
  EXPECT_EQ(typed, longText);
  // A single text word means all the pieces reached Input within one frame.
  EXPECT_EQ(seen, (std::vector<std::string>{"return", "text:" + longText}));
}

TEST_F(InputScriptTest, BadArgumentsFailTheLine) {
  for (const char* script : {"tap 1\n", "tap a b\n", "drag 1 2 3\n", "key NoSuchKey\n", "pinch 1 2 -3 4\n"}) {
    SCOPED_TRACE(script);
    Testing::LogCapture log;
    Engine::ScriptRunner runner;
    runner.LoadText(script);
    // Bad arguments must stop the script on its first tick, so no frame is stepped.
    EXPECT_FALSE(runner.Tick());
    EXPECT_TRUE(runner.Failed());
  }
}

}  // namespace
