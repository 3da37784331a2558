#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "core/prefs/Prefs.h"
#include "engine/app/Application.h"
#include "engine/storage/Preferences.h"
#include "tests/core/crypto/TestIdentity.h"
#include "tests/support/DataFolder.h"
#include "tests/support/EngineFixture.h"

using Nimbra::Utils::Prefs;

namespace {

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Debug::SetConsoleEnabled(false);
    Testing::UseTestIdentity();
    data_.emplace("tinselle-prefs");
  }
  void TearDown() override {
    data_.reset();
    Engine::Debug::SetConsoleEnabled(true);
  }
  static const auto& Entries() { return Engine::Preferences::Store().Entries(); }

  std::optional<Testing::DataFolder> data_;
};

// ECB uses no initialization vector, so a name enciphers to the same text each time, and that lets
// a stored key be found again. Each of these short texts, the empty one included, is padded to one
// 16-byte block, which makes 24 Base64 characters after the prefix. An empty value is thus a real
// entry: Saved reads as "" and not as its fallback.
TEST_F(PrefsTest, StoredEntriesAreStandardAesEcbOfKeyAndValue) {
  // Expected texts: openssl enc -aes-128-ecb -K <MD5 of the identity> | base64 (TestIdentity.h).
  Prefs::SetBool("NewUser", false, true);
  Prefs::SetBool("Rated_1.0.0", true, true);
  Prefs::SetFloat("SortZ", -0.001f, true);
  Prefs::SetString("Saved", "", true);
  const std::map<std::string, std::string, std::less<>> expected{
      {"KEY-GsYGfiApxcYTYnP2KcJnnQ==", "VALUE-4PoM5BCWjks6n4XgQFHZRg=="},  // NewUser = False
      {"KEY-pP3pONYGkWeP07jtiEmNGg==", "VALUE-CVcHfZui7NWQE76lUj019A=="},  // Rated_1.0.0 = True
      {"KEY-C0kfWl0h5ehZEoZTW6CdsA==", "VALUE-v8zglKjKTZOX3Zv/ZYbKpA=="},  // SortZ = -0.001
      {"KEY-vF+7A4LO6xnpYbPOFj0yow==", "VALUE-JEiTTtnsTVAMQTFkUvQIeA=="},  // Saved = ""
  };
  EXPECT_EQ(Entries(), expected);
  EXPECT_EQ(Prefs::GetValue("Saved", "fallback", true), "");
  EXPECT_TRUE(Prefs::GetBool("Saved", true, true));  // empty text converts to nothing: default
}

// The first read finds no entry and returns its default. Two writes then share one entry, because
// the enciphered key is the same both times.
TEST_F(PrefsTest, WritingAKeyAgainReplacesItsSingleEntryAndSurvivesReopening) {
  EXPECT_TRUE(Prefs::GetBool("NewUser", true, true));
  Prefs::SetBool("NewUser", true, true);
  Prefs::SetBool("NewUser", false, true);
  EXPECT_EQ(Entries().size(), 1u);
  EXPECT_FALSE(Prefs::GetBool("NewUser", true, true));
  Engine::Preferences::Close();  // saves; the next use reads the file back
  EXPECT_FALSE(Prefs::GetBool("NewUser", true, true));
}

// -1 and -1.0f are the defaults passed in, so in the table they mark a failed conversion. An
// integer read does not truncate: "12.5" converts to a float but gives -1 as an int, and "1e3" is
// 1000 as a float and again -1 as an int.
TEST_F(PrefsTest, TypedReadsFallBackToTheirDefaultWhenTheTextDoesNotConvert) {
  const struct {
    const char* stored;
    bool asBool;
    int asInt;
    float asFloat;
  } cases[] = {
      {" TRUE ", true, -1, -1.0f},   {"false", false, -1, -1.0f}, {"yes", true, -1, -1.0f},
      {"abc", true, -1, -1.0f},      {"12.5", true, -1, 12.5f},   {"42", true, 42, 42.0f},
      {"-0.001", true, -1, -0.001f}, {"1e3", true, -1, 1000.0f},
  };
  for (const auto& c : cases) {
    Prefs::SetValue("k", c.stored, true);
    EXPECT_EQ(Prefs::GetBool("k", true, true), c.asBool) << c.stored;
    EXPECT_EQ(Prefs::GetInt("k", -1, true), c.asInt) << c.stored;
    EXPECT_FLOAT_EQ(Prefs::GetFloat("k", -1.0f, true), c.asFloat) << c.stored;
  }
  Prefs::SetInt("ClothCount", -7, true);
  EXPECT_EQ(Prefs::GetValue("ClothCount", "", true), "-7");
  EXPECT_EQ(Prefs::GetInt("missing", 5, true), 5);
}

