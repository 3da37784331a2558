// The save file: values keep their kind, records and top-level keys keep their order, writes
// are incremental and atomic, and an unreadable file is moved aside instead of overwritten.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/storage/SaveCodec.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/StoreBackups.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::Color;
using Engine::Quaternion;
using Engine::SaveFile;
using Engine::SaveKind;
using Engine::SaveRecord;
using Engine::SaveValue;
using Engine::Vector2;
using Engine::Vector3;
using Testing::TempFolder;

// One value of every kind, with the awkward ones: empty and non-ASCII text, integer limits,
// negative zero, a denormal and an infinity.
SaveRecord EveryKind() {
  return SaveRecord{
      {"Text", SaveValue("Bonjour \xE4\xBD\xA0\xE5\xA5\xBD | \"quoted\"")},
      {"empty", SaveValue("")},
      {"Index", SaveValue(std::numeric_limits<std::int32_t>::min())},
      {"max", SaveValue(std::numeric_limits<std::int32_t>::max())},
      {"childFlipx", SaveValue(true)},
      {"off", SaveValue(false)},
      {"boxSize", SaveValue(Vector2{-0.0f, std::numeric_limits<float>::denorm_min()})},
      {"localPosition", SaveValue(Vector3{1.5f, -2.25f, std::numeric_limits<float>::infinity()})},
      {"localRotation", SaveValue(Quaternion{0.0f, 0.0f, 0.7071068f, 0.7071068f})},
      {"Color", SaveValue(Color{0.1f, 0.2f, 0.3f, 0.4f})},
  };
}

std::vector<std::string> KeysOf(const SaveRecord& r) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : r) keys.push_back(k);
  return keys;
}

// A long list in a scrambled order (a large record uses an index for lookups).
std::vector<std::string> ListOrder() {
  std::vector<std::string> ids;
  for (int i = 999; i >= 0; --i) ids.push_back("id-" + std::to_string(i * 7919 % 1000));
  return ids;
}

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Debug::SetConsoleEnabled(false); }
  void TearDown() override { Engine::Debug::SetConsoleEnabled(true); }
  TempFolder folder;
  std::string path = folder.File("save.sqlite");
};

TEST_F(SaveFileTest, KindsAndOrderSurviveAWriteAndARead) {
  {
    SaveFile file(path);
    ASSERT_TRUE(file.ReadFile());
    // Keys written in an order that is neither sorted nor reverse-sorted.
    file.Save("zeta", EveryKind());
    file.Save("_GLOBAL_DATA_", SaveRecord{{"Main", SaveValue("a|b")}});
    file.Save("alpha", SaveValue(Vector2{3, 4}));
    SaveRecord list;
    for (const auto& id : ListOrder()) list.Set(id, SaveValue("PlayerBase"));
    file.Save("objectDictionary", list);
    ASSERT_TRUE(file.WriteFile());
  }
  SaveFile again(path);
  ASSERT_TRUE(again.ReadFile());
  EXPECT_EQ(again.Keys(), (std::vector<std::string>{"zeta", "_GLOBAL_DATA_", "alpha", "objectDictionary"}));
  const SaveRecord expected = EveryKind();
  const auto loaded = again.Load("zeta");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(KeysOf(*loaded), KeysOf(expected));
  for (const auto& [key, value] : expected) {
    const SaveValue* got = loaded->Find(key);
    ASSERT_NE(got, nullptr) << key;
    EXPECT_EQ(got->Kind(), value.Kind()) << key;
    EXPECT_TRUE(*got == value) << key;
  }
  EXPECT_TRUE(std::signbit(loaded->Get<Vector2>("boxSize")->x));
  EXPECT_EQ(loaded->Get<std::int32_t>("Text"), std::nullopt);  // text never reads as a number
  EXPECT_EQ(again.LoadValue("alpha")->Kind(), SaveKind::Vector2);
  EXPECT_FALSE(again.Load("alpha"));  // a single value is not a record
  const auto list = again.Load("objectDictionary");
  ASSERT_TRUE(list);
  EXPECT_EQ(KeysOf(*list), ListOrder());
}

