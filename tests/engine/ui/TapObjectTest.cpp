// "tap-object PATH": finds an object by its hierarchy path and taps it through the input
// module, as a script does.
#include <gtest/gtest.h>

#include "engine/app/ScriptCommands.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiModule.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class TapObjectTest : public Testing::UiFixture {
 protected:
  // Input is global state, so it is reset both before and after each test; otherwise a press left
  // by one test could reach the next.
  void SetUp() override {
    UiFixture::SetUp();
    Engine::Input::ResetForTests();
    Engine::InstallUiModule();
  }
  void TearDown() override {
    Engine::Input::ResetForTests();
    UiFixture::TearDown();
  }
  /// Runs the command to its end (a frame per tick); returns its failure message or "".
  std::string Run(const std::string& path) {
    std::string error;
    // The command is expected to be registered, since the lookup isn't checked. A factory that
    // rejects its arguments returns null and leaves the reason in error.
    auto action = Engine::ScriptCommands::Find("tap-object")->factory({path}, error);
    if (!action) return error;
    for (int frame = 0; frame < 10; ++frame) {
      // The tick comes before the frame, and Done is acted on only after it, so input from the
      // last tick is still processed before the caller checks the result. The limit of ten frames
      // turns a hang into a failure.
      const Engine::ScriptResult r = action->Tick();
      if (r.kind == Engine::ScriptResult::Kind::Failed) return r.message;
      Step();
      if (r.kind == Engine::ScriptResult::Kind::Done) return "";
    }
    return "did not finish";
  }
};

TEST_F(TapObjectTest, TapsTheObjectAtItsPathThroughInput) {
  auto* panel = Box("Panel", {540, 960}, {800, 800});
  // Keeps the panel's own graphic out of hit testing, so the button is the only possible target.
  panel->GetComponent<Engine::UiImage>()->SetRaycastTarget(false);
  auto* ok = Box("OK", {700, 500}, {200, 100}, panel->GetTransform())->AddComponent<Engine::Button>();
  int clicks = 0;
  ok->onClick.AddListener([&] { ++clicks; });

  Engine::Vector2 at;
  // Asserted, not just expected, because the position is meaningless if the lookup fails. It must
  // be the button's centre on screen, not its offset from the panel.
  ASSERT_TRUE(Engine::ScreenPositionOf(*ok->GetSceneObject(), at));
  EXPECT_NEAR(at.x, 700, 0.01f);
  EXPECT_NEAR(at.y, 500, 0.01f);
  EXPECT_EQ(Run("Canvas/Panel/OK"), "");
  EXPECT_EQ(clicks, 1);
}

// The two failures are told apart: an unknown path is quoted back in the message, while an object
// that exists but is switched off is reported as inactive.
TEST_F(TapObjectTest, MissingOrHiddenObjectsFailWithTheirPath) {
  auto* hidden = Box("Hidden", {100, 100}, {50, 50});
  hidden->SetActive(false);
  EXPECT_NE(Run("Canvas/Nope").find("\"Canvas/Nope\""), std::string::npos);
  EXPECT_NE(Run("Canvas/Hidden").find("not active"), std::string::npos);
}

}  // namespace
