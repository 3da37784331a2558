// Stores in trouble, told apart from damage: what the player gets when the save file is held by
// another program, sits in a folder that cannot be written, is a folder, or is damaged in its
// schema, a record, its length or its kind; backups and their rotation; reading a store for a
// check changes no byte of it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveCodec.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/Sqlite.h"
#include "engine/storage/StoreBackups.h"
#include "engine/storage/StoreFiles.h"
#include "tests/engine/storage/StoreTestBase.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::SaveFile;
using Engine::SaveRecord;
using Engine::SaveValue;
using Engine::StoreNotices;
using Engine::StoreState;
using Testing::ReadBytes;
using Testing::TempFolder;
using Testing::WriteBytes;

// What a player has made: a character listed in "PlayerDictionary" and its record.
void SavePlayersWork(SaveFile& file) {
  // Both saves only change the copy in memory, so the caller still has to call WriteFile. The id
  // "1700000000000" is a field of the dictionary record and also the key of the character's own
  // record.
  file.Save("PlayerDictionary", SaveRecord{{"1700000000000", SaveValue("PlayerBase")}});
  file.Save("1700000000000",
            SaveRecord{{"spritePath", SaveValue("SaveSprite/Bonjour-picture.png")}, {"hairIndex", SaveValue(3)}});
}

std::vector<std::string> Keys(const SaveFile& f) { return f.Keys(); }
// The tests compare this list element by element, so it has to follow the order of the saves in
// SavePlayersWork.
const std::vector<std::string> kPlayersKeys = {"PlayerDictionary", "1700000000000"};

// No result is checked here, so a statement that fails shows only in the test's later
// expectations. sqlite3_open creates a missing file, which lets a test build a database from
// nothing.
void Sql(const std::string& path, const char* statements) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, statements, nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// Flips one bit of the first occurrence of text in the file.
void FlipBitIn(const std::string& path, const std::string& text, std::size_t offset = 0) {
  // The length stays the same and one character changes: offset 6 in "PlayerDictionary" turns 'D'
  // (0x44) into '@' (0x40). If the text is missing, the assertion returns from this helper before
  // anything is written, but the calling test runs on.
  std::string bytes = ReadBytes(path);
  const auto at = bytes.find(text);
  ASSERT_NE(at, std::string::npos) << text;
  bytes[at + offset] ^= 0x04;
  WriteBytes(path, bytes);
}

// Returning the whole list lets a test compare it with a list of one state, so a second notice
// fails the test as surely as a missing one.
std::vector<StoreState> NoticeStates() {
  std::vector<StoreState> states;
  for (const auto& n : StoreNotices::Take()) states.push_back(n.state);
  return states;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and a
// path inside it. MakeSave is called only by the tests that need a save already backed up.
class StoreTroubleTest : public StorageTesting::StoreTestBase {
 protected:
  // A save holding the player's work, read once more as a start would (which backs it up).
  void MakeSave() {
    {
      // The scope closes this store before the next one opens. Its ReadFile finds no file yet, so
      // there is nothing to back up, and the single backup counted below comes from the second
      // read.
      SaveFile f(path);
      f.ReadFile();
      SavePlayersWork(f);
      ASSERT_TRUE(f.WriteFile());
    }
    SaveFile again(path);
    ASSERT_TRUE(again.ReadFile());
    ASSERT_EQ(Engine::StoreBackups::List(path).size(), 1u);
    // Drops whatever notices the set-up raised, so that a test's expectations cover only its own
    // trouble.
    StoreNotices::Reset();
  }
  TempFolder folder;
  // Must stay declared after folder, since members are initialised in the order of their
  // declaration and this one calls folder.
  std::string path = folder.File("SaveFile.sqlite");
};

TEST_F(StoreTroubleTest, DamagedStoresAreRestoredFromTheNewestGoodBackup) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> damage;
  };
  // The first three cases flip a bit and keep the length, so the file still looks whole from
  // outside. "tableentriesentries" is found because SQLite stores the type, name and table name of
  // a schema row one after the other with nothing between them. In "Bonjour" offset 1 turns 'o'
  // into 'k', which leaves a well-formed row with the wrong text.
  const Case cases[] = {
      {"a flipped bit in the schema", [](const std::string& p) { FlipBitIn(p, "tableentriesentries"); }},
      {"a flipped bit in a record's key", [](const std::string& p) { FlipBitIn(p, "PlayerDictionary", 6); }},
      {"a flipped bit in a record's text", [](const std::string& p) { FlipBitIn(p, "Bonjour", 1); }},
      {"truncated", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
      {"emptied", [](const std::string& p) { WriteBytes(p, ""); }},
      {"another program's database",
       [](const std::string& p) {
         // The old file has to go first, otherwise the notes table would just be added to the
         // player's save. What results is a sound SQLite database that has no entries table.
         fs::remove(p);
         Sql(p, "CREATE TABLE notes (t TEXT); INSERT INTO notes VALUES ('x')");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from an empty folder, so the file set aside and the backup of the case
    // before cannot be mistaken for this one's, and MakeSave's count of one backup holds again.
    fs::remove_all(folder.Path());
    fs::create_directories(folder.Path());
    MakeSave();
    c.damage(path);
    // Taken after the damage and before the store opens the file, because the copy set aside must
    // match the damaged bytes and not the healthy ones.
    const std::string damaged = ReadBytes(path);

    Testing::LogCapture log;
    SaveFile file(path);
    // A restore still makes ReadFile return false, so the return value alone does not tell whether
    // the player's work is there; State and the keys do.
    EXPECT_FALSE(file.ReadFile());
    EXPECT_EQ(file.State(), StoreState::Restored);
    EXPECT_EQ(Keys(file), kPlayersKeys) << "the player's work is back";
    ASSERT_TRUE(file.Load("1700000000000"));
    EXPECT_EQ(file.Load("1700000000000")->Get<std::string>("spritePath"), "SaveSprite/Bonjour-picture.png");
    EXPECT_EQ(ReadBytes(file.MovedAsidePath()), damaged) << "the damaged file is kept as it was";
    EXPECT_EQ(file.RestoredFromPath(), Engine::StoreBackups::List(path).front());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "restored the backup"));
    EXPECT_EQ(NoticeStates(), std::vector<StoreState>{StoreState::Restored}) << "told once";
    // Shows that the restored file is open for writing at the original path, and the check that
    // follows reads it back from disk.
    file.Save("more", SaveValue(1));
    EXPECT_TRUE(file.WriteFile()) << "the game goes on saving";
    EXPECT_TRUE(SaveFile::Inspect(path).ok);
  }
}

