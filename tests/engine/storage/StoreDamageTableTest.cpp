// Both stores, the save file and the preference store, against damaged files and troubled
// folders: for each case what the player gets (their things restored from the backup, kept as
// they are, or refused) and the one notice they see, and whether the support tool's check calls
// the files healthy as the game does. A store also folds its log into its file after each save,
// keeps changes waiting while another program holds the file during play, and clears the
// leftovers of backups cut short.
//
// The cases of permissions (a file that cannot be read, a folder that cannot be written) would
// mean nothing to root, who may read and write anything: they run in a child process that first
// drops to the user "nobody".
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/Sqlite.h"
#include "engine/storage/StoreBackups.h"
#include "engine/storage/StoreStatus.h"
#include "tests/engine/storage/StoreTestBase.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::SaveFile;
using Engine::SaveRecord;
using Engine::SaveValue;
using Engine::StoreKind;
using Engine::StoreNotices;
using Engine::StoreState;
using Testing::ReadBytes;
using Testing::TempFolder;
using Testing::WriteBytes;

constexpr int kSettings = 7;

// One of the two stores, seen the way the game and the player see it.
struct Store {
  const char* name;
  const char* file;
  const char* table;
  const char* noticePrefix;  // of its notices' localisation keys
  // Writes generation g of the player's work through the store, then closes it.
  std::function<void(const std::string& path, int g)> write;
  // Opens the store as a start of the game does: its state and what the player finds.
  std::function<std::pair<StoreState, std::string>(const std::string& path)> open;
  // Whether the support tool's check reads the store as healthy.
  std::function<bool(const std::string& path)> healthy;
};

// What the player finds: "work N" when every piece of generation N is there, "nothing" when the
// store reads as empty, and "mixed" when pieces of different generations (or only some) are.
std::string Work(const std::vector<int>& pieces) {
  if (pieces.empty()) return "nothing";
  for (int p : pieces)
    if (p != pieces.front()) return "mixed";
  return pieces.size() == kSettings ? "work " + std::to_string(pieces.front()) : "mixed";
}

const Store kSaveFile{"save file",
                      "SaveFile.sqlite",
                      "entries",
                      "Storage",
                      [](const std::string& path, int g) {
                        SaveFile f(path);
                        f.ReadFile();
                        f.Save("PlayerDictionary", SaveRecord{{"1700000000000", SaveValue("PlayerBase")}});
                        for (int i = 0; i < kSettings; ++i)
                          f.Save(
                              "object-" + std::to_string(i),
                              SaveRecord{{"spritePath", SaveValue("SaveSprite/Bonjour-" + std::to_string(i) + ".png")},
                                         {"generation", SaveValue(g)}});
                        f.WriteFile();
                      },
                      [](const std::string& path) {
                        SaveFile f(path);
                        f.ReadFile();
                        std::vector<int> pieces;
                        for (int i = 0; i < kSettings; ++i)
                          if (auto r = f.Load("object-" + std::to_string(i)))
                            pieces.push_back(r->Get<std::int32_t>("generation").value_or(-1));
                        return std::make_pair(f.State(), Work(pieces));
                      },
                      [](const std::string& path) { return SaveFile::Inspect(path).ok; }};

const Store kPreferences{"preference store",
                         "preferences.sqlite",
                         "prefs",
                         "Prefs",
                         [](const std::string& path, int g) {
                           Engine::PreferenceStore p(path);
                           for (int i = 0; i < kSettings; ++i)
                             p.SetString("KEY-setting-" + std::to_string(i), "VALUE-Bonjour-" + std::to_string(g));
                           p.Save();
                         },
                         [](const std::string& path) {
                           Engine::PreferenceStore p(path);
                           std::vector<int> pieces;
                           for (int i = 0; i < kSettings; ++i)
                             if (const std::string* v = p.Find("KEY-setting-" + std::to_string(i)))
                               pieces.push_back(std::stoi(v->substr(v->rfind('-') + 1)));
                           return std::make_pair(p.State(), Work(pieces));
                         },
                         [](const std::string& path) { return Engine::PreferenceStore::Inspect(path).ok; }};

sqlite3* OpenRaw(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  return db;
}

void FlipBit(const std::string& path, std::size_t at, unsigned char bit) {
  std::string bytes = ReadBytes(path);
  ASSERT_LT(at, bytes.size()) << path;
  bytes[at] = static_cast<char>(bytes[at] ^ bit);
  WriteBytes(path, bytes);
}

