// tinselle-tool as its users run it: checks and dumps change no byte of a store or its side
// files and call a file unhealthy when the game would, restore puts the newest good backup back
// and keeps the file it replaces, and bundle check says what a bundle accepts and refuses.
#include <gtest/gtest.h>
#include <zip.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/StoreBackups.h"
#include "tests/apps/ToolRun.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using Testing::Tool;

// Builds stores and bundles in a fresh temporary folder with the engine's storage classes and
// libzip, damages some of them on purpose, then runs the tool and compares exit status, output and
// raw bytes. Files are read in binary so that the comparison covers exactly what is on disk. Store
// commands reach the folder through Data(), while the bundle commands are given the path of the
// zip itself.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StoreToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The console switch is static and outlives the fixture, so TearDown turns it on again for the
    // tests that follow.
    Engine::Debug::SetConsoleEnabled(false);
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string
    // and not a literal.
    std::string pattern = (fs::temp_directory_path() / "tinselle-tool-XXXXXX").string();
    dir = mkdtemp(pattern.data());
  }
  void TearDown() override {
    fs::remove_all(dir);
    Engine::Debug::SetConsoleEnabled(true);
  }
  // The spaces at both ends let a command be appended directly.
  std::string Data() const { return " --data-dir " + dir + " "; }
  std::string save() const { return dir + "/" + Engine::SaveFile::kDefaultFileName; }
  std::string dir;
};

TEST_F(StoreToolTest, ChecksAndDumpsChangeNoByte) {
  Engine::SaveFile live(save());
  live.ReadFile();
  live.Save("PlayerDictionary", Engine::SaveRecord{{"1700000000000", Engine::SaveValue("PlayerBase")}});
  ASSERT_TRUE(live.WriteFile());  // still open: the commit waits in the write-ahead log
  Engine::PreferenceStore prefs(dir + "/" + Engine::PreferenceStore::kDefaultFileName);
  prefs.SetString("KEY-a", "VALUE-b");
  ASSERT_TRUE(prefs.Save());

  // File names go into the string along with the contents, so a side file that appears, vanishes
  // or is renamed shows up as a change just as an altered byte does.
  const auto snapshot = [&] {
    std::string all;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.is_regular_file())
        all += entry.path().filename().string() + "=" + ReadBytes(entry.path().string()) + "\n";
    return all;
  };
  const std::string before = snapshot();
  for (const char* command : {"save check", "save dump", "prefs check", "prefs dump"}) {
    SCOPED_TRACE(command);
    const Testing::ToolRun run = Tool(Data() + command);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(snapshot(), before) << "no byte of the stores or their side files changed";
  }
  EXPECT_NE(Tool(Data() + "save dump").output.find("PlayerBase"), std::string::npos);
}

// One flipped bit in the header's write version leaves a file SQLite still reads but never
// writes: the game repairs it from its backup, so the check must not call it fine.
TEST_F(StoreToolTest, SaveCheckCallsAFileUnhealthyWhenTheGameWould) {
  {
    // The block ends this SaveFile's life before the tool checks the file and the test rewrites
    // its bytes, unlike the test above, which keeps its store open.
    Engine::SaveFile file(save());
    file.ReadFile();
    file.Save("PlayerDictionary", Engine::SaveRecord{{"1700000000000", Engine::SaveValue("PlayerBase")}});
    ASSERT_TRUE(file.WriteFile());
  }
  EXPECT_EQ(Tool(Data() + "save check").status, 0);
  std::string bytes = ReadBytes(save());
  // Offset 18 of an SQLite header is the write version and offset 19 the read version. Both are 2
  // in write-ahead log mode, and 2 ^ 1 = 3, which gives the pair (3, 2) expected below.
  bytes[18] ^= 0x01;
  std::ofstream(save(), std::ios::binary | std::ios::trunc) << bytes;
  const Testing::ToolRun run = Tool(Data() + "save check");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("unreadable: its header gives an unknown file format version (3, 2)"), std::string::npos)
      << run.output;
}

