// tinselle-tool as a user meets it: what it says about bad command lines, folders given as
// files, unknown names and broken CSV files, and what the preference dump shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/prefs/Prefs.h"
#include "engine/app/Application.h"
#include "engine/storage/Preferences.h"
#include "game/GameInfo.h"
#include "tests/apps/ToolRun.h"

namespace {

namespace fs = std::filesystem;
using Testing::Tool;
using Testing::ToolRun;

// Runs the tool on small inputs in a folder of its own and checks the exit status together with a
// telling piece of the output. Two tests walk tables of cases, and the third writes preferences
// through the game's classes in this process and reads them back through the tool. Across the
// tables, status 2 means a command line that is incomplete, 1 a request that failed, and 0
// success, even with warnings.
class ToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id too: other checkouts may run the same tests at the same time.
    dir = fs::temp_directory_path() /
          ("tool-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(getpid()));
    // A run that was cut short may have left a folder of the same name, as process ids are reused,
    // so each test starts by emptying it.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Write(const std::string& name, const std::string& text) {
    // Binary mode keeps line ends and the deliberate bad byte as given. The temporary stream
    // closes at the end of this statement, so the text is on disk before the path is returned.
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  }
  fs::path dir;
};

TEST_F(ToolTest, CommandLineMistakesAreNamed) {
  struct Case {
    std::string arguments;
    int status;
    std::string says;
  };
  const std::string folder = dir.string();
  // In the second row --help must not be taken as the folder's name. The catalogue rows tell a
  // missing name, status 2, from an unknown one, status 1.
  const Case cases[] = {
      {"--data-dir", 2, "--data-dir needs a folder"},
      {"--data-dir --help", 2, "--data-dir needs a folder"},
      {"save dump " + folder, 1, folder + " is a folder"},
      {"prefs dump " + folder, 1, folder + " is a folder"},
      {"import-localization " + folder + " " + folder + "/out.json", 1, folder + " is a folder"},
      {"catalogue", 2, "HairItems"},
      {"catalogue NoSuchThing", 1, "BodyColors"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ToolRun run = Tool(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
}

TEST_F(ToolTest, AnImportThatMeetsAnErrorOrNoLanguageWritesNothing) {
  struct Case {
    const char* csv;
    int status;
    const char* says;
  };
  const Case cases[] = {
      {"key,English\nhello,\"Hello\nbye,Bye\n", 1, "line 2"},
      {"key,English\nhello,H\xffi\n", 1, "invalid UTF-8 byte at index 1: 0xFF"},
      {"key,Klingon\nhello,Hi\n", 1, "no column of the header row names a language"},
      // Warnings are shown in every build, and do not stop the import.
      {"key,English\nhello,Hi\nhello,Again\n", 0, "Duplicate key: hello at line #3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.csv);
    const std::string out = (dir / "out.json").string();
    // The rows share one output path, so an earlier result is removed first and the existence
    // check speaks for this run alone.
    fs::remove(out);
    const ToolRun run = Tool("import-localization " + Write("table.csv", c.csv) + " " + out);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    EXPECT_EQ(fs::exists(out), c.status == 0);
  }
}

TEST_F(ToolTest, ThePreferenceDumpShowsKeysAndValuesDecipheredOrAsStored) {
  Tinselle::ConfigureApplication();  // the game's key material, as the tool uses
  Engine::Application::SetPersistentDataPath(dir.string());
  // Closing after the path is set keeps the writes below from going to a store opened earlier for
  // another folder.
  Engine::Preferences::Close();
  Nimbra::Utils::Prefs::SetBool("NewUser", false);
  Nimbra::Utils::Prefs::SetString("LastScene", "Main");
  Engine::Preferences::Close();  // saved to the file

  const ToolRun plain = Tool("--data-dir " + dir.string() + " prefs dump");
  EXPECT_EQ(plain.status, 0) << plain.output;
  // SetBool stores its value as text, so false appears as the quoted word False.
  EXPECT_NE(plain.output.find("\"NewUser\": \"False\""), std::string::npos) << plain.output;
  EXPECT_NE(plain.output.find("\"LastScene\": \"Main\""), std::string::npos) << plain.output;

  const ToolRun raw = Tool("--data-dir " + dir.string() + " prefs dump --raw");
  EXPECT_EQ(raw.status, 0) << raw.output;
  EXPECT_EQ(raw.output.find("NewUser"), std::string::npos) << raw.output;
  // The lookup works because EncryptKey gives the same text for the same name each time, and
  // because this process and the tool use the same key material.
  EXPECT_NE(raw.output.find(Nimbra::Utils::Prefs::EncryptKey("NewUser")), std::string::npos) << raw.output;
}

}  // namespace