// Flips one bit in every copy of text in the file (old copies may linger in free space).
void FlipBitIn(const std::string& path, const std::string& text, std::size_t offset) {
  std::string bytes = ReadBytes(path);
  ASSERT_NE(bytes.find(text), std::string::npos) << text;
  for (auto at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1)) bytes[at + offset] ^= 0x04;
  WriteBytes(path, bytes);
}

// Runs what in a child process, as "nobody" when the caller is root, and returns what it
// printed (its result), or why it failed.
std::string AsNobody(const std::function<std::string()>& what) {
  int out[2];
  if (pipe(out) != 0) return "no pipe";
  const pid_t child = fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    close(out[0]);
    std::string result = "cannot drop to nobody";
    if (geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0)) result = what();
    [[maybe_unused]] const auto written = write(out[1], result.data(), result.size());
    _exit(0);
  }
  close(out[1]);
  std::string result;
  char buffer[512];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return result;
}

enum class Access { Normal, Unreadable, ReadOnlyFolder, Locked };

struct Case {
  const char* name;
  bool logOfAKill;  // generation 2 is committed in the log a kill left (else in the file)
  std::function<void(const std::string& path)> spoil;
  Access access;
  StoreState state;
  const char* notice;  // the notice's key after the store's prefix; "" for none
  const char* finds;   // what the player finds
  bool checkHealthy;   // what the tool's check says
};

const auto kNothing = [](const std::string&) {};

const Case kCases[] = {
    {"a flipped bit in a row", false, [](const std::string& p) { FlipBitIn(p, "Bonjour", 1); }, Access::Normal,
     StoreState::Restored, "RestoredTips", "work 1", false},
    {"the file cut in half", false, [](const std::string& p) { fs::resize_file(p, fs::file_size(p) / 2); },
     Access::Normal, StoreState::Restored, "RestoredTips", "work 1", false},
    {"a flipped bit in the header's write version", false, [](const std::string& p) { FlipBit(p, 18, 0x01); },
     Access::Normal, StoreState::Restored, "RestoredTips", "work 1", false},
    {"the file cut inside its header", false, [](const std::string& p) { fs::resize_file(p, 60); }, Access::Normal,
     StoreState::Restored, "RestoredTips", "work 1", false},
    {"a flipped bit in the header's page size", false, [](const std::string& p) { FlipBit(p, 16, 0x04); },
     Access::Normal, StoreState::Restored, "RestoredTips", "work 1", false},
    {"a flipped bit in a committed frame of the log", true,
     [](const std::string& p) { FlipBit(p + "-wal", 32 + 24 + 3000, 0x10); }, Access::Normal, StoreState::Restored,
     "RestoredTips", "work 1", false},
    {"a flipped bit in the log's header", true, [](const std::string& p) { FlipBit(p + "-wal", 13, 0x02); },
     Access::Normal, StoreState::Restored, "RestoredTips", "work 1", false},
    {"the log cut in half", true,
     [](const std::string& p) { fs::resize_file(p + "-wal", fs::file_size(p + "-wal") / 2); }, Access::Normal,
     StoreState::Restored, "RestoredTips", "work 1", false},
    {"the file emptied while its log holds changes", true, [](const std::string& p) { WriteBytes(p, ""); },
     Access::Normal, StoreState::Restored, "RestoredTips", "work 1", false},
    {"a sound log left by a kill", true, kNothing, Access::Normal, StoreState::Ready, "", "work 2", true},
    {"a flipped bit in the index beside a sound log", true, [](const std::string& p) { FlipBit(p + "-shm", 17, 0x01); },
     Access::Normal, StoreState::Ready, "", "work 2", true},
    {"a log whose last frame a kill left unfinished", true,
     [](const std::string& p) {
       const std::string wal = ReadBytes(p + "-wal");
       WriteBytes(p + "-wal", wal + wal.substr(32, 24 + 1000));
     },
     Access::Normal, StoreState::Ready, "", "work 2", true},
    {"locked by another program", false, kNothing, Access::Locked, StoreState::InUse, "InUseTips", "nothing", true},
    {"a file that cannot be read", false, kNothing, Access::Unreadable, StoreState::Unavailable, "UnavailableTips",
     "nothing", true},
    {"a read-only folder, the store closed cleanly", false, kNothing, Access::ReadOnlyFolder, StoreState::ReadOnly,
     "ReadOnlyTips", "work 2", true},
    {"a read-only folder with the log and index of a kill", true, kNothing, Access::ReadOnlyFolder,
     StoreState::ReadOnly, "ReadOnlyTips", "work 2", true},
    {"a read-only folder with a log but no index", true, [](const std::string& p) { fs::remove(p + "-shm"); },
     Access::ReadOnlyFolder, StoreState::ReadOnly, "ReadOnlyTips", "work 2", true},
};