// The bad text is put straight into the store under the enciphered key, bypassing EncryptValue.
// The second sample has 20 Base64 characters, which decode to 15 bytes, one short of an AES block.
// The warning names the plain key, and the entry stays untouched, so reading destroys nothing.
TEST_F(PrefsTest, ADamagedValueReadsAsTheDefaultWithOneWarningAndIsKept) {
  const std::string damaged[] = {
      "VALUE-not base64!",               // not Base64
      "VALUE-GsYGfiApxcYTYnP2KcJn",      // not a whole block
      "VALUE-AAAAAAAAAAAAAAAAAAAAAA==",  // padding does not check out
      "VAL",                             // shorter than the prefix
  };
  for (const auto& text : damaged) {
    Engine::Preferences::SetString(Prefs::EncryptKey("RandClothCount"), text);
    Testing::LogCapture log;
    EXPECT_EQ(Prefs::GetInt("RandClothCount", 3, true), 3) << text;
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1) << text;
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "\"RandClothCount\"")) << text;
    EXPECT_EQ(Engine::Preferences::GetString(Prefs::EncryptKey("RandClothCount")), text);
  }
}

// An empty key makes writes do nothing and reads return the default, without a log entry in either
// form.
TEST_F(PrefsTest, EmptyKeysAreIgnoredAndThePlainFormStoresAsIs) {
  Testing::LogCapture log;
  Prefs::SetBool("", true, true);
  Prefs::SetValue("", "x", false);
  EXPECT_TRUE(Entries().empty());
  EXPECT_EQ(Prefs::GetValue("", "d", true), "d");
  EXPECT_TRUE(log.Entries().empty());

  Prefs::SetInt("plain", 9, false);
  EXPECT_EQ(Engine::Preferences::GetString("plain"), "9");
  EXPECT_EQ(Prefs::GetInt("plain", 0, false), 9);
  EXPECT_EQ(Prefs::GetInt("plain", 0, true), 0);  // the enciphered form is another entry
}

TEST_F(PrefsTest, EncipheredFormRoundTripsThroughItsThreeTransformations) {
  const std::string key = Prefs::EncryptKey("fristLocalNewGame");
  const std::string value = Prefs::EncryptValue("True");
  EXPECT_EQ(key.rfind("KEY-", 0), 0u);
  EXPECT_EQ(value, "VALUE-CVcHfZui7NWQE76lUj019A==");
  EXPECT_EQ(Prefs::DecryptValue(value), "True");
  // Six arbitrary characters replace "VALUE-", which is also six long: the prefix is cut off by
  // length, so changing its length would break the reading of existing entries.
  EXPECT_EQ(Prefs::DecryptValue("XXXXXXCVcHfZui7NWQE76lUj019A=="), "True");  // the prefix is not compared
}

}  // namespace

namespace {

enum class Mood { Calm, Bright };
// The unnamed parameter carries no value; it lets a template in another namespace find this member
// table by argument-dependent lookup on Mood.
constexpr std::array<std::pair<Mood, std::string_view>, 2> EnumMembers(Mood) {
  return {{{Mood::Calm, "Calm"}, {Mood::Bright, "Bright"}}};
}

// A stored name matches in any case and a number is accepted too, so "1" reads as Bright. An
// unknown name gives the default and logs an error, whereas a key that was never written gives the
// default silently.
TEST_F(PrefsTest, EnumerationsTravelByMemberNameAndOtherTypesByTheirConverter) {
  Prefs::SetEnum("Mood", Mood::Bright, true);
  EXPECT_EQ(Prefs::GetValue("Mood", "", true), "Bright");
  EXPECT_EQ(Prefs::GetEnum("Mood", Mood::Calm, true), Mood::Bright);
  const struct {
    const char* stored;
    Mood expected;
    bool logsError;
  } cases[] = {{"bright", Mood::Bright, false}, {"1", Mood::Bright, false}, {"Sunny", Mood::Calm, true}};
  for (const auto& c : cases) {
    Prefs::SetValue("Mood", c.stored, true);
    Testing::LogCapture log;
    EXPECT_EQ(Prefs::GetEnum("Mood", Mood::Calm, true), c.expected) << c.stored;
    EXPECT_EQ(log.Count(Engine::LogType::Error), c.logsError ? 1 : 0) << c.stored;
  }
  Testing::LogCapture log;
  EXPECT_EQ(Prefs::GetEnum("never written", Mood::Bright, true), Mood::Bright);
  EXPECT_TRUE(log.Entries().empty());

  Prefs::Set("NewGamePanelVersion", 2.5f, true);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("NewGamePanelVersion", 0, true), 2.5f);
  Prefs::Set("Position", Engine::Vector2(1.5f, -2), true);
  EXPECT_EQ(Prefs::GetValue("Position", "", true), "1.5,-2");
}

}  // namespace

