/*
 * Exercises a translation table from CSV import to what the player sees: language choice, bound
 * text, fonts, JSON output and a language dropdown. The fixture imports one small table into a
 * shared Localization while the device language is set to French, and tests either use that table
 * or build their own. Text is reached through LocalizationEvent, which looks up its key in the
 * table it is bound to and is refreshed when the language changes. The chosen language goes
 * through Prefs, so the fixture sets up a test identity and a data folder before a table is made.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/localization/LanguageDropdown.h"
#include "core/localization/LocalizationEvent.h"
#include "core/prefs/Prefs.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "tests/core/crypto/TestIdentity.h"
#include "tests/support/DataFolder.h"
#include "tests/support/EngineFixture.h"

using Corvane::Localization;
using Corvane::LocalizationEvent;
using Engine::SystemLanguage;

namespace {

// Each row serves a particular check: escaped characters, a repeated key, a record with too few
// fields and a blank line. In the header, "NotALanguage" must be dropped, while 14 is read as the
// number of a language.
constexpr const char* kTable =
    "key,English,German,NotALanguage,14\n"
    "# comment lines are skipped, even here\n"
    "hello,Hello,Hallo,x,Bonjour\n"
    "lines,one\\ntwo\\tend,eins,x,un\n"
    "hello,Again,Nochmal,x,Encore\n"
    "short,Only English\n"
    "\n";

// Gives each test a fresh table, data folder and French device language, so a language stored by
// one test does not reach the next.
class LocalizationTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    Testing::EngineFixture::SetUp();
    Testing::UseTestIdentity();
    // emplace returns the new folder, so its path is taken in the same statement; dir_ is a plain
    // copy of the path and does not keep the folder alive.
    dir_ = data_.emplace("tinselle-localization").Path();
    // The environment belongs to the whole process, so TearDown must unset this again. The column
    // headed 14 does supply French texts, which is why bound text starts as "Bonjour".
    setenv("LANGUAGE", "fr_FR", 1);  // a device language the table has no column for
    table_ = std::make_shared<Localization>();
    table_->ImportCSVText(kTable);
  }
  void TearDown() override {
    unsetenv("LANGUAGE");
    data_.reset();
    Testing::EngineFixture::TearDown();
  }

  // Builds a label whose Text and LocalizationEvent share one object, and binds it to whatever
  // table_ holds at that moment. The scene object owns both components, so callers end the binding
  // by destroying that object. The text "as built" shows whether a lookup replaced anything.
  LocalizationEvent* Bind(const std::string& key, Engine::Text** text = nullptr) {
    auto* object = Engine::SceneObject::CreateRect("Label");
    auto* t = object->AddComponent<Engine::Text>();
    t->SetText("as built");
    if (text) *text = t;
    auto* evt = object->AddComponent<LocalizationEvent>();
    evt->SetKey(key);
    evt->SetLocalization(table_);
    return evt;
  }

  std::filesystem::path dir_;
  std::optional<Testing::DataFolder> data_;
  std::shared_ptr<Localization> table_;
};

TEST_F(LocalizationTest, ImportReadsLanguageColumnsByNameOrNumber) {
  // French (14) comes from its number; the column that is not a language is skipped.
  EXPECT_TRUE(table_->dictionary.ContainsKey(SystemLanguage::English));
  EXPECT_TRUE(table_->dictionary.ContainsKey(SystemLanguage::German));
  EXPECT_TRUE(table_->dictionary.ContainsKey(SystemLanguage::French));
  // Four columns follow the key, but one heading names no language, which leaves three tables.
  EXPECT_EQ(table_->dictionary.Count(), 3);
  const auto& english = *table_->dictionary.Find(SystemLanguage::English);
  // The table holds a backslash followed by a letter here, not real control characters; the import
  // turns "\n" and "\t" into a line break and a tab.
  EXPECT_EQ(*english.Find("lines"), "one\ntwo\tend");
  EXPECT_EQ(*english.Find("hello"), "Hello");  // the duplicate keeps the first text
  EXPECT_EQ(*english.Find("short"), "Only English");
  // A record that stops early still gets an entry in the remaining languages, so Find returns a
  // pointer to empty text and not null.
  EXPECT_EQ(*table_->dictionary.Find(SystemLanguage::German)->Find("short"), "");  // missing: empty
  EXPECT_FALSE(english.ContainsKey(""));                                           // the blank line has no key
}

TEST_F(LocalizationTest, ImportWarnsAboutDuplicatesAndShortRecordsWithTheirLineNumbers) {
  Testing::LogCapture log;
  // The fixture imported its table before the capture began, so a second import is needed for the
  // warnings to be recorded.
  Localization fresh;
  fresh.ImportCSVText(kTable);
  // The repeated "hello" is the fifth physical line of kTable and "short" the sixth, yet the
  // messages say 4 and 5. Adding a row above them shifts both numbers.
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Duplicate key: hello at line #4"));
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "fewer fields than the header: short at line #5"));
}

TEST_F(LocalizationTest, ImportKeepsLanguagesTheFileLacksAndIgnoresOneColumnFiles) {
  Localization asset;
  // Japanese has no column in the CSV below and must survive; English has one, so its old entries
  // must go.
  asset.dictionary[SystemLanguage::Japanese]["hello"] = "konnichiwa";
  asset.dictionary[SystemLanguage::English]["old"] = "gone";
  asset.ImportCSVText("key,English\nhello,Hello\n");
  EXPECT_EQ(*asset.dictionary.Find(SystemLanguage::Japanese)->Find("hello"), "konnichiwa");
  EXPECT_FALSE(asset.dictionary.Find(SystemLanguage::English)->ContainsKey("old"));  // replaced
  // With a key column alone there is no language to import, so the Japanese and English tables
  // from before remain and the count stays at 2.
  asset.ImportCSVText("key\nhello\n");
  EXPECT_EQ(asset.dictionary.Count(), 2);
}

TEST_F(LocalizationTest, CurrentLanguageFallsBackAndOnlyRealChangesNotify) {
  Localization asset;
  asset.ImportCSVText("key,English,German\nhello,Hello,Hallo\n");
  // The stored language is reported even when the table lacks it, whereas currentLanguage returns
  // a language that has a table. Here that gives French for the first and English for the second.
  EXPECT_EQ(asset.StoredLanguage(), SystemLanguage::French);
  EXPECT_EQ(asset.currentLanguage(), SystemLanguage::English);  // no French table

  Engine::Text* text = nullptr;
  // The asset lives on the stack, so the shared pointer gets a deleter that does nothing. It must
  // replace table_ before Bind runs, because Bind hands table_ to the event.
  table_ = std::shared_ptr<Localization>(&asset, [](Localization*) {});
  LocalizationEvent* evt = Bind("hello", &text);
  int notified = 0;
  // Added after Bind, so an update made while binding is not counted.
  evt->onUpdateString.AddListener([&](const std::string&) { ++notified; });

  asset.SetCurrentLanguage(SystemLanguage::French);  // no table: ignored
  EXPECT_EQ(notified, 0);
  // The visible language was already English, but the comparison is with the stored one, which was
  // still French from the device. That is why this call notifies.
  asset.SetCurrentLanguage(SystemLanguage::English);  // stored was French: stores and notifies
  EXPECT_EQ(Nimbra::Utils::Prefs::GetString(Localization::kLanguagePrefKey, ""), "English");
  EXPECT_EQ(notified, 1);
  asset.SetCurrentLanguage(SystemLanguage::English);  // already stored
  EXPECT_EQ(notified, 1);
  asset.SetCurrentLanguage(SystemLanguage::German);
  EXPECT_EQ(notified, 2);
  EXPECT_EQ(text->GetText(), "Hallo");
  EXPECT_EQ(evt->previewString, "Hallo");
  // The event still refers to the asset on the stack, so it has to go before the asset does at the
  // end of the test.
  Engine::DestroyImmediate(evt->GetSceneObject());
}

TEST_F(LocalizationTest, TheStoredLanguageIsReadInAnyCaseAndFallsBackToTheDevice) {
  Localization asset;
  asset.ImportCSVText("key,English,German,French\nhello,Hello,Hallo,Bonjour\n");
  // Pairs a stored text with the language it must be read as. Names match without regard to case
  // or surrounding spaces, and "15" is accepted as the number of German.
  struct Case {
    const char* stored;
    SystemLanguage read;
  };
  // The device says French (set up above); the table's default language is English.
  const Case cases[] = {{"German", SystemLanguage::German},
                        {"german", SystemLanguage::German},
                        {" GERMAN ", SystemLanguage::German},
                        {"15", SystemLanguage::German},
                        {"Klingon", SystemLanguage::French}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // A new capture for each pass keeps an error from one stored text out of the count for the
    // next.
    Testing::LogCapture log;
    Nimbra::Utils::Prefs::SetString(Localization::kLanguagePrefKey, c.stored);
    EXPECT_EQ(asset.StoredLanguage(), c.read);
    EXPECT_EQ(asset.currentLanguage(), c.read);
    // French doubles as the mark of the unreadable case, because "Klingon" is the single row that
    // expects it. A readable row expecting French would break this check.
    EXPECT_EQ(log.Count(Engine::LogType::Error) > 0, c.read == SystemLanguage::French) << "unreadable is logged";
  }
}

TEST_F(LocalizationTest, BoundTextKeepsItsTextForAMissingKeyAndSwitchesWithTheKey) {
  Engine::Text* text = nullptr;
  LocalizationEvent* evt = Bind("no such key", &text);
  EXPECT_EQ(text->GetText(), "as built");
  // Starts with other text to show that a failed lookup clears the output and does not leave the
  // old value in it.
  std::string value = "stale";
  EXPECT_FALSE(table_->GetLocalizedString("no such key", value));
  EXPECT_EQ(value, "");
  evt->SetKey("hello");
  EXPECT_EQ(text->GetText(), "Bonjour");  // the device language has a column here
  // An enabled event is registered with its table, which is how a language change reaches it;
  // disabling it takes it off the list.
  ASSERT_EQ(table_->events.size(), 1u);
  evt->SetEnabled(false);
  EXPECT_TRUE(table_->events.empty());
  Engine::DestroyImmediate(evt->GetSceneObject());
}

TEST_F(LocalizationTest, FontsFallBackFromKeyToLanguageToDefault) {
  table_->languageFonts[SystemLanguage::English] = "english.ttf";
  // Japanese has no font of its own, so the answer is the font of the default language, English,
  // and not one for the current language, French.
  EXPECT_EQ(table_->GetLanguageFont(SystemLanguage::Japanese), "english.ttf");
  table_->fonts["title"][SystemLanguage::German] = "title-de.ttf";
  // The key has fonts, but none for French, and French has no language font either, so the search
  // ends at the default language. The German entry is not borrowed.
  EXPECT_EQ(table_->GetLocalizedFont("title"), "english.ttf");  // current language is French
  table_->fonts["title"][SystemLanguage::French] = "title.ttf";
  EXPECT_EQ(table_->GetLocalizedFont("title"), "title.ttf");
  EXPECT_EQ(table_->GetLocalizedFont("hello"), "english.ttf");
  // With the last fallback gone the result is an empty optional, not an empty file name.
  table_->languageFonts.Clear();
  EXPECT_FALSE(table_->GetLocalizedFont("hello").has_value());
}

TEST_F(LocalizationTest, JsonFormRoundTrips) {
  table_->languageFonts[SystemLanguage::German] = "de.ttf";
  auto copy = Localization::FromJson(table_->ToJson());
  // Comparing the two JSON trees covers the whole saved form, including fields this test does not
  // name.
  EXPECT_EQ(copy->ToJson(), table_->ToJson());
  EXPECT_EQ(*copy->dictionary.Find(SystemLanguage::English)->Find("lines"), "one\ntwo\tend");
  Testing::LogCapture log;
  // The root must be an object. An array gives an empty table and one logged error, with no
  // exception.
  auto broken = Localization::FromJson(nlohmann::json::array());
  EXPECT_EQ(broken->dictionary.Count(), 0);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
}

// The import tool writes the text form; it must stay byte for byte what the JSON tree writes,
// for awkward tables too, and fail on text that is not UTF-8 with the tree's own error.
TEST_F(LocalizationTest, TheJsonTextIsWhatTheJsonTreeWrites) {
  // A hex escape in a C++ literal takes in as many hex digits as follow it, so the character after
  // each escape must not be a digit or a letter from a to f, as with the "z" after \xFF.
  const std::string cases[] = {
      "key,English,German\nq,\"say \"\"hi\"\", then go\",\"a,b\"\nnl,\"line 1\nline 2\",x\n",
      "\xEF\xBB\xBFkey,English,ChineseSimplified\r\nhi,Hello,\xE4\xBD\xA0\xE5\xA5\xBD\r\nemoji,\xF0\x9F\x98\x80,"
      "\xC3\xA9\r\n",
      "key,English\nctl,a\x01z\x1f\x7f\tb\\n\\tq\b\f\"\\\"\nback\\slash,\\x\n",
      "key,English,German,French\nempty,,,\nshort,only\n\n,no key\nzeta,z,z,z\nalpha,a,a,a\n",
      "key,English\nhi,Hello\nhi,Again\n",  // duplicate keys
      "key,English\n",                      // a header alone: an empty table
      "",                                   // no records at all
      "key,English\nhi,\"never closed\nmore\n",
      // Not UTF-8: a stray byte, a cut-off sequence, an overlong form, a surrogate, above
      // U+10FFFF, a bad continuation; in a text and in a key.
      "key,English\nbad,a\xFFz\n",
      "key,English\nbad,ab\xE4\xB8\n",
      "key,English\nbad,\xE0\x80\x80\n",
      "key,English\nbad,x\xED\xA0\x80\n",
      "key,English\nbad,\xF4\x90\x80\x80\n",
      "key,English\nbad,\xC3(\n",
      "key,English\nk\xC3,x\n",
  };
  for (const std::string& csv : cases) {
    SCOPED_TRACE(csv);
    Localization asset;
    asset.ImportCSVText(csv);
    // Indexing creates the entry, so this line alone adds a language without texts, which must be
    // written as an empty object.
    asset.dictionary[SystemLanguage::Japanese];  // an empty table of its own
    // Needs at least one key, because the first one is removed below. The header-only and empty
    // inputs skip this block.
    if (const auto* english = asset.dictionary.Find(SystemLanguage::English); english && english->Count() > 0) {
      // Next to English in the text: as many keys, one of them different.
      auto& estonian = asset.dictionary[SystemLanguage::Estonian];
      estonian = *english;
      // One key out and one in keeps the count equal to that of English, so a writer that compares
      // sizes alone to reuse the previous key list would be caught.
      estonian.Remove(estonian.begin()->first);
      estonian["~other"] = "x";
    }
    // The font tables get awkward content too: a quote, a non-ASCII letter, a key with a line
    // break and a key without fonts.
    asset.languageFonts[SystemLanguage::German] = "de\".ttf";
    asset.languageFonts[SystemLanguage::English] = "en.ttf";
    asset.fonts["title"][SystemLanguage::French] = "t\xC3\xA9.ttf";
    asset.fonts["body"];
    asset.richFonts["x\ny"][SystemLanguage::Japanese] = "r.ttf";
    std::string tree, text;
    // Strict dumping throws on text that is not UTF-8. Turning the exception into a string lets
    // one comparison cover both outcomes, and a failure on one side alone shows up as a
    // difference.
    try {
      tree = asset.ToJson().dump(2);
    } catch (const nlohmann::json::exception& e) {
      tree = std::string("error: ") + e.what();
    }
    try {
      text = asset.ToJsonText();
    } catch (const nlohmann::json::exception& e) {
      text = std::string("error: ") + e.what();
    }
    EXPECT_EQ(text, tree);
  }
  Localization small;
  small.ImportCSVText("key,English\nhi,\"a \"\"b\"\"\"\n");
  // Pins the literal output, since the loop above would still pass if both writers changed in the
  // same way. It also fixes the order of the fields and their default values.
  EXPECT_EQ(small.ToJsonText(),
            "{\n  \"defaultLanguage\": \"English\",\n  \"importCSVPath\": \"localization.csv\",\n"
            "  \"dictionary\": {\n    \"English\": {\n      \"hi\": \"a \\\"b\\\"\"\n    }\n  },\n"
            "  \"languageFonts\": {},\n  \"languageRichFonts\": {},\n  \"fonts\": {},\n  \"richFonts\": {}\n}");
}

TEST_F(LocalizationTest, ImportCSVFileReadsTheFileUnderTheDataFolder) {
  // The data path is shared by the process, so the old one is put back at the end.
  const std::string oldData = Engine::Application::DataPath();
  Engine::Application::SetDataPath(dir_.string());
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // import reads it.
  std::ofstream(dir_ / "table.csv") << "key,English\nhi,Hi\n";
  Localization asset;
  asset.importCSVPath = "table.csv";
  asset.ImportCSVFile();
  EXPECT_EQ(*asset.dictionary.Find(SystemLanguage::English)->Find("hi"), "Hi");
  asset.importCSVPath = "missing.csv";
  EXPECT_THROW(asset.ImportCSVFile(), std::filesystem::filesystem_error);
  Engine::Application::SetDataPath(oldData);
}

}  // namespace

namespace {

// Covers both directions: the table's language picks the option at start, and the player's choice
// is then written back to the table.
TEST_F(LocalizationTest, LanguageDropdownSelectsTheCurrentLanguageAndSetsTheChosenOne) {
  auto* object = Engine::SceneObject::CreateRect("Languages");
  auto* dropdown = object->AddComponent<Engine::Dropdown>();
  dropdown->AddOptions(std::vector<std::string>{"English", "German"});
  auto* chooser = object->AddComponent<Corvane::LanguageDropdown>();
  chooser->localization = table_;
  // Options and languages correspond by position, so this list must be in the same order as the
  // option texts above.
  chooser->languages = {SystemLanguage::English, SystemLanguage::German};
  // The chooser does its setup during the step, so the list, options and selection are checked
  // after it.
  Step();
  // The current language (French, from the device) is not listed: it is added and selected.
  ASSERT_EQ(chooser->languages.size(), 3u);
  EXPECT_EQ(chooser->languages.back(), SystemLanguage::French);
  EXPECT_EQ(dropdown->Options().back().text, "French");
  EXPECT_EQ(dropdown->Value(), 2);
  // Index 1 is German in the languages list; changing the value is enough to switch the table.
  dropdown->SetValue(1);
  EXPECT_EQ(table_->currentLanguage(), SystemLanguage::German);
  Engine::DestroyImmediate(object);
}

}  // namespace
