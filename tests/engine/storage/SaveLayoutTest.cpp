// Long lists in the save file: kept one row per entry, so one change writes one row; the
// memory copy and the device copy agree after any mix of changes; files of the earlier layout
// (data/list-save-layout2.sqlite, written by the build before lists were split) still load and
// move to the new layout at their first write.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/storage/SaveFile.h"
#include "engine/storage/StoreBackups.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SourcePath.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::SaveFile;
using Engine::SaveRecord;
using Engine::SaveValue;

// Flattens a record into a vector so that one comparison checks content and order together. Values
// that are not text all become "?", so two different numbers would compare equal; the lists
// compared here hold text.
std::vector<std::pair<std::string, std::string>> Entries(const SaveRecord& r) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [k, v] : r) out.emplace_back(k, v.TryGet<std::string>() ? *v.TryGet<std::string>() : "?");
  return out;
}

// Reads one number through a separate connection, so it sees what was committed to the file rather
// than what a SaveFile holds in memory. The result is -1 when the statement cannot be prepared or
// gives no row. Opening read-only also means a missing file is not created.
std::int64_t Query(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  std::int64_t value = -1;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    value = sqlite3_column_int64(st, 0);
  // The statement must go before the connection: sqlite3_close refuses while one is still open.
  // Finalizing a null statement does nothing.
  sqlite3_finalize(st);
  sqlite3_close(db);
  return value;
}

std::string Id(int i) { return "id-" + std::to_string(i); }

class SaveLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Debug::SetConsoleEnabled(false); }
  void TearDown() override { Engine::Debug::SetConsoleEnabled(true); }
  // The record as a fresh read of the file gives it.
  SaveRecord Reread(const std::string& key) {
    SaveFile again(path);
    EXPECT_TRUE(again.ReadFile());
    // A lost key gives a stand-out record instead of an empty optional, so the comparison in the
    // test fails with readable contents.
    return again.Load(key).value_or(SaveRecord{{"missing", SaveValue("")}});
  }
  // Must stay declared ahead of path, whose initializer uses it.
  Testing::TempFolder folder;
  std::string path = folder.File("save.sqlite");
};