namespace {

// A cached value must not outlive a change to its stored entry. The defaults passed to the reads
// differ from the expected values, so a read that merely fell back could not pass; the deleted
// entry is the exception, where the default -1 is the expected answer.
TEST_F(PrefsTest, ValuesWrittenByAnotherWriterOfTheStoreAreReadBackThroughTheCaches) {
  Prefs::SetBool("NewUser", false, true);
  Prefs::SetInt("RandClothCount", 3, true);
  ASSERT_FALSE(Prefs::GetBool("NewUser", true, true));  // now cached

  // Another writer in this run changes the entry, then deletes the other one.
  Engine::Preferences::SetString(Prefs::EncryptKey("NewUser"), Prefs::EncryptValue("True"));
  EXPECT_TRUE(Prefs::GetBool("NewUser", false, true));
  EXPECT_EQ(Prefs::GetInt("RandClothCount", 0, true), 3);
  Engine::Preferences::DeleteKey(Prefs::EncryptKey("RandClothCount"));
  EXPECT_EQ(Prefs::GetInt("RandClothCount", -1, true), -1);

  // A restart: the file is changed by another process while the game is away, then reopened.
  const std::string path = Engine::Preferences::Store().Path();
  // The path is fetched first because asking for the store after closing would open it again. Our
  // store has to be closed while the other one changes the file, or it would keep entries from
  // before the change.
  Engine::Preferences::Close();
  {
    Engine::PreferenceStore other(path);
    other.SetString(Prefs::EncryptKey("NewUser"), Prefs::EncryptValue("False"));
    other.SetString(Prefs::EncryptKey("RandClothCount"), Prefs::EncryptValue("9"));
  }  // saved on close
  EXPECT_FALSE(Prefs::GetBool("NewUser", true, true));
  EXPECT_EQ(Prefs::GetInt("RandClothCount", 0, true), 9);

  // Our own writes go through to the store and to the next read alike.
  Prefs::SetInt("RandClothCount", 10, true);
  EXPECT_EQ(Prefs::GetInt("RandClothCount", 0, true), 10);
  // Compares the raw entry too, since the read above could be satisfied by a cache alone.
  EXPECT_EQ(Entries().at(Prefs::EncryptKey("RandClothCount")), Prefs::EncryptValue("10"));
}

}  // namespace

namespace {

// What the player earned or what orders their work is on disk the moment it is set: a game
// killed (kill -9, no clean-up of any kind) right after it keeps it at the next start.
TEST_F(PrefsTest, AnUnlockOrAnOrderSetJustBeforeTheGameIsKilledIsThereAtTheNextStart) {
  Prefs::SetBool("fristLocalNewGame", true, true);  // the store exists before the run is killed
  Engine::Preferences::Close();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Prefs::SetBool("clothes3EyeItemsIsLockAds", false, true);  // a rewarded unlock
    Prefs::SetInt("RandClothCount", 2, true);
    Prefs::SetFloat("SortZ", -0.007f, true);
    Prefs::SetString("LastScene", "Main", true);  // harmless to lose: it may wait
    raise(SIGKILL);
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_FALSE(Prefs::GetBool("clothes3EyeItemsIsLockAds", true, true));
  EXPECT_EQ(Prefs::GetInt("RandClothCount", 0, true), 2);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("SortZ", -0.001f, true), -0.007f);
  EXPECT_TRUE(Prefs::GetBool("fristLocalNewGame", false, true));
}

}  // namespace