TEST_F(StoreToolTest, RestorePutsTheNewestGoodBackupBack) {
  // Each pass opens the store afresh and saves its own number, so the live file ends with 3 while
  // the backups hold the earlier values.
  for (int start = 1; start <= 3; ++start) {
    Engine::SaveFile f(save());
    f.ReadFile();
    f.Save("starts", Engine::SaveValue(start));
    ASSERT_TRUE(f.WriteFile());
  }
  ASSERT_EQ(Engine::StoreBackups::List(save()).size(), 2u);  // starts 1 and 2
  // The text is no database, so the live file needs restoring, and it also serves as the marker
  // that the last loop looks for.
  std::ofstream(save(), std::ios::trunc) << "lost";

  Testing::ToolRun run = Tool(Data() + "save restore");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("set the current file aside"), std::string::npos) << run.output;
  {
    Engine::SaveFile restored(save());
    ASSERT_TRUE(restored.ReadFile());
    // The value 3 stood only in the overwritten live file, so the newest state that can come back
    // is 2.
    EXPECT_EQ(*restored.LoadValue("starts")->TryGet<std::int32_t>(), 2);
  }
  // The list runs from newest to oldest, so its last entry is the backup with starts 1. The
  // command takes the bare file name, not a path.
  const std::string older = fs::path(Engine::StoreBackups::List(save()).back()).filename().string();
  run = Tool(Data() + "save restore " + older);
  ASSERT_EQ(run.status, 0) << run.output;
  {
    Engine::SaveFile restored(save());
    restored.ReadFile();
    EXPECT_EQ(*restored.LoadValue("starts")->TryGet<std::int32_t>(), 1);
  }
  // The search goes by content, so it does not depend on the name given to the replaced file. It
  // runs after both restores, so the second one must not have discarded what the first set aside.
  bool keptLost = false;
  for (const auto& entry : fs::directory_iterator(dir))
    keptLost = keptLost || (entry.is_regular_file() && ReadBytes(entry.path().string()) == "lost");
  EXPECT_TRUE(keptLost) << "the replaced file is kept beside the save";
  EXPECT_EQ(Tool(Data() + "save restore nonesuch.sqlite").status, 1);
}

TEST_F(StoreToolTest, BundleCheckListsWhatItAcceptsAndRefuses) {
  const std::string bundle = dir + "/panel.zip";
  int err = 0;
  zip_t* z = zip_open(bundle.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  const auto add = [&](const char* name, const std::string& bytes) {
    // The last argument of zip_source_buffer hands the buffer to libzip, which releases it with
    // free, so it must come from malloc. The data is read only at zip_close, when the caller's
    // string may be gone. The extra byte keeps the allocation from being of size zero for empty
    // content.
    void* copy = malloc(bytes.size() + 1);
    memcpy(copy, bytes.data(), bytes.size());
    zip_file_add(z, name, zip_source_buffer(z, copy, bytes.size(), 1), ZIP_FL_OVERWRITE);
  };
  add("manifest.json",
      R"({"name": "panel", "version": 2, "assets": [{"name": "Notes", "type": "text", "file": "notes.txt"},
          {"name": "Broken", "type": "json", "file": "broken.json"}]})");
  add("notes.txt", "hello");
  add("broken.json", "{");
  // libzip writes the archive when it is closed, so this has to succeed before the tool can open
  // the bundle.
  ASSERT_EQ(zip_close(z), 0);

  Testing::ToolRun run = Tool("bundle check " + bundle);
  // Notes is accepted and Broken, whose lone brace is not valid JSON, is refused; one refusal is
  // enough for status 1.
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("no key given"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("1 accepted, 1 refused"), std::string::npos) << run.output;
  // A key of 64 characters gets as far as the signature check, which refuses the unsigned manifest
  // with status 1. The two-character key below is already a command line mistake, hence 2.
  run = Tool("bundle check " + bundle + " --key " + std::string(64, 'a'));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("REFUSED: the manifest is not signed"), std::string::npos) << run.output;
  EXPECT_EQ(Tool("bundle check " + bundle + " --key 12").status, 2);
}

}  // namespace