// Every way a list changes between two writes, the device copy reads back as the memory copy:
// same entries, same order (an entry removed and added again goes last), removed ones gone.
TEST_F(SaveLayoutTest, ALongListChangedEntryByEntryReadsBackAsInMemory) {
  SaveFile file(path);
  ASSERT_TRUE(file.ReadFile());
  SaveRecord list;
  for (int i = 0; i < 400; ++i) list.Set(Id(i), SaveValue("Sticker"));
  file.Save("objectDictionary", list);
  file.Save("small", SaveRecord{{"a", SaveValue("x")}});
  ASSERT_TRUE(file.WriteFile());
  EXPECT_EQ(Query(path, "SELECT count(*) FROM fields WHERE owner = 'objectDictionary'"), 400);
  EXPECT_EQ(Query(path, "SELECT count(*) FROM fields WHERE owner = 'small'"), 0) << "a small record stays one row";

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  // The steps build on one another: each changes the list the previous one left, so their order
  // matters.
  const Step steps[] = {
      {"one added", [&] { EXPECT_TRUE(file.SetEntry("objectDictionary", "new", SaveValue("PlayerBase"))); }},
      {"one removed", [&] { EXPECT_TRUE(file.RemoveEntry("objectDictionary", Id(7))); }},
      {"one changed in place", [&] { file.SetEntry("objectDictionary", Id(3), SaveValue("TextBox")); }},
      {"removed and added again: goes last",
       [&] {
         file.RemoveEntry("objectDictionary", Id(1));
         file.SetEntry("objectDictionary", Id(1), SaveValue("Sticker"));
       }},
      {"removed, added and removed again before a write",
       [&] {
         // All three changes fall between two writes, so the entry written earlier must vanish
         // from the device although it was added again in between.
         file.RemoveEntry("objectDictionary", Id(2));
         file.SetEntry("objectDictionary", Id(2), SaveValue("Sticker"));
         file.RemoveEntry("objectDictionary", Id(2));
       }},
      {"the same value again", [&] { file.SetEntry("objectDictionary", Id(4), SaveValue("Sticker")); }},
      {"saved whole after entry changes",
       [&] {
         file.SetEntry("objectDictionary", Id(5), SaveValue("PlayerBase"));
         // Load already includes the change to id-5 that has not been written yet, so saving the
         // copy keeps it and drops just id-6.
         SaveRecord whole = *file.Load("objectDictionary");
         whole.Remove(Id(6));
         file.Save("objectDictionary", whole);
       }},
      {"shrunk to a few entries",
       [&] {
         // id-9 stands before id-8, the reverse of their order in the long list, so the new order
         // has to reach the device too.
         SaveRecord few{{Id(9), SaveValue("Sticker")}, {Id(8), SaveValue("Sticker")}};
         file.Save("objectDictionary", few);
       }},
      {"grown past the limit entry by entry",
       [&] {
         // Starts from the 2 entries left by the step before and ends at 202, with a single write
         // after the loop.
         for (int i = 0; i < 200; ++i) file.SetEntry("objectDictionary", "more-" + std::to_string(i), SaveValue("S"));
       }},
      {"deleted and saved again as a long list",
       [&] {
         file.DeleteKey("objectDictionary");
         // The original 400 entries return under a key deleted before the same write; leftovers
         // such as "more-0" must not show up among them.
         file.Save("objectDictionary", list);
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    ASSERT_TRUE(file.WriteFile());
    // The left side is read from the device by a second SaveFile, the right side is the memory
    // copy.
    EXPECT_EQ(Entries(Reread("objectDictionary")), Entries(*file.Load("objectDictionary")));
  }
  EXPECT_FALSE(file.SetEntry("absent", "k", SaveValue(1))) << "no record to change";
  EXPECT_FALSE(file.RemoveEntry("objectDictionary", "never there"));
  EXPECT_EQ(Entries(Reread("small")), Entries(*file.Load("small")));
}

TEST_F(SaveLayoutTest, AFileOfTheEarlierLayoutLoadsAndMovesToTheNewOneAtItsFirstWrite) {
  // The test works on a copy because its first write converts the file.
  std::filesystem::copy_file(Testing::SourcePath("tests/engine/storage/data/list-save-layout2.sqlite"), path);
  ASSERT_EQ(Query(path, "PRAGMA user_version"), 2);
  SaveFile file(path);
  ASSERT_TRUE(file.ReadFile());
  const std::vector<std::string> keys{"6f1c2a90-0000-4000-8000-000000000000",
                                      "6f1c2a90-0000-4000-8000-000000000001",
                                      "6f1c2a90-0000-4000-8000-000000000002",
                                      "_GLOBAL_DATA_",
                                      "objectDictionary",
                                      "PlayerDictionary",
                                      "SortZ"};
  EXPECT_EQ(file.Keys(), keys);
  const SaveRecord list = *file.Load("objectDictionary");
  ASSERT_EQ(list.Count(), 300u);
  EXPECT_EQ(list.begin()->first, "6f1c2a90-0000-4000-8000-000000000000");
  EXPECT_EQ(list.Get<std::string>("6f1c2a90-0000-4000-8000-000000000003"), "PlayerBase");
  EXPECT_EQ(list.Get<std::string>("6f1c2a90-0000-4000-8000-000000000004"), "Sticker");
  EXPECT_EQ(file.Load("6f1c2a90-0000-4000-8000-000000000001")->Get<bool>("childFlipx"), true);
  // A value of another kind gives 0 here and fails the comparison, instead of dereferencing an
  // empty optional.
  EXPECT_EQ(file.LoadValue("SortZ")->TryGet<std::int32_t>() ? *file.LoadValue("SortZ")->TryGet<std::int32_t>() : 0, 42);

  // One entry added: the file takes the new layout, and everything reads back as before.
  ASSERT_TRUE(file.SetEntry("objectDictionary", "added", SaveValue("Sticker")));
  ASSERT_TRUE(file.WriteFile());
  file.Close();
  EXPECT_EQ(Query(path, "PRAGMA user_version"), 3);
  // The 300 old entries plus the added one: changing a single entry moved the whole list into
  // rows.
  EXPECT_EQ(Query(path, "SELECT count(*) FROM fields"), 301);
  SaveFile again(path);
  ASSERT_TRUE(again.ReadFile());
  EXPECT_EQ(again.Keys(), keys);
  // The first file is closed by now, but its memory copy can still be loaded and serves as the
  // expected value.
  EXPECT_EQ(Entries(*again.Load("objectDictionary")), Entries(*file.Load("objectDictionary")));
  EXPECT_EQ(again.Load("6f1c2a90-0000-4000-8000-000000000002")->Get<Engine::Vector3>("localPosition")->x, 2.0f);
}

// A damaged or stray row of a list makes the file unreadable: it is moved aside, never half read.
TEST_F(SaveLayoutTest, ADamagedRowOfAListIsDamageNotAShorterList) {
  // One entry gets bytes that are not its value, one row is handed to an owner that does not
  // exist, and one list entry has its kind changed while its rows remain.
  const char* damages[] = {
      "UPDATE fields SET data = x'05' WHERE name = 'id-10'",
      "UPDATE fields SET owner = 'nobody' WHERE name = 'id-10'",
      "UPDATE entries SET kind = 0 WHERE key = 'objectDictionary'",
  };
  for (const char* damage : damages) {
    SCOPED_TRACE(damage);
    // Also clears the file moved aside and the backups of the previous round.
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    {
      SaveFile file(path);
      file.ReadFile();
      SaveRecord list;
      for (int i = 0; i < 300; ++i) list.Set(Id(i), SaveValue("Sticker"));
      file.Save("objectDictionary", list);
      file.WriteFile();
      file.Close();
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, damage, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // With a backup left in place the read could recover the list; without one the store has to
    // start empty.
    std::filesystem::remove_all(Engine::StoreBackups::Folder(path));
    SaveFile file(path);
    // Dropping the bad row and returning the other 299 entries would make this read succeed, which
    // is the outcome ruled out here.
    EXPECT_FALSE(file.ReadFile());
    EXPECT_EQ(file.State(), Engine::StoreState::StartedEmpty);
    EXPECT_FALSE(file.MovedAsidePath().empty());
  }
}

}  // namespace
