// Application facts: languages from locales, and which addresses may be opened.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::SystemLanguage;

// Checks how locales become languages, how language names and numbers are parsed, and which
// addresses OpenURL passes on. The tables hold the accepted forms beside the refused ones. The
// address test swaps in an opener that only records, so nothing is really opened.
TEST(SystemLanguageTest, LocalesMapToLanguages) {
  struct Case {
    const char* locale;
    SystemLanguage expected;
  };
  // An encoding suffix does not matter, but the territory does: it separates the two kinds of
  // Chinese. Locales that name no known language give Unknown.
  const Case cases[] = {
      {"en_US.UTF-8", SystemLanguage::English},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_TW", SystemLanguage::ChineseTraditional},
      {"pt_BR", SystemLanguage::Portuguese},
      {"de", SystemLanguage::German},
      {"C", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
      {"xx_YY", SystemLanguage::Unknown},
  };
  for (const Case& c : cases) EXPECT_EQ(Engine::SystemLanguageFromLocale(c.locale), c.expected) << c.locale;
}

TEST(SystemLanguageTest, NamesAndNumbersParse) {
  EXPECT_EQ(Engine::ParseSystemLanguage("English"), SystemLanguage::English);
  EXPECT_EQ(Engine::ParseSystemLanguage("10"), SystemLanguage::English);
  EXPECT_EQ(Engine::ParseSystemLanguage("18"), SystemLanguage::Hungarian);
  EXPECT_EQ(Engine::ParseSystemLanguage("40"), SystemLanguage::ChineseSimplified);
  // Names must match in case, and a number must be known and fill the whole text, so "10x" is not
  // read as 10.
  EXPECT_EQ(Engine::ParseSystemLanguage("english"), std::nullopt);
  EXPECT_EQ(Engine::ParseSystemLanguage("99"), std::nullopt);
  EXPECT_EQ(Engine::ParseSystemLanguage("10x"), std::nullopt);
  EXPECT_EQ(Engine::SystemLanguageName(SystemLanguage::SerboCroatian), "SerboCroatian");
}

TEST(ApplicationTest, OnlyWebAndMailAddressesAreOpened) {
  Testing::LogCapture log;
  std::vector<std::string> opened;
  Engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  for (const char* url : {"https://example.com/page", "http://example.com", "mailto:someone@example.com",
                          "file:///etc/passwd", "-o evil", "javascript:alert(1)"})
    Engine::Application::OpenURL(url);
  // The opener refers to the local list opened, so it must be taken out before the test ends.
  Engine::Application::SetUrlOpener(nullptr);
  EXPECT_EQ(opened,
            (std::vector<std::string>{"https://example.com/page", "http://example.com", "mailto:someone@example.com"}));
  // Each of the three refused addresses leaves one warning.
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 3);
}

}  // namespace
