// The preference store: values survive a restart, the store saves itself a short while after a
// change and when the game quits, and an unreadable file is moved aside.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Preferences.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::PreferenceStore;
using Testing::TempFolder;

// The store is tested at two levels. PreferenceStoreTest builds stores directly on a clock the
// tests set by hand, so the delay is checked without waiting; PreferencesTest uses the static
// Preferences and lets the frame loop do the saving. OnDisk reads the file through Inspect instead
// of asking the store, which tells a saved value from one that is merely set, and returns
// "<absent>" for a missing key.
std::string OnDisk(const std::string& path, const std::string& key) {
  const auto contents = PreferenceStore::Inspect(path);
  for (const auto& [k, v] : contents.entries)
    if (k == key) return v;
  return "<absent>";
}

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Debug::SetConsoleEnabled(false); }
  void TearDown() override { Engine::Debug::SetConsoleEnabled(true); }
  // Must stay declared before path, whose initialiser uses it.
  TempFolder folder;
  std::string path = folder.File("prefs.sqlite");
  double now = 0.0;
  // Reads now at each call, so assigning now moves the time of a store that is already open.
  PreferenceStore::Clock clock = [this] { return now; };
};

TEST_F(PreferenceStoreTest, ValuesSurviveARestart) {
  {
    PreferenceStore store(path, clock);
    EXPECT_FALSE(store.HasKey("NewUser"));
    EXPECT_EQ(store.GetString("NewUser", "fallback"), "fallback");
    store.SetString("KEY-abc", "VALUE-def");
    store.SetString("empty", "");
    store.SetString("unicode \xE4\xBD\xA0", "line\nbreak");
    store.SetString("doomed", "x");
    store.DeleteKey("doomed");
  }  // closing saves
  {
    PreferenceStore store(path, clock);
    EXPECT_EQ(store.GetString("KEY-abc"), "VALUE-def");
    EXPECT_TRUE(store.HasKey("empty"));  // an empty text is a value, not an absence
    EXPECT_EQ(store.GetString("empty", "d"), "");
    EXPECT_EQ(store.GetString("unicode \xE4\xBD\xA0"), "line\nbreak");
    EXPECT_FALSE(store.HasKey("doomed"));
    // One save carries both steps: the old entries go and the key set afterwards stays, which
    // leaves one entry.
    store.DeleteAll();
    store.SetString("after", "clear");
    ASSERT_TRUE(store.Save());
  }
  PreferenceStore store(path, clock);
  EXPECT_EQ(store.Entries().size(), 1u);
  EXPECT_EQ(store.GetString("after"), "clear");
}

TEST_F(PreferenceStoreTest, AChangeReachesTheFileWithinTheAutoSaveDelay) {
  PreferenceStore store(path, clock);
  store.SetString("SortZ", "-0.001");
  now = 0.5;
  store.SetString("SortZ", "-0.002");  // the window runs from the first unsaved change
  now = PreferenceStore::kAutoSaveDelay - 0.01;
  store.SaveIfDue();
  EXPECT_EQ(OnDisk(path, "SortZ"), "<absent>");
  // Due exactly at the delay, counted from the change at 0. Counted from the second change at 0.5,
  // the save would not be due yet.
  now = PreferenceStore::kAutoSaveDelay;
  store.SaveIfDue();
  EXPECT_EQ(OnDisk(path, "SortZ"), "-0.002");
  EXPECT_FALSE(store.HasUnsavedChanges());

  store.SetString("SortZ", "-0.002");  // unchanged: nothing pending
  EXPECT_FALSE(store.HasUnsavedChanges());

  // A file deleted behind the game's back comes back with every value at the next save.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  // SortZ has not changed since the last save; this new key gives Save something to do, and SortZ
  // must be written along with it.
  store.SetString("other", "x");
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(OnDisk(path, "SortZ"), "-0.002");
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  Testing::WriteBytes(path, std::string(4096, '\x13'));
  Testing::LogCapture log;
  PreferenceStore store(path, clock);
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "moved it aside"));
  ASSERT_FALSE(store.MovedAsidePath().empty());
  EXPECT_EQ(Testing::ReadBytes(store.MovedAsidePath()), std::string(4096, '\x13'));
  store.SetString("k", "v");
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(OnDisk(path, "k"), "v");
}

// The game's store, through the frame loop: saved a short while after a change and at quit.
class PreferencesTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    previous = Engine::Application::PersistentDataPath();
    // Closed before the path changes, so that the next use opens a store in the temporary folder.
    Engine::Preferences::Close();
    Engine::Application::SetPersistentDataPath(folder.Path());
  }
  void TearDown() override {
    Engine::Preferences::Close();
    // The test asks to quit, and the request would otherwise carry over into later tests.
    Engine::Application::ClearQuitRequest();
    Engine::Application::SetPersistentDataPath(previous);
    EngineFixture::TearDown();
  }
  std::string File() const { return folder.File(PreferenceStore::kDefaultFileName); }
  TempFolder folder;
  std::string previous;
};

TEST_F(PreferencesTest, TheFrameLoopSavesAfterTheDelayAndAtQuit) {
  Step();
  Engine::Preferences::SetString("NewUser", "False");
  // Stops five frames short of the delay; the ten below end about five past it, a margin for
  // rounding in the division.
  Step(static_cast<int>(PreferenceStore::kAutoSaveDelay / kFrame) - 5);
  EXPECT_EQ(OnDisk(File(), "NewUser"), "<absent>");
  Step(10);
  EXPECT_EQ(OnDisk(File(), "NewUser"), "False");

  Engine::Preferences::SetString("LastScene", "Main");
  Engine::Application::Quit();
  // A single frame is far less than the delay, so only the quit request can have caused this save.
  Step();
  EXPECT_EQ(OnDisk(File(), "LastScene"), "Main");

  // Drops the values in memory, so the read below has to reopen the file.
  Engine::Preferences::Close();
  EXPECT_EQ(Engine::Preferences::GetString("LastScene"), "Main");
}

}  // namespace
