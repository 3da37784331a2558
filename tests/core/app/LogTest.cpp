// Log levels decide which channels print; composite formats use positional arguments.
#include <gtest/gtest.h>

#include "core/app/Log.h"
#include "engine/app/Application.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/OpenGameLog.h"

namespace {

using Engine::LogType;
using Nimbra::Log;

// Log::level is shared by the whole process, so each test puts back the value it found. TearDown
// runs even after a failed ASSERT, which keeps one failure from changing the level for later
// tests.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = Log::level;
    Engine::Debug::SetConsoleEnabled(false);
  }
  void TearDown() override {
    Log::level = saved;
    Engine::Debug::SetConsoleEnabled(true);
  }
  Log::Level saved{};
};

TEST_F(LogTest, StartsAtDebugInDevelopmentBuildsElseError) {
  // Asks for the level at start instead of reading Log::level, which other tests in this process
  // assign.
  EXPECT_EQ(Testing::GameLogLevelAtStart(),
            Engine::Application::IsDevelopmentBuild() ? Log::Level::Debug : Log::Level::Error);
}

TEST_F(LogTest, EachLevelPrintsTheChannelsAtOrAboveIt) {
  struct Row {
    Log::Level level;
    bool debug, warning, error;
  };
  const Row rows[] = {
      {Log::Level::All, true, true, true},      {Log::Level::Debug, true, true, true},
      {Log::Level::Warning, false, true, true}, {Log::Level::Error, false, false, true},
      {Log::Level::None, false, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.level));
    // Made anew for each row, so the counts of one level don't run into the next.
    Testing::LogCapture log;
    Log::level = r.level;
    Log::Debug("d");
    Log::DebugFormat("d{0}", 1);
    Log::Warning("w");
    Log::WarningFormat("w{0}", 1);
    Log::Error("e");
    Log::ErrorFormat("e{0}", 1);
    // Each channel is called twice, once plain and once with a format, so a count of 1 would mean
    // that the two forms disagree about the level. At Warning the counts are 0, 2 and 2.
    EXPECT_EQ(log.Count(LogType::Log), r.debug ? 2 : 0);
    EXPECT_EQ(log.Count(LogType::Warning), r.warning ? 2 : 0);
    EXPECT_EQ(log.Count(LogType::Error), r.error ? 2 : 0);
  }
}

TEST_F(LogTest, EnableTurnsDebugAndWarningBackOn) {
  Testing::LogCapture log;
  Log::level = Log::Level::Error;
  Log::Debug("hidden");
  Log::Enable();
  EXPECT_EQ(Log::level, Log::Level::Debug);
  Log::Debug("shown");
  Log::Warning("shown too");
  // Two entries, not three: "hidden" was dropped for good and is not printed once the level is
  // lowered. ASSERT stops the test before an index could run past the end.
  ASSERT_EQ(log.Entries().size(), 2u);
  EXPECT_EQ(log.Entries()[0].message, "shown");
}

TEST_F(LogTest, CompositeFormatsUsePositionalArguments) {
  Testing::LogCapture log;
  Log::level = Log::Level::All;
  Log::DebugFormat("{1} before {0}, {1} again", "first", 2);
  Log::ErrorFormat("missing {3}", 1);  // a bad format still prints, never throws
  // The cast picks the text form of the call, since a bare nullptr has a type of its own.
  Log::Warning(static_cast<const char*>(nullptr));
  ASSERT_EQ(log.Entries().size(), 3u);
  EXPECT_EQ(log.Entries()[2].message, "null");
  EXPECT_EQ(log.Entries()[0].message, "2 before first, 2 again");
  EXPECT_NE(log.Entries()[1].message.find("missing {3}"), std::string::npos);
}

TEST_F(LogTest, DroppedMessagesAreNotFormatted) {
  struct Loud {
    // Mutable because ToString() is const yet has to count its calls.
    mutable int formatted = 0;
    std::string ToString() const {
      ++formatted;
      return "loud";
    }
  } loud;
  Log::level = Log::Level::None;
  // The level is tested before the argument is turned into text, so a dropped message costs no
  // formatting. At Error the count then reaches exactly 1, so a printed message is formatted once.
  Log::Error(loud);
  EXPECT_EQ(loud.formatted, 0);
  Log::level = Log::Level::Error;
  Testing::LogCapture log;
  Log::Error(loud);
  EXPECT_EQ(loud.formatted, 1);
  EXPECT_TRUE(log.Contains(LogType::Error, "loud"));
}

}  // namespace