class StoreDamageTableTest : public StorageTesting::StoreTestBase {
 protected:
  // Leaves in folder the store with the player's work of generation 1 backed up (a start read
  // it cleanly), and generation 2 in the file, or in the log as a kill after the commit leaves
  // it: a reader keeps the log from being folded in, and the files are copied as they are.
  static void MakeStore(const Store& store, const std::string& folder, bool logOfAKill) {
    TempFolder work;
    const std::string path = work.File(store.file);
    store.write(path, 1);
    store.open(path);  // a clean start: backs generation 1 up
    sqlite3* reader = nullptr;
    if (logOfAKill) {
      reader = OpenRaw(path);
      const std::string read = std::string("BEGIN; SELECT count(*) FROM ") + store.table;
      sqlite3_exec(reader, read.c_str(), nullptr, nullptr, nullptr);
    }
    store.write(path, 2);
    fs::copy(work.Path(), folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    if (reader) sqlite3_close(reader);
    StoreNotices::Reset();
  }

  // What a start finds: "state | notices | what the player finds".
  static std::string Start(const Store& store, const std::string& path) {
    const auto [state, finds] = store.open(path);
    std::string notices;
    for (const auto& n : StoreNotices::Take()) notices += (notices.empty() ? "" : ", ") + n.key;
    return std::string(Engine::StoreStateName(state)) + " | " + notices + " | " + finds;
  }
};

TEST_F(StoreDamageTableTest, EachStoreGetsTheTrueOutcomeAndOneNoticeNamingIt) {
  for (const Store* store : {&kSaveFile, &kPreferences}) {
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(store->name) + ": " + c.name);
      TempFolder folder;
      const std::string path = folder.File(store->file);
      MakeStore(*store, folder.Path(), c.logOfAKill);
      c.spoil(path);
      if (c.logOfAKill && !c.checkHealthy) {
        ASSERT_TRUE(fs::exists(path + "-wal"));
      }
      EXPECT_EQ(store->healthy(path), c.checkHealthy) << "the tool's check agrees with the game";
      const std::string walBefore = ReadBytes(path + "-wal");
      const std::string before = ReadBytes(path);
      const std::string notice = *c.notice ? std::string(store->noticePrefix) + c.notice : "";
      const std::string expected = std::string(Engine::StoreStateName(c.state)) + " | " + notice + " | " + c.finds;

      std::string seen;
      switch (c.access) {
        case Access::Normal:
          seen = Start(*store, path);
          break;
        case Access::Locked: {
          sqlite3* other = OpenRaw(path);
          const std::string lock =
              std::string("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM ") + store->table;
          ASSERT_EQ(sqlite3_exec(other, lock.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
          seen = Start(*store, path);
          sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
          sqlite3_close(other);
          break;
        }
        case Access::Unreadable:
          ASSERT_EQ(chmod(folder.Path().c_str(), 0755), 0);
          ASSERT_EQ(chmod(path.c_str(), 0), 0);
          seen = AsNobody([&] { return Start(*store, path); });
          break;
        case Access::ReadOnlyFolder:
          for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
            chmod(entry.path().c_str(), entry.is_directory() ? 0555 : 0444);
          ASSERT_EQ(chmod(folder.Path().c_str(), 0555), 0);
          seen = AsNobody([&] { return Start(*store, path); });
          break;
      }
      for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
        chmod(entry.path().c_str(), entry.is_directory() ? 0755 : 0644);
      chmod(folder.Path().c_str(), 0755);
      EXPECT_EQ(seen, expected);

      if (c.state == StoreState::Restored) {
        // The damaged file and its log are kept as they were, side by side.
        std::string aside;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
          if (entry.path().filename().string().find(".unreadable-") != std::string::npos &&
              !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm"))
            aside = entry.path().string();
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(ReadBytes(aside + "-wal"), walBefore) << "the log is set aside with it, as it was";
        EXPECT_TRUE(store->healthy(path)) << "the restored store is healthy";
      } else if (c.state != StoreState::Ready) {
        EXPECT_EQ(ReadBytes(path), before) << "trouble that is not damage changes no byte";
        for (const auto& entry : fs::directory_iterator(folder.Path()))
          EXPECT_EQ(entry.path().filename().string().find(".unreadable-"), std::string::npos) << "nothing set aside";
      }
    }
  }
}

// Another program holding a write transaction open while the player plays: the change waits,
// the player is told once, and it is written as soon as the lock goes.
TEST_F(StoreDamageTableTest, AChangeMadeWhileAnotherProgramHoldsTheFileIsWrittenWhenItLetsGo) {
  TempFolder folder;
  const std::string savePath = folder.File("SaveFile.sqlite");
  const std::string prefsPath = folder.File("preferences.sqlite");
  kSaveFile.write(savePath, 1);
  kPreferences.write(prefsPath, 1);
  StoreNotices::Reset();

  SaveFile save(savePath);
  ASSERT_TRUE(save.ReadFile());
  Engine::PreferenceStore prefs(prefsPath);
  ASSERT_EQ(prefs.State(), StoreState::Ready);
  sqlite3* holdSave = OpenRaw(savePath);
  sqlite3* holdPrefs = OpenRaw(prefsPath);
  ASSERT_EQ(sqlite3_exec(holdSave, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holdPrefs, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  Testing::LogCapture log;
  save.Save("sticker", SaveRecord{{"localPosition", SaveValue(std::int32_t{1})}});
  EXPECT_FALSE(save.WriteFile());
  prefs.SetString("KEY-unlocked", "VALUE-yes");
  EXPECT_FALSE(prefs.Save());
  EXPECT_EQ(save.State(), StoreState::Held);
  EXPECT_EQ(prefs.State(), StoreState::Held);
  save.Save("second sticker", SaveRecord{});
  EXPECT_FALSE(save.WriteFile()) << "still held: the changes keep waiting";
  std::vector<std::string> keys;
  for (const auto& n : StoreNotices::Take()) keys.push_back(n.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"StorageHeldTips", "PrefsHeldTips"})) << "each store told once";
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "is held by another program"));

