/*
 * Checks the content in assets/ rather than the loading code, so a failure here usually means a
 * data file needs mending. The fixture points the data path at that folder and resets
 * ContentAssets on both sides. One test walks the catalogue index and looks for each named picture
 * on disk; the other compares the languages of the imported text table.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/config/ContentAssets.h"
#include "core/localization/Localization.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "tests/support/EngineFixture.h"

using Nimbra::Scriptables::ContentAssets;

namespace {

// The tests run from the source tree, so the shipped content is under assets/.
class ShippedContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldData_ = Engine::Application::DataPath();
    Engine::Application::SetDataPath(std::filesystem::absolute("assets").string());
    ContentAssets::Reset();
  }
  void TearDown() override {
    ContentAssets::Reset();
    Engine::Application::SetDataPath(oldData_);
  }
  std::string oldData_;
};

TEST_F(ShippedContentTest, EveryCatalogueLoadsAndNamesExistingArt) {
  auto index = Engine::Resources::LoadJson("catalogues/Catalogues");
  ASSERT_TRUE(index);
  for (const char* group : {"peopleItems", "mainPanelItems"}) {
    for (const auto& name : (*index)[group]) {
      // Created for each catalogue, so a warning is blamed on the catalogue that caused it.
      Testing::LogCapture log;
      auto json = Engine::Resources::LoadJson("catalogues/" + name.get<std::string>());
      ASSERT_TRUE(json) << name;
      std::vector<std::vector<std::string>> paths;
      auto items = ContentAssets::DressUpItemsFromJson(*json, false, &paths);
      // An empty catalogue would pass the loop over pictures without a single check.
      EXPECT_GT(items->Count(), 0) << name;
      EXPECT_EQ(log.Count(Engine::LogType::Warning) + log.Count(Engine::LogType::Error), 0) << name;
      // The loader returns paths relative to assets/ and without extension, so both are added back
      // before looking on disk.
      for (const auto& itemPaths : paths)
        for (const auto& path : itemPaths)
          EXPECT_TRUE(std::filesystem::exists("assets/" + path + ".svg")) << name << ": " << path;
    }
  }
}

TEST_F(ShippedContentTest, LocalisationTableImportsCleanlyWithEveryKeyInEveryLanguage) {
  Testing::LogCapture log;
  Corvane::Localization table;
  table.ImportCSVFile();
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 0);
  ASSERT_TRUE(table.dictionary.ContainsKey(table.defaultLanguage));
  const auto& english = *table.dictionary.Find(table.defaultLanguage);
  for (const auto& [language, texts] : table.dictionary) {
    // Equal counts together with the key check below mean identical key sets. The count catches
    // extra keys that English lacks, and the loop names the missing ones.
    EXPECT_EQ(texts.Count(), english.Count()) << Engine::SystemLanguageName(language);
    for (const auto& [key, text] : english) EXPECT_TRUE(texts.ContainsKey(key)) << key;
  }
}

}  // namespace