TEST_F(SaveFileTest, RewritingAKeyKeepsItsPlaceAndDeletingFreesIt) {
  SaveRecord r{{"a", SaveValue(1)}, {"b", SaveValue(2)}, {"c", SaveValue(3)}};
  r.Set("a", SaveValue("now text"));
  r.Remove("b");
  r.Set("b", SaveValue(true));
  EXPECT_EQ(KeysOf(r), (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(r.Find("a")->Kind(), SaveKind::Text);

  SaveFile file(path);
  file.ReadFile();
  file.Save("one", r);
  file.Save("two", r);
  file.Save("three", r);
  file.WriteFile();
  file.Save("one", SaveRecord{});  // rewritten: stays first
  file.DeleteKey("two");           // deleted, then written again: goes last
  file.Save("two", r);
  ASSERT_TRUE(file.WriteFile());
  SaveFile again(path);
  again.ReadFile();
  EXPECT_EQ(again.Keys(), (std::vector<std::string>{"one", "three", "two"}));
  EXPECT_TRUE(again.Load("one")->Empty());
}

TEST_F(SaveFileTest, OnlyChangesReachTheDeviceAndOnlyAtWriteFile) {
  SaveFile file(path);
  EXPECT_FALSE(file.WriteFile()) << "nothing to write before the file was read";
  ASSERT_TRUE(file.ReadFile());
  EXPECT_FALSE(file.FileExists());
  ASSERT_TRUE(file.WriteFile());  // an empty store still makes the file
  EXPECT_TRUE(file.FileExists());

  file.Save("kept", EveryKind());
  file.Save("gone", EveryKind());
  EXPECT_TRUE(SaveFile::Inspect(path).entries.empty()) << "saving touches only memory";
  ASSERT_TRUE(file.WriteFile());
  EXPECT_FALSE(file.HasUnwrittenChanges());

  file.Save("kept", EveryKind());  // same content: nothing to write
  EXPECT_FALSE(file.HasUnwrittenChanges());
  EXPECT_TRUE(file.DeleteKey("gone"));
  EXPECT_FALSE(file.DeleteKey("never"));
  EXPECT_FALSE(file.KeyExists("gone"));
  ASSERT_TRUE(file.WriteFile());
  const auto contents = SaveFile::Inspect(path);
  ASSERT_TRUE(contents.ok) << contents.error;
  ASSERT_EQ(contents.entries.size(), 1u);
  EXPECT_EQ(contents.entries[0].first, "kept");

  // A file deleted behind the game's back comes back whole at the next write.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  file.Save("new", SaveValue(1));
  ASSERT_TRUE(file.WriteFile());
  EXPECT_EQ(SaveFile::Inspect(path).entries.size(), 2u);
}

// Ways a file on the device can be unreadable; each must be moved aside byte for byte.
TEST_F(SaveFileTest, UnreadableFilesWithoutABackupAreMovedAsideAndTheGameStartsEmpty) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> damage;
  };
  auto sql = [](const std::string& p, const char* statements) {
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    sqlite3_exec(db, statements, nullptr, nullptr, nullptr);
    sqlite3_close(db);
  };
  const Case cases[] = {
      {"garbage", [](const std::string& p) { Testing::WriteBytes(p, std::string(5000, '\x5a')); }},
      {"truncated",
       [&](const std::string& p) {
         SaveFile f(p);
         f.ReadFile();
         for (int i = 0; i < 200; ++i) f.Save("k" + std::to_string(i), EveryKind());
         f.WriteFile();
         f.ReadFile();  // closes the connection, folding the log into the file
         std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2);
       }},
      {"another program's database", [&](const std::string& p) { sql(p, "CREATE TABLE notes (t TEXT)"); }},
      {"damaged record",
       [&](const std::string& p) {
         SaveFile f(p);
         f.ReadFile();
         f.Save("k", EveryKind());
         f.WriteFile();
         f.ReadFile();
         sql(p, "UPDATE entries SET data = x'05000000'");
       }},
      {"newer format",
       [&](const std::string& p) {
         SaveFile f(p);
         f.ReadFile();
         f.WriteFile();
         f.ReadFile();
         sql(p, "PRAGMA user_version = 99");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path);
    c.damage(path);
    std::filesystem::remove_all(Engine::StoreBackups::Folder(path));  // nothing to restore
    const std::string before = Testing::ReadBytes(path);
    Testing::LogCapture log;
    SaveFile file(path);
    EXPECT_FALSE(file.ReadFile());
    EXPECT_EQ(file.State(), Engine::StoreState::StartedEmpty);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "moved it aside"));
    EXPECT_TRUE(file.Keys().empty());
    ASSERT_FALSE(file.MovedAsidePath().empty());
    EXPECT_NE(file.MovedAsidePath().find(".unreadable-"), std::string::npos);
    EXPECT_EQ(Testing::ReadBytes(file.MovedAsidePath()), before);

    // The game goes on with a fresh file; the moved one stays as it was.
    file.Save("fresh", SaveRecord{{"x", SaveValue(1)}});
    ASSERT_TRUE(file.WriteFile());
    EXPECT_TRUE(SaveFile::Inspect(path).ok);
    EXPECT_EQ(Testing::ReadBytes(file.MovedAsidePath()), before);
    std::filesystem::remove(file.MovedAsidePath());
  }
}