  sqlite3_exec(holdSave, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_exec(holdPrefs, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holdSave);
  sqlite3_close(holdPrefs);
  EXPECT_TRUE(save.WriteFile());
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(save.State(), StoreState::Ready);
  EXPECT_EQ(prefs.State(), StoreState::Ready);
  EXPECT_TRUE(StoreNotices::Take().empty());

  const auto onDisk = SaveFile::Inspect(savePath);
  ASSERT_TRUE(onDisk.ok) << onDisk.error;
  std::vector<std::string> saved;
  for (const auto& [key, entry] : onDisk.entries) saved.push_back(key);
  EXPECT_EQ(saved.back(), "second sticker");
  EXPECT_EQ(saved[saved.size() - 2], "sticker");
  bool unlocked = false;
  for (const auto& [key, value] : Engine::PreferenceStore::Inspect(prefsPath).entries)
    unlocked = unlocked || (key == "KEY-unlocked" && value == "VALUE-yes");
  EXPECT_TRUE(unlocked);
}

// After every save the log is folded into the file, so the file alone holds everything at rest;
// closing leaves no log at all.
TEST_F(StoreDamageTableTest, AtRestTheFileAloneHoldsEverything) {
  for (const Store* store : {&kSaveFile, &kPreferences}) {
    SCOPED_TRACE(store->name);
    TempFolder folder;
    const std::string path = folder.File(store->file);
    {
      SaveFile save(folder.File("open.sqlite"));
      save.ReadFile();
      save.Save("k", SaveValue(1));
      ASSERT_TRUE(save.WriteFile());
      EXPECT_EQ(fs::file_size(folder.File("open.sqlite-wal")), 0u) << "emptied after the write, still open";
    }
    store->write(path, 3);
    EXPECT_FALSE(fs::exists(path + "-wal")) << "closing leaves no log";
    TempFolder alone;
    fs::copy_file(path, alone.File(store->file));
    EXPECT_EQ(store->open(alone.File(store->file)).second, "work 3");
  }
}

// Kills during the start-up backup leave ".part" files and their side files behind; they never
// count as backups and go at the next good backup.
TEST_F(StoreDamageTableTest, LeftoversOfBackupsCutShortGoAtTheNextGoodBackup) {
  for (const Store* store : {&kSaveFile, &kPreferences}) {
    SCOPED_TRACE(store->name);
    TempFolder folder;
    const std::string path = folder.File(store->file);
    store->write(path, 1);
    store->open(path);
    const std::string stem = fs::path(store->file).stem().string();
    const std::string part =
        Engine::StoreBackups::Folder(path) + "/" + stem + "-000002-20270101T000000Z-0badf00d.sqlite.part";
    std::vector<std::string> leftovers = {path + ".restoring", path + ".restoring.part-journal"};
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) leftovers.push_back(part + suffix);
    for (const auto& file : leftovers) WriteBytes(file, "cut short");
    EXPECT_EQ(Engine::StoreBackups::List(path).size(), 1u) << "leftovers are not backups";
    store->write(path, 2);
    store->open(path);  // a clean start with new content: the next good backup
    for (const auto& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_EQ(Engine::StoreBackups::List(path).size(), 2u);
  }
}

}  // namespace