TEST_F(StoreTroubleTest, TroubleThatIsNotDamageLeavesTheFileAlone) {
  MakeSave();
  const std::string healthy = ReadBytes(path);

  // Locked by another program: waited for, then the game runs without reading or writing it.
  {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // The store keeps a write-ahead log, and in that mode BEGIN EXCLUSIVE alone would still let
    // other connections read. The exclusive locking mode is what shuts readers out too, so that
    // ReadFile itself fails.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM entries",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    Testing::LogCapture log;
    SaveFile file(path);
    EXPECT_FALSE(file.ReadFile());
    EXPECT_EQ(file.State(), StoreState::InUse);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "in use by another program"));
    // This is the dangerous change: the store never read the file, so writing this empty record
    // would replace the player's list of characters.
    file.Save("PlayerDictionary", SaveRecord{});
    EXPECT_FALSE(file.WriteFile()) << "an empty memory copy never reaches the file";
    // Under the exclusive locking mode a COMMIT keeps the file lock, so it is closing the
    // connection that really lets go.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(file.MovedAsidePath().empty());
    EXPECT_EQ(NoticeStates(), std::vector<StoreState>{StoreState::InUse});
  }
  SaveFile later(path);
  EXPECT_TRUE(later.ReadFile());
  EXPECT_EQ(Keys(later), kPlayersKeys) << "once the other program lets go, everything is there";

  // A folder where the file belongs: reported once at start, never written.
  const std::string dirPath = folder.File("Folder.sqlite");
  // The inner folder gives the last check of this block something to find, which shows that
  // neither the read nor the two writes cleared the folder away.
  fs::create_directories(dirPath + "/inside");
  {
    Testing::LogCapture log;
    SaveFile file(dirPath);
    EXPECT_FALSE(file.ReadFile());
    EXPECT_EQ(file.State(), StoreState::NotAFile);
    file.Save("k", SaveValue(1));
    EXPECT_FALSE(file.WriteFile());
    EXPECT_FALSE(file.WriteFile());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1) << "one clear message, not one per write";
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "is a folder"));
    EXPECT_TRUE(fs::is_directory(dirPath + "/inside"));
  }
  // Compared once at the end, so it covers the locked store, the later clean read and the folder
  // case together.
  EXPECT_EQ(ReadBytes(path), healthy);
}