TEST_F(SaveFileTest, AnEmptyFileIsAnEmptyStoreNotAnUnreadableOne) {
  Testing::WriteBytes(path, "");
  SaveFile file(path);
  EXPECT_TRUE(file.ReadFile());
  EXPECT_TRUE(file.MovedAsidePath().empty());
  file.Save("k", SaveValue(7));
  EXPECT_TRUE(file.WriteFile());
}

// A child process writes generation after generation of many records, each generation in one
// WriteFile, and is killed at some moment of its work. The file it leaves must read as exactly
// one whole generation.
TEST_F(SaveFileTest, AKillDuringAWriteLeavesAWholeCopy) {
  constexpr int kRecords = 40;
  const int delaysMicros[] = {0, 300, 2000, 7000, 15000};
  for (int delay : delaysMicros) {
    SCOPED_TRACE(delay);
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      SaveFile file(path);
      file.ReadFile();
      for (std::int32_t gen = 1;; ++gen) {
        for (int i = 0; i < kRecords; ++i) {
          SaveRecord r = EveryKind();
          r.Set("gen", SaveValue(gen));
          r.Set("padding", SaveValue(std::string(static_cast<std::size_t>(200 + gen % 50), 'p')));
          file.Save("object-" + std::to_string(i), r);
        }
        file.WriteFile();
        if (gen == 1 && delay > 0) {
          const char b = 1;
          (void)!write(ready[1], &b, 1);
        }
      }
    }
    close(ready[1]);
    char b;
    if (delay > 0) {
      ASSERT_EQ(read(ready[0], &b, 1), 1);
    }
    close(ready[0]);
    usleep(static_cast<useconds_t>(delay));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    SaveFile file(path);
    ASSERT_TRUE(file.ReadFile()) << "the killed writer left an unreadable file";
    const auto keys = file.Keys();
    if (keys.empty()) continue;  // killed before the first write finished
    ASSERT_EQ(keys.size(), static_cast<std::size_t>(kRecords));
    const std::int32_t gen = *file.Load("object-0")->Get<std::int32_t>("gen");
    for (const auto& key : keys) {
      const auto r = file.Load(key);
      ASSERT_TRUE(r);
      EXPECT_EQ(r->Get<std::int32_t>("gen"), gen) << key;
      EXPECT_EQ(r->Get<std::string>("padding")->size(), static_cast<std::size_t>(200 + gen % 50));
    }
  }
}

TEST(SaveCodecTest, DamagedBytesNeverDecode) {
  const std::string good = Engine::SaveCodec::EncodeRecord(EveryKind());
  ASSERT_TRUE(Engine::SaveCodec::DecodeRecord(good));
  // Every shorter prefix and one byte too many are damage, never a crash or a partial record.
  for (std::size_t n = 0; n < good.size(); ++n)
    EXPECT_FALSE(Engine::SaveCodec::DecodeRecord(std::string_view(good).substr(0, n))) << n;
  EXPECT_FALSE(Engine::SaveCodec::DecodeRecord(good + '\0'));

  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::string keyA = std::string("\1\0\0\0", 4) + "a";
  const Case cases[] = {
      {"huge count", std::string("\xff\xff\xff\x7f", 4)},
      {"unknown kind", std::string("\1\0\0\0", 4) + keyA + '\x09' + '\0'},
      {"bool that is not 0 or 1", std::string("\1\0\0\0", 4) + keyA + '\x03' + '\x02'},
      {"repeated key", std::string("\2\0\0\0", 4) + keyA + '\x03' + '\1' + keyA + '\x03' + '\0'},
      {"text longer than the bytes", std::string("\1\0\0\0", 4) + keyA + '\x01' + std::string("\xff\0\0\0", 4) + "x"},
  };
  for (const Case& c : cases) EXPECT_FALSE(Engine::SaveCodec::DecodeRecord(c.bytes)) << c.name;
  EXPECT_FALSE(Engine::SaveCodec::DecodeValue(SaveKind::Int, "abc"));
  EXPECT_EQ(*Engine::SaveCodec::DecodeValue(SaveKind::Int, std::string("\xfe\xff\xff\xff", 4))->TryGet<std::int32_t>(),
            -2);
}

}  // namespace
