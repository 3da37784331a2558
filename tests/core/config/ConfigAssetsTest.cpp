/*
 * Checks how dictionary and list assets behave in memory and how JSON content is turned into them.
 * The dictionary tests call the serialisation hooks by hand, filling and reading the parallel key
 * and value arrays as the engine would around loading and saving. Tests of random choice seed the
 * generator and assert what holds for whichever items are drawn. The last group writes JSON into a
 * temporary folder, points the application's data path at it and loads through ContentAssets. That
 * class shares loaded assets, so it is reset around each test to keep one from seeing another's
 * content.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/config/ContentAssets.h"
#include "engine/app/Application.h"
#include "engine/app/Random.h"
#include "engine/assets/Resources.h"
#include "tests/support/EngineFixture.h"

using namespace Nimbra::Scriptables;
using Nimbra::Containers::IntDictionary;
using Nimbra::Containers::StringListDictionary;

namespace {

TEST(SerializableDictionaryTest, LoadingKeepsTheLaterValueOfARepeatedKey) {
  IntDictionary dict;
  dict.m_keys = std::vector<std::string>{"a", "b", "a"};
  dict.m_values = std::vector<int>{1, 2, 3};
  // Pairs are taken in order: a = 1, b = 2, then a = 3 overwrites the first, leaving two entries.
  dict.OnAfterDeserialize();
  EXPECT_EQ(dict.Count(), 2);
  EXPECT_EQ(dict["a"], 3);
  EXPECT_EQ(dict["b"], 2);
  EXPECT_FALSE(dict.m_keys.has_value());  // the arrays exist only around loading
}

TEST(SerializableDictionaryTest, SavingWritesParallelArraysAndEmptyRoundTrips) {
  StringListDictionary lists;  // the storage-wrapped shape
  lists["colours"] = {"red", "blue"};
  lists.OnBeforeSerialize();
  ASSERT_EQ(lists.m_keys->size(), 1u);
  EXPECT_EQ((*lists.m_values)[0].data, (std::vector<std::string>{"red", "blue"}));
  // Clear empties the map but not the arrays written by OnBeforeSerialize, so the load below has
  // to rebuild the list from them. This makes it a true round trip.
  lists.Clear();
  lists.OnAfterDeserialize();
  EXPECT_EQ(lists["colours"].size(), 2u);

  IntDictionary empty;
  empty.OnBeforeSerialize();
  // An empty map is saved as arrays of length zero, not as absent ones. Reading through the
  // optionals relies on that.
  EXPECT_TRUE(empty.m_keys->empty());
  EXPECT_TRUE(empty.m_values->empty());
  empty.OnAfterDeserialize();
  EXPECT_EQ(empty.Count(), 0);
}

TEST(SerializableDictionaryTest, MismatchedArraysAreIgnored) {
  IntDictionary dict;
  dict["kept"] = 7;
  dict.m_keys = std::vector<std::string>{"a", "b"};
  dict.m_values = std::vector<int>{1};
  // Two keys against one value: the load is refused as a whole instead of taking the pair that
  // does match, and the entry from before stays.
  dict.OnAfterDeserialize();
  EXPECT_EQ(dict.Count(), 1);
  EXPECT_EQ(dict["kept"], 7);
  IntDictionary fresh;  // a damaged asset never fills its map
  fresh.m_keys = std::vector<std::string>{"a"};
  fresh.OnAfterDeserialize();
  EXPECT_EQ(fresh.Count(), 0);
}

TEST(KeyedAssetTest, GetReturnsTheDefaultForMissingKeys) {
  ScriptableIntDictionary ints;
  ints.Set("x", 1);
  ints.Set("x", 2);
  EXPECT_EQ(ints.Get("x", 0), 2);
  EXPECT_EQ(ints.Get("missing", 42), 42);
  EXPECT_TRUE(ints.Remove("x"));
  // Remove reports whether the key was there, so the second call returns false and does not fail.
  EXPECT_FALSE(ints.Remove("x"));
  ConfigDictionary config;
  config.Set("a", "b");
  EXPECT_EQ(config.Get("a", ""), "b");
  EXPECT_EQ(config.Get("z", "def"), "def");
}

TEST(ListAssetTest, CloneSelectAndSort) {
  Engine::Random::InitState(7);
  Integers list;
  list.objects = {0, 1, 2, 3, 4};
  // Clone takes a start and a count, and cuts the count to what is left: from index 2 of five
  // items, asking for 10 gives three. A start equal to the size is still valid and gives an empty
  // list; one past that throws.
  EXPECT_EQ(list.Clone(2, 10), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(list.Clone(5, 1), (std::vector<int>{}));
  EXPECT_THROW(list.Clone(6, 1), std::out_of_range);
  EXPECT_THROW(list.Get(5), std::out_of_range);
  EXPECT_THROW(list.Set(-1, 0), std::out_of_range);

  Integers three;
  three.objects = {1, 2, 3};
  // Asking for five of three items gives each item once, not repeats to fill up. The result is
  // sorted because the order is random.
  auto chosen = three.RandomSelect(5);
  std::sort(chosen.begin(), chosen.end());
  EXPECT_EQ(chosen, (std::vector<int>{1, 2, 3}));
  auto sorted = list.RandomSort();
  std::sort(sorted.begin(), sorted.end());
  // Comparing with list.objects shows two things: the shuffled copy holds the same items, and the
  // list itself kept its order.
  EXPECT_EQ(sorted, list.objects);

  Integers empty;
  // The argument true picks the overload that returns one item, where the 5 above asked for
  // several. An empty list yields the default value of the type.
  EXPECT_EQ(empty.RandomSelect(true), 0);
}

// Of four items only the first two may be drawn, and the chosen one moves to the back. It is then
// in the second half, so the very next draw cannot repeat it.
TEST(ListAssetTest, BalancedSelectionChoosesFromTheFirstHalfAndMovesItToTheEnd) {
  Engine::Random::InitState(3);
  for (int round = 0; round < 20; ++round) {
    // Built anew in every round, because a selection reorders the list and "a" and "b" would no
    // longer be the first half.
    Strings list;
    list.objects = {"a", "b", "c", "d"};
    const std::string chosen = list.RandomSelect(true);
    EXPECT_TRUE(chosen == "a" || chosen == "b") << chosen;
    EXPECT_EQ(list.objects.back(), chosen);
    EXPECT_EQ(list.objects.size(), 4u);
  }
  Strings one;
  one.objects = {"only"};
  // Half of one item rounds down to zero in whole numbers, yet the single item must still be
  // returned.
  EXPECT_EQ(one.RandomSelect(true), "only");
}

TEST(ListAssetTest, ToDictionaryKeepsTheFirstOfRepeatedNamesAndWarns) {
  EngineObjects list;
  for (const char* name : {"A", "B", "A"}) {
    auto o = std::make_shared<EngineObjectBase>();
    o->name = name;
    list.objects.push_back(o);
  }
  Testing::LogCapture log;
  auto byName = list.ToDictionary();
  EXPECT_EQ(byName.size(), 2u);
  // Compares shared pointers, so it tells the first "A" from the last although their names are
  // equal.
  EXPECT_EQ(byName["A"], list.objects[0]);
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 1);
  EXPECT_EQ(list.ToNameArray(), (std::vector<std::string>{"A", "B", "A"}));
}

TEST(ListAssetTest, GetSpriteOutsideThePicturesIsNullAndLogged) {
  DressUpItem item;
  // Both pictures are null, so the return value cannot tell a bad index from an empty slot; the
  // warnings do. Indices -1 and 2 lie just outside the valid 0 and 1.
  item.sprites = {nullptr, nullptr};
  Testing::LogCapture log;
  EXPECT_EQ(item.GetSprite(-1), nullptr);
  EXPECT_EQ(item.GetSprite(2), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "index out of range:-1"));
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "index out of range:2"));
}

// Replaces the application's data path with a temporary tree for each test and puts the old one
// back. ContentAssets is reset after the path changes and again before it is restored, so that
// nothing read from one tree is handed out under the other.
class ContentAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test process: CTest runs tests of this file in parallel.
    dir_ = std::filesystem::temp_directory_path() / ("tinselle-content-assets-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "catalogues");
    std::filesystem::create_directories(dir_ / "config");
    oldData_ = Engine::Application::DataPath();
    Engine::Application::SetDataPath(dir_.string());
    ContentAssets::Reset();
  }
  void TearDown() override {
    ContentAssets::Reset();
    Engine::Application::SetDataPath(oldData_);
    std::filesystem::remove_all(dir_);
  }
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // the test loads it. It does not create folders; path must lie in one that SetUp made.
  void Write(const std::string& path, const std::string& text) { std::ofstream(dir_ / path) << text; }

  std::filesystem::path dir_;
  std::string oldData_;
};

TEST_F(ContentAssetsTest, ReadsCataloguesAndSkipsBadEntries) {
  Write("catalogues/HatItems.json", R"({"name": "HatItems", "objects": [
      {"offset": [1, 2], "scale": [2, 2, 1], "sprites": ["icons/HatItems/a.svg"], "key": "a",
       "weight": 1, "adsLock": true, "eventName": "Select_Hat_a"},
      null, 5, {"key": "b"}]})");
  std::vector<std::vector<std::string>> paths;
  auto json = Engine::Resources::LoadJson("catalogues/HatItems");
  ASSERT_TRUE(json);
  auto items = ContentAssets::DressUpItemsFromJson(*json, false, &paths);
  // Four entries give three items, so index 1 is the null and index 2 is "b".
  ASSERT_EQ(items->Count(), 3);  // the number is skipped, null kept as a null item
  EXPECT_EQ(items->GetKey(0), "a");
  EXPECT_TRUE(items->GetAdsLock(0));
  EXPECT_EQ(items->GetOffset(0), (Engine::Vector2{1, 2}));
  EXPECT_EQ(items->GetEventName(0), "Select_Hat_a");
  EXPECT_EQ(items->GetSprites(1), nullptr);
  // "b" names only its key, and its missing scale becomes 1 on each axis, not 0.
  EXPECT_EQ(items->GetScale(2), (Engine::Vector3{1, 1, 1}));
  // The written path gains the "art/" prefix and loses its ".svg" extension.
  EXPECT_EQ(paths[0], (std::vector<std::string>{"art/icons/HatItems/a"}));
}

TEST_F(ContentAssetsTest, MissingOrMalformedFilesGiveEmptyAssets) {
  Write("config/Broken.json", "{ not json");
  Write("config/DefaultConfig.json", R"({"flag": "true", "n": 2.5, "b": false, "nested": {}})");
  Testing::LogCapture log;
  EXPECT_EQ(ContentAssets::LoadDressUpItems("NoSuchItems")->Count(), 0);
  EXPECT_EQ(ContentAssets::LoadStringDictionary("Broken")->dict.Count(), 0);
  // At least one error for the catalogue that does not exist and one for the file that is not
  // JSON. Both loads still return an asset, so callers can use the result without a null check.
  EXPECT_GE(log.Count(Engine::LogType::Error), 2);
  auto defaults = ContentAssets::LoadStringDictionary("DefaultConfig");
  // Strings, numbers and booleans all arrive as text; the nested object has no such form and is
  // left out.
  EXPECT_EQ(defaults->Get("flag", ""), "true");
  EXPECT_EQ(defaults->Get("n", ""), "2.5");
  EXPECT_EQ(defaults->Get("b", ""), "false");
  EXPECT_FALSE(defaults->dict.ContainsKey("nested"));
  EXPECT_EQ(ContentAssets::LoadStringDictionary("DefaultConfig"), defaults);  // shared, read once
}

TEST_F(ContentAssetsTest, ReadsBothColourListShapes) {
  Write("config/Plain.json", R"({"colors": [[0, 0, 0, 1], [1, 1, 1]]})");
  Write("config/Named.json", R"({"colors": [{"id": 0, "color": [1, 0, 0, 1]}, {"swatch": [0, 1, 0, 1]}, {"x": 1}]})");
  // A colour with three components gets alpha 1.
  EXPECT_EQ(ContentAssets::LoadColors("Plain")->objects, (std::vector<Engine::Color>{{0, 0, 0, 1}, {1, 1, 1, 1}}));
  // The colour may stand under "color" or "swatch". The entry with neither is skipped, so three
  // entries give two colours.
  EXPECT_EQ(ContentAssets::LoadColors("Named")->objects, (std::vector<Engine::Color>{{1, 0, 0, 1}, {0, 1, 0, 1}}));
}

}  // namespace