// A data folder that cannot be written: the save still loads, the error names the folder and
// writes are refused. Root may write anywhere, so as root a child process drops to "nobody".
TEST_F(StoreTroubleTest, AReadOnlyFolderStillLoadsTheSave) {
  MakeSave();
  const std::string healthy = ReadBytes(path);
  ASSERT_EQ(chmod(folder.Path().c_str(), 0555), 0);
  // The file stays readable to everyone, so "nobody" can load it and the trouble lies in the
  // folder.
  chmod(path.c_str(), 0644);
  // A failed expectation in the child would never reach the parent's test result, so the child
  // gathers its checks in one bool and reports through its exit code: 0 for success, 1 for a
  // failed check, 3 when it could not drop to "nobody".
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group has to change first, because after setuid the process no longer has the right to
    // change it.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    Testing::LogCapture log;
    SaveFile file(path);
    file.ReadFile();
    bool ok = file.State() == StoreState::ReadOnly && file.Keys() == kPlayersKeys &&
              log.Contains(Engine::LogType::Error, "the data folder " + folder.Path() + " cannot be written");
    file.Save("more", SaveValue(1));
    ok = ok && !file.WriteFile() && file.MovedAsidePath().empty();
    // With no file yet, the folder is named at start too, and nothing is tried.
    SaveFile fresh(folder.File("Other.sqlite"));
    fresh.ReadFile();
    ok = ok && fresh.State() == StoreState::ReadOnly;
    // _exit skips destructors and exit handlers, so the child does not clean up its copies of
    // objects that still belong to the parent, such as the temporary folder.
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  // The child must be done before the folder is made writable again, or it could find no trouble
  // at all. The permissions then come back ahead of the assertions, so a failure cannot leave the
  // folder locked.
  waitpid(child, &status, 0);
  chmod(folder.Path().c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadBytes(path), healthy) << "nothing written";
  EXPECT_EQ(fs::directory_iterator(folder.Path()) == fs::directory_iterator(), false);
}

TEST_F(StoreTroubleTest, BackupsKeepTheLastFiveDistinctSaves) {
  for (int start = 1; start <= 7; ++start) {
    SaveFile f(path);
    f.ReadFile();
    f.Save("starts", SaveValue(start));
    ASSERT_TRUE(f.WriteFile());
  }
  // Each start after the first backed up what the start before it wrote: 1 to 6, the last five kept.
  ASSERT_EQ(Engine::StoreBackups::List(path).size(), 5u);
  {
    // The five kept so far hold 2 to 6. Backing up 7 pushes out 2 and leaves 3 to 7, listed newest
    // first.
    SaveFile next(path);
    next.ReadFile();  // backs up 7
  }
  const auto backups = Engine::StoreBackups::List(path);
  ASSERT_EQ(backups.size(), 5u);
  {
    SaveFile unchanged(path);
    unchanged.ReadFile();
  }
  EXPECT_EQ(Engine::StoreBackups::List(path), backups) << "an unchanged save is not copied again";
  const auto startsIn = [](const std::string& file) {
    SaveFile f(file);
    f.ReadFile();
    const auto v = f.LoadValue("starts");
    return v ? *v->TryGet<std::int32_t>() : -1;
  };
  // Read copies of the backups (reading a backup as a save would back it up in turn).
  std::vector<int> starts;
  for (const auto& b : backups) {
    // The copy gets a folder of its own, removed after each round, so that whatever reading it
    // leaves behind stays out of the next round and away from the real save's backups.
    const std::string copy = folder.File("copy/SaveFile.sqlite");
    fs::create_directories(folder.File("copy"));
    fs::copy_file(b, copy, fs::copy_options::overwrite_existing);
    starts.push_back(startsIn(copy));
    fs::remove_all(folder.File("copy"));
  }
  EXPECT_EQ(starts, (std::vector<int>{7, 6, 5, 4, 3}));

  // A damaged newest backup is passed over for an older good one.
  FlipBitIn(backups.front(), "starts");
  fs::resize_file(path, 100);
  SaveFile damaged(path);
  damaged.ReadFile();
  EXPECT_EQ(damaged.State(), StoreState::Restored);
  EXPECT_EQ(damaged.RestoredFromPath(), backups[1]);
  EXPECT_EQ(*damaged.LoadValue("starts")->TryGet<std::int32_t>(), 6);
}

