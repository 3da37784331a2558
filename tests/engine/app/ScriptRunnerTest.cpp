// The automation script language: words, comments, unknown and not-yet-built commands, shots.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/host/ScriptRunner.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::ScriptRunner;

// Feeds short scripts to ScriptRunner and reads the outcome from Finished, Failed and
// FailureMessage. Word splitting is checked on its own, without the engine. The other tests go
// through a fixture that registers the basic commands and then alternates one Tick with one engine
// frame. Whatever a script refers to, such as a scene, a declared command or an open display, has
// to be set up before Run.
TEST(ScriptWordsTest, SplitsOnBlanksKeepsQuotedTextAndDropsComments) {
  using W = std::vector<std::string>;
  EXPECT_EQ(Engine::SplitScriptWords("tap 10 20"), (W{"tap", "10", "20"}));
  EXPECT_EQ(Engine::SplitScriptWords("  text \"hello world\"  # a comment"), (W{"text", "hello world"}));
  EXPECT_EQ(Engine::SplitScriptWords("text \"a # b\""), (W{"text", "a # b"}));
  EXPECT_EQ(Engine::SplitScriptWords("text \"\""), (W{"text", ""}));
  EXPECT_EQ(Engine::SplitScriptWords("# only a comment"), W{});
}

class ScriptRunnerTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Engine::RegisterBasicScriptCommands("");
  }
  /// Runs the script frame by frame; returns the number of frames it took.
  int Run(ScriptRunner& runner, int limit = 1000) {
    int frames = 0;
    // Tick comes first, so a script that ends in its first Tick counts zero frames. The limit
    // keeps a script that never ends from hanging the tests.
    while (runner.Tick() && frames < limit) {
      Step();
      ++frames;
    }
    return frames;
  }
};

TEST_F(ScriptRunnerTest, WaitsFollowGameTimeAndFrames) {
  ScriptRunner runner;
  runner.LoadText("frames 3\nwait 0.5\n");
  const int frames = Run(runner);
  EXPECT_TRUE(runner.Finished());
  EXPECT_FALSE(runner.Failed());
  // Half a second is taken as 30 frames, so with the 3 counted frames the script needs at least
  // 33. The upper bound of 35 leaves two frames for moving between commands.
  EXPECT_GE(frames, 3 + 30);
  EXPECT_LE(frames, 3 + 32);
}

TEST_F(ScriptRunnerTest, FailuresNameTheLineAndTheReason) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"frames 1\nfly away\n", "script:2: fly: unknown command"},
      {"wait soon\n", "script:1: wait: usage: wait SECONDS"},
      {"expect-scene Nowhere 0\n", "script:1: expect-scene: the open scene is"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Testing::LogCapture log;
    ScriptRunner runner;
    runner.LoadText(c.script);
    Run(runner);
    EXPECT_TRUE(runner.Failed());
    EXPECT_NE(runner.FailureMessage().find(c.message), std::string::npos) << runner.FailureMessage();
  }
}

TEST_F(ScriptRunnerTest, ACommandOfAModuleNotBuiltSaysWhatItNeeds) {
  // Declares the name with what it needs but gives no handler, so the runner can tell it from a
  // misspelt command.
  Engine::ScriptCommands::Declare("hover", "the hovering module");
  ScriptRunner runner;
  runner.LoadText("hover 1 2\n");
  Testing::LogCapture log;
  Run(runner);
  EXPECT_TRUE(runner.Failed());
  EXPECT_NE(runner.FailureMessage().find("not available in this build yet: it needs the hovering module"),
            std::string::npos);
}

TEST_F(ScriptRunnerTest, ExpectSceneWaitsForALoad) {
  Engine::SceneManager::Register("Target", [](Engine::Scene&) {});
  ScriptRunner runner;
  // The load is still under way when the second command is reached, so expect-scene has to keep
  // looking over several frames and not fail at once.
  runner.LoadText("load-scene Target\nexpect-scene Target\n");
  Run(runner);
  EXPECT_FALSE(runner.Failed()) << runner.FailureMessage();
}

TEST_F(ScriptRunnerTest, AShotOfABlankFrameFailsAndSaysSo) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  ASSERT_TRUE(Engine::Display::Open({64, 48, true, "blank shot"}));
  Testing::TempFolder folder("tinselle-shot");
  const std::string path = (std::filesystem::path(folder.Path()) / "blank.png").string();
  ScriptRunner runner;
  runner.LoadText("shot " + path + "\n");  // nothing in the scene: the frame is its clear colour
  Testing::LogCapture log;
  Run(runner);
  // Closed before the checks, as the verdict is already held by the runner and later tests should
  // not find this display open.
  Engine::Display::Close();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  EXPECT_TRUE(runner.Failed());
  EXPECT_NE(runner.FailureMessage().find(path + " is blank: every pixel is #"), std::string::npos)
      << runner.FailureMessage();
}

}  // namespace
