/*
 * Exercises the DUSerialization save service against a save file in a folder of its own, checking
 * both what the service returns and what the store beneath it holds. The fixture resets the
 * service's tables and reads an empty file before each test, because changes are refused until a
 * read has happened. Most tests change data through DUSerialization and look at the result through
 * Store(); some write to Store() directly to show when the service re-reads and when it answers
 * from its cached lists. The PreloadTest cases carry on from a saved list of IDs and template
 * names to loaded templates and the scene objects made from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/SaveCodec.h"
#include "save/DUSerialization.h"
#include "tests/save/SaveFixture.h"

namespace {

using Engine::SaveRecord;
using Engine::SaveValue;

class DUSerializationTest : public Testing::SaveFixture {};

TEST_F(DUSerializationTest, ChangesAskedBeforeTheFileIsReadAreRefusedWithTheKeyLogged) {
  SaveRecord note;
  note.Set("Text", std::string("hello"));
  // A fresh store in another folder that nobody has read yet.
  Engine::Application::SetPersistentDataPath((dir / "unread").string());
  // SetUp has already read a file in the first folder. The new path and this reset together give
  // the unread state that the refusals below depend on.
  DUSerialization::ResetState();
  {
    Testing::LogCapture log;
    DUSerialization::SaveDictionary("early", note);
    EXPECT_FALSE(DUSerialization::AddOffSceneObject("objectDictionary", "id-1", "Sticker"));
    DUSerialization::SetGlobalValue<std::string>("Main", "a|b");
    DUSerialization::EraseSavedData("note");
    // The escaped quotes are part of the searched text, so the key must appear quoted in the
    // message. A refused global value is reported under "_GLOBAL_DATA_", the record that holds all
    // global values, and not under its own name "Main".
    for (const char* key : {"\"early\"", "\"objectDictionary\"", "\"_GLOBAL_DATA_\"", "\"note\""})
      EXPECT_TRUE(log.Contains(Engine::LogType::Error, key)) << key;
    EXPECT_TRUE(DUSerialization::offSceneTable().empty()) << "nothing changed in memory either";
  }
  // Reading now shows that the refused changes were dropped and not queued: neither "early" nor
  // the list entry turns up afterwards.
  DUSerialization::ReadFile();
  EXPECT_FALSE(DUSerialization::HasBeenSaved("early"));
  EXPECT_TRUE(DUSerialization::GetOrLoadOffSceneDictionary("objectDictionary").Empty());
  // Once read, the same changes go through.
  DUSerialization::SaveDictionary("early", note);
  EXPECT_TRUE(DUSerialization::AddOffSceneObject("objectDictionary", "id-1", "Sticker"));
  EXPECT_TRUE(DUSerialization::HasBeenSaved("early"));
  // "Main" was set only before the read and is not set again, so the default comes back.
  EXPECT_EQ(DUSerialization::GetGlobalValue<std::string>("Main", ""), "");
}

TEST_F(DUSerializationTest, OffSceneListsAddOnceAndRemoveOnlyWhatTheyHold) {
  EXPECT_TRUE(DUSerialization::AddOffSceneObject("objectDictionary", "id-1", "Sticker"));
  EXPECT_TRUE(DUSerialization::AddOffSceneObject("objectDictionary", "id-2", "TextBox"));
  // KeysOf reads the store and not the service's table, so this also shows that each add reaches
  // the store at once, in the order of adding.
  EXPECT_EQ(KeysOf("objectDictionary"), (std::vector<std::string>{"id-1", "id-2"}));
  EXPECT_EQ(Store().Load("objectDictionary")->Get<std::string>("id-2"), "TextBox");

  // A repeated ID changes nothing and does not store the list again.
  Store().Save("objectDictionary", SaveRecord{{"marker", SaveValue("untouched")}});
  // The service decides from its cached table, which still holds id-1 although the store now has
  // only the marker. Had the refused add saved the list, the marker would be gone.
  EXPECT_FALSE(DUSerialization::AddOffSceneObject("objectDictionary", "id-1", "Other"));
  EXPECT_EQ(KeysOf("objectDictionary"), (std::vector<std::string>{"marker"}));
  EXPECT_FALSE(DUSerialization::RemoveOffSceneObject("objectDictionary", "absent"));

  // Both removals work on the cached id-1 and id-2 and save that list, which replaces the marker
  // record in the store.
  EXPECT_TRUE(DUSerialization::RemoveOffSceneObject("objectDictionary", "id-1"));
  EXPECT_TRUE(DUSerialization::RemoveOffSceneObject("objectDictionary", "id-2"));
  // A list emptied by removals stays in the store as an empty record, so its key still counts as
  // saved. Only erasing the key, as a later test does, makes it unsaved.
  EXPECT_TRUE(DUSerialization::HasBeenSaved("objectDictionary"));
  EXPECT_TRUE(KeysOf("objectDictionary").empty());  // stored empty
  // An empty cached list is re-read from the store; a filled one is trusted.
  Store().Save("objectDictionary", SaveRecord{{"id-9", SaveValue("Sticker")}});
  EXPECT_TRUE(DUSerialization::GetOrLoadOffSceneDictionary("objectDictionary").Contains("id-9"));
  Store().Save("objectDictionary", SaveRecord{});
  EXPECT_TRUE(DUSerialization::GetOrLoadOffSceneDictionary("objectDictionary").Contains("id-9"));
}

TEST_F(DUSerializationTest, NothingReachesTheDeviceUntilWriteFileAndKindsComeBack) {
  DUSerialization::SaveDictionary("1700000000000", SaveRecord{{"spritePath", SaveValue("/SaveSprite/a.png")},
                                                              {"hairIndex", SaveValue(std::int32_t{2})},
                                                              {"childFlipx", SaveValue(true)}});
  DUSerialization::AddOffSceneObject("PlayerDictionary", "1700000000000", DUSerialization::kPlayerTemplate);
  // Holds when there is no file yet and also when the file has no entries; Inspect is called only
  // if the file exists.
  EXPECT_FALSE(Store().FileExists() && Engine::SaveFile::Inspect(Store().Path()).entries.size() > 0);
  DUSerialization::WriteFile();
  // Without this reset the checks below could be met from tables still in memory instead of from
  // the file.
  DUSerialization::ResetState();
  DUSerialization::ReadFile();
  auto record = DUSerialization::LoadDictionary("1700000000000");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Get<std::int32_t>("hairIndex"), 2);
  EXPECT_EQ(record->Get<bool>("childFlipx"), true);
  EXPECT_EQ(record->Get<std::string>("spritePath"), "/SaveSprite/a.png");

  // Both the player's own record and its ID in the list have to go. The file is read again
  // afterwards so that the checks see what was written to the device.
  DUSerialization::RemoveCreatedPlayer("1700000000000", "PlayerDictionary");
  DUSerialization::ReadFile();  // RemoveCreatedPlayer wrote the file
  EXPECT_FALSE(DUSerialization::HasBeenSaved("1700000000000"));
  EXPECT_TRUE(KeysOf("PlayerDictionary").empty());
}

TEST_F(DUSerializationTest, GlobalValuesKeepTheOthersAndCheckTheirKind) {
  Store().Save("_GLOBAL_DATA_", SaveRecord{{"stored", SaveValue(std::int32_t{7})}});
  // The service has not touched the global record before this call, so it must load the stored one
  // first and add to it. Saving a new record with only "fresh" would lose "stored".
  EXPECT_EQ(DUSerialization::SetGlobalValue<std::string>("fresh", "x"), "x");
  EXPECT_EQ(KeysOf("_GLOBAL_DATA_"), (std::vector<std::string>{"stored", "fresh"}));
  EXPECT_EQ(DUSerialization::GetGlobalValue<std::int32_t>("stored", 0), 7);
  EXPECT_EQ(DUSerialization::GetGlobalValue<std::int32_t>("missing", 5), 5);
  Testing::LogCapture log;
  // "fresh" holds a string, so a request for a bool gives the caller's default. The default is
  // true because false could not be told from a plain zero value.
  EXPECT_EQ(DUSerialization::GetGlobalValue<bool>("fresh", true), true);
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "global value fresh is not of the requested kind"));
}

TEST_F(DUSerializationTest, GlobalValuesWithNothingStoredGiveTheDefaultUntilOneIsSet) {
  // No global record exists yet. The miss must not be remembered, or the value stored next would
  // stay hidden behind the default.
  EXPECT_EQ(DUSerialization::GetGlobalValue<std::string>("a", "d"), "d");
  Store().Save("_GLOBAL_DATA_", SaveRecord{{"a", SaveValue("later")}});
  EXPECT_EQ(DUSerialization::GetGlobalValue<std::string>("a", "d"), "later");  // tried again
}

TEST_F(DUSerializationTest, RecordsNamingAnOriginSceneRegisterTheirKeyThere) {
  DUSerialization::SetGlobalValue<std::string>("Main", "old");
  // The value grows from "old" to "old|k1" and then "old|k1|k2". The second save of k1 finds its
  // key already listed and adds nothing, and k3 below names an empty scene, so it is not
  // registered under "Main".
  for (const char* key : {"k1", "k2", "k1"})
    DUSerialization::SaveDictionary(key, SaveRecord{{"originScene", SaveValue("Main")}});
  DUSerialization::SaveDictionary("k3", SaveRecord{{"originScene", SaveValue("")}});
  EXPECT_EQ(DUSerialization::GetGlobalValue<std::string>("Main", ""), "old|k1|k2");
}

TEST_F(DUSerializationTest, EraseForgetsTheKeyInTheTableAndTheStore) {
  DUSerialization::AddOffSceneObject("objectDictionary", "id-1", "Sticker");
  DUSerialization::EraseSavedData("objectDictionary");
  EXPECT_FALSE(DUSerialization::HasBeenSaved("objectDictionary"));
  // The table has to forget the list as well as the store: a cached list that still held id-1
  // would be returned by the next line without a look at the store.
  EXPECT_FALSE(DUSerialization::offSceneTable().contains("objectDictionary"));
  EXPECT_TRUE(DUSerialization::GetOrLoadOffSceneDictionary("objectDictionary").Empty());
}

TEST_F(DUSerializationTest, LongListsKeepTheirRecordAndKeyOrderThroughManyAddsAndRemoves) {
  // A plain model of the list: the order of first writing, removals closing up.
  std::vector<std::pair<std::string, std::string>> model;
  // Closes the gap and keeps the order of the rest, so an ID that is added again later goes to the
  // end and not back to its old place.
  auto modelRemove = [&](const std::string& id) { std::erase_if(model, [&](const auto& e) { return e.first == id; }); };
  // Comparing vectors checks the order as well as the contents. Count is compared separately,
  // since a count that included removed entries would not show up in the iteration. Every value
  // must be a string, because the result of TryGet is dereferenced unchecked.
  auto expectSame = [&](const Engine::SaveRecord& record) {
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& [k, v] : record) got.emplace_back(k, *v.TryGet<std::string>());
    EXPECT_EQ(got, model);
    EXPECT_EQ(record.Count(), model.size());
  };
  // Enough entries for the index, and enough removals to leave gaps and close them up again.
  for (int i = 0; i < 300; ++i) {
    const std::string id = "obj-" + std::to_string(i);
    // Every third entry, from 0 on, is a TextBox (0, 3, 6 and so on) and the others are Stickers,
    // so a name that slipped to a neighbouring ID would be noticed.
    ASSERT_TRUE(DUSerialization::AddOffSceneObject("objectDictionary", id, i % 3 ? "Sticker" : "TextBox"));
    model.emplace_back(id, i % 3 ? "Sticker" : "TextBox");
  }
  // Takes out the 150 even IDs. The six that are multiples of 50 (0 to 250) come back at the end
  // under the name "Again", which leaves 150 + 6 = 156 entries.
  for (int i = 0; i < 300; i += 2) {
    ASSERT_TRUE(DUSerialization::RemoveOffSceneObject("objectDictionary", "obj-" + std::to_string(i)));
    modelRemove("obj-" + std::to_string(i));
    if (i % 50 == 0) {
      ASSERT_TRUE(DUSerialization::AddOffSceneObject("objectDictionary", "obj-" + std::to_string(i), "Again"));
      model.emplace_back("obj-" + std::to_string(i), "Again");
    }
  }
  // obj-1 is odd and was never removed, so the add is refused; obj-2 was removed and not added
  // again, so there is nothing to remove. The model therefore stays as it is.
  EXPECT_FALSE(DUSerialization::AddOffSceneObject("objectDictionary", "obj-1", "Other"));
  EXPECT_FALSE(DUSerialization::RemoveOffSceneObject("objectDictionary", "obj-2"));
  // The cached list and the stored one are compared separately, since a change could reach one and
  // miss the other.
  expectSame(DUSerialization::GetOrLoadOffSceneDictionary("objectDictionary"));
  expectSame(*Store().Load("objectDictionary"));

  // The stored bytes are those of the same list built plainly, and read back the same.
  DUSerialization::WriteFile();
  Engine::SaveRecord plain;
  // This record only ever had entries set in their final order, so equal bytes mean that the
  // removals left no trace in the encoded form.
  for (const auto& [id, name] : model) plain.Set(id, SaveValue(name));
  const auto contents = Engine::SaveFile::Inspect(Store().Path());
  ASSERT_TRUE(contents.ok);
  // Without this flag the test would pass if the key were missing from the file, because the loop
  // would then check nothing.
  bool found = false;
  for (const auto& [key, entry] : contents.entries) {
    if (key != "objectDictionary") continue;
    found = true;
    ASSERT_TRUE(std::holds_alternative<SaveRecord>(entry));
    EXPECT_EQ(Engine::SaveCodec::EncodeRecord(std::get<SaveRecord>(entry)), Engine::SaveCodec::EncodeRecord(plain));
    expectSame(std::get<SaveRecord>(entry));
  }
  EXPECT_TRUE(found);

  // A list replaced in the store behind the service's back is saved whole again, not patched.
  Store().Save("objectDictionary", SaveRecord{{"marker", SaveValue("x")}});
  // The removal works on the cached 156 entries. The store must end up with the remaining 155 and
  // no marker; removing just obj-1 from the stored record would leave the marker alone there.
  ASSERT_TRUE(DUSerialization::RemoveOffSceneObject("objectDictionary", "obj-1"));
  modelRemove("obj-1");
  expectSame(*Store().Load("objectDictionary"));
}

// ---- template preloading and recreation ----

class PreloadTest : public Testing::SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    // The counter is static and so shared by the tests of this class; it has to start from zero
    // for each.
    loads = 0;
    Engine::Templates::Register("Sticker", [](Engine::SceneObject&) {});
    Engine::Templates::Register("TextBox", [](Engine::SceneObject&) {});
    // Sticker gets a loader of its own so that its loads can be counted. "Missing", used below, is
    // registered nowhere.
    Engine::AssetLoader::Register<Engine::ObjectTemplate>("Sticker", [] {
      ++loads;
      return std::make_shared<Engine::ObjectTemplate>(Engine::ObjectTemplate{"Sticker"});
    });
    Engine::AssetLoader::RegisterTemplate("TextBox", "TextBox");
  }
  void TearDown() override {
    Engine::Templates::Unregister("Sticker");
    Engine::Templates::Unregister("TextBox");
    SaveFixture::TearDown();
  }
  void RunToEnd(const Engine::Task<>& task) {
    // Gives up after 60 frames, one second of game time, so a task that never ends fails the
    // assertion instead of hanging the run. A failed ASSERT returns only from this helper, not
    // from the calling test.
    for (int i = 0; i < 60 && !task.IsDone(); ++i) Step();
    ASSERT_TRUE(task.IsSucceeded());
  }
  static inline int loads = 0;
};

TEST_F(PreloadTest, SharedTemplatesLoadOnceAndProblemsAreLoggedAndSkipped) {
  // The list mixes a name used three times, an empty name and an unregistered one, with a good
  // entry last to show that the problems do not stop the rest.
  for (const auto& [id, name] : std::vector<std::pair<std::string, std::string>>{
           {"a", "Sticker"}, {"b", "Sticker"}, {"e", ""}, {"c", "TextBox"}, {"m", "Missing"}, {"d", "Sticker"}})
    DUSerialization::AddOffSceneObject("objectDictionary", id, name);
  Testing::LogCapture log;
  auto task = DUSerialization::PreloadOffSceneTemplatesByName("objectDictionary");
  RunToEnd(task);
  EXPECT_EQ(loads, 1);
  int loading = 0;
  // rfind with position 0 matches only at the start of the message, and the bool result adds 0 or
  // 1.
  for (const auto& e : log.Entries()) loading += e.message.rfind("Loading prefab: ", 0) == 0;
  EXPECT_EQ(loading, 3);  // Sticker, TextBox, Missing
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Failed to load prefab Missing: "));
  ASSERT_TRUE(DUSerialization::FindPreloadedTemplate("Sticker"));

  auto* parent = Engine::SceneObject::Create("Content");
  log.Clear();
  DUSerialization::LoadOffSceneObjectsByPreload(parent->GetTransform(), "objectDictionary");
  std::vector<std::string> children;
  for (auto* child : parent->GetTransform()->Children()) children.push_back(child->GetSceneObject()->Name());
  // Children are named by ID and follow the list's order; e and m are left out, yet d after them
  // is still created.
  EXPECT_EQ(children, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "ID[e]: prefabName is empty!"));
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "$ID[m]: cannot find prefab of Missing in preload prefabs"));
  EXPECT_FALSE(DUSerialization::FindPreloadedTemplate("Sticker"));  // emptied after use
}

TEST_F(PreloadTest, AListThatWasNeverSavedPreloadsAndRecreatesNothing) {
  auto task = DUSerialization::PreloadOffSceneTemplatesByName("objectDictionary");
  // No frame is run before this check, so the task must already be complete when it is returned.
  EXPECT_TRUE(task.IsSucceeded());  // finished at once
  auto* parent = Engine::SceneObject::Create("Content");
  DUSerialization::LoadOffSceneObjectsByPreload(parent->GetTransform(), "objectDictionary");
  EXPECT_EQ(parent->GetTransform()->ChildCount(), 0);
  EXPECT_EQ(loads, 0);
}

}  // namespace