TEST_F(StoreTroubleTest, SavesWithoutChecksumsLoadAndGainThem) {
  // Builds the table by hand without a crc column, since a save written through SaveFile would
  // already have its checksums.
  Sql(path,
      "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, position INTEGER NOT NULL, kind INTEGER NOT NULL, "
      "data BLOB NOT NULL); PRAGMA application_id = 1414419270; PRAGMA user_version = 1;");
  {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO entries VALUES ('PlayerDictionary', 1, 0, ?1)", -1, &st, nullptr);
    const std::string data = Engine::SaveCodec::EncodeRecord(SaveRecord{{"1700000000000", SaveValue("PlayerBase")}});
    // The length is passed explicitly because the encoded record is binary, and SQLITE_TRANSIENT
    // makes SQLite take its own copy of the bytes.
    sqlite3_bind_blob(st, 1, data.data(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
  {
    SaveFile old(path);
    ASSERT_TRUE(old.ReadFile());
    EXPECT_EQ(Keys(old), std::vector<std::string>{"PlayerDictionary"});
    // Only a new record is saved and the old row is not touched, so the count of zero below proves
    // that a write also gives checksums to rows it did not change.
    old.Save("1700000000000", SaveRecord{{"hairIndex", SaveValue(2)}});
    ASSERT_TRUE(old.WriteFile());
  }
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* st = nullptr;
  // This also checks that the column was added: without crc the prepare fails, st stays null and
  // the step does not return SQLITE_ROW.
  sqlite3_prepare_v2(db, "SELECT count(*) FROM entries WHERE crc IS NULL", -1, &st, nullptr);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 0) << "every row has its checksum after the first write";
  sqlite3_finalize(st);
  sqlite3_close(db);
  SaveFile again(path);
  EXPECT_TRUE(again.ReadFile());
  EXPECT_EQ(Keys(again), (std::vector<std::string>{"PlayerDictionary", "1700000000000"}));
}

TEST_F(StoreTroubleTest, InspectingChangesNoByteOfTheStoreOrItsSideFiles) {
  SaveFile live(path);
  live.ReadFile();
  SavePlayersWork(live);
  ASSERT_TRUE(live.WriteFile());  // the connection stays open: the commit sits in the log
  ASSERT_TRUE(fs::exists(path + "-wal"));
  // The index (-shm) is compared too, because an ordinary SQLite reader may write its read marks
  // there even when it changes no data.
  const auto snapshot = [&] {
    std::vector<std::string> files;
    for (const char* suffix : {"", "-wal", "-shm"}) files.push_back(ReadBytes(path + suffix));
    return files;
  };
  const auto before = snapshot();
  const auto contents = SaveFile::Inspect(path);
  ASSERT_TRUE(contents.ok) << contents.error;
  EXPECT_EQ(contents.entries.size(), 2u) << "the commits still in the log are seen";
  EXPECT_EQ(snapshot(), before);

  Engine::PreferenceStore prefs(folder.File("preferences.sqlite"));
  prefs.SetString("KEY-a", "VALUE-b");
  ASSERT_TRUE(prefs.Save());
  const std::string prefsPath = folder.File("preferences.sqlite");
  // The store is still open here, as the save was above. Only the file and its log are compared
  // this time, not the index.
  const std::string prefsBefore = ReadBytes(prefsPath) + ReadBytes(prefsPath + "-wal");
  EXPECT_TRUE(Engine::PreferenceStore::Inspect(prefsPath).ok);
  EXPECT_EQ(ReadBytes(prefsPath) + ReadBytes(prefsPath + "-wal"), prefsBefore);
}

TEST_F(StoreTroubleTest, PreferencesInTroubleAreToldApartFromDamage) {
  const std::string prefsPath = folder.File("preferences.sqlite");
  {
    // A PreferenceStore reads its file in the constructor, so State can be asked at once, and
    // merely building a second one after this block is the clean start that makes the backup.
    Engine::PreferenceStore first(prefsPath);
    first.SetString("KEY-unlocked", "VALUE-yes");
    ASSERT_TRUE(first.Save());
  }
  { Engine::PreferenceStore backedUp(prefsPath); }
  ASSERT_EQ(Engine::StoreBackups::List(prefsPath).size(), 1u);

  {
    sqlite3* other = nullptr;
    sqlite3_open(prefsPath.c_str(), &other);
    sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM prefs", nullptr,
                 nullptr, nullptr);
    Engine::PreferenceStore locked(prefsPath);
    EXPECT_EQ(locked.State(), StoreState::InUse);
    // The change is accepted in memory although the file could not be read, and Save must then
    // refuse it, so the value never reaches the locked file.
    locked.SetString("KEY-other", "VALUE-x");
    EXPECT_FALSE(locked.Save());
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  }
  // Offset 6 turns the 'y' of "yes" into '}'. The row stays well formed for SQLite, so a store
  // that trusted it would hand the game "VALUE-}es" instead of going to the backup.
  FlipBitIn(prefsPath, "VALUE-yes", 6);
  Engine::PreferenceStore restored(prefsPath);
  EXPECT_EQ(restored.State(), StoreState::Restored);
  EXPECT_EQ(restored.GetString("KEY-unlocked"), "VALUE-yes") << "the unlock the player earned is back";
  EXPECT_FALSE(restored.MovedAsidePath().empty());
}

}  // namespace
