// A main screen saved by an earlier build (data/placed-save: a character that was scaled up, a
// sticker moved and scaled down, a text box written in; made-by.txt is the script that played
// it) loads with every object, and saving each object again stores exactly the bytes it was
// stored with: the stored form of placed objects has not moved.
#include <filesystem>
#include <map>

#include "composition/draggable/DUBoxDraggable.h"
#include "composition/draggable/DUBoxInputDraggable.h"
#include "composition/draggable/DUBoxPlayerDraggable.h"
#include "engine/storage/SaveCodec.h"
#include "engine/storage/SaveFile.h"
#include "model/placed/PlacedObjectRecord.h"
#include "save/DUSerialization.h"
#include "tests/composition/main/MainFixture.h"
#include "tests/support/SourcePath.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

class StoredSaveTest : public MainFixture {
 protected:
  void SetUp() override {
    MainFixture::SetUp();
    Engine::SceneManager::UnloadAll();
    const fs::path stored = SourcePath("tests/composition/main/data/placed-save");
    fs::copy(stored / Engine::SaveFile::kDefaultFileName, dataDir / Engine::SaveFile::kDefaultFileName,
             fs::copy_options::overwrite_existing);
    fs::copy(stored / "SaveSprite", dataDir / "SaveSprite",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The records as the earlier build stored them, read before the game touches the file.
    for (auto& [key, entry] :
         Engine::SaveFile::Inspect((dataDir / Engine::SaveFile::kDefaultFileName).string()).entries)
      if (auto* record = std::get_if<Engine::SaveRecord>(&entry)) storedRecords[key] = *record;
    DUSerialization::ResetState();
    DUSerialization::ReadFile();
    LoadMain();
  }

  std::map<std::string, Engine::SaveRecord> storedRecords;
};

std::string Bytes(const Engine::SaveRecord& record) { return Engine::SaveCodec::EncodeRecord(record); }

TEST_F(StoredSaveTest, EveryObjectLoadsAndSavingItAgainStoresTheSameBytes) {
  ASSERT_EQ(storedRecords.count(DUSerialization::kObjectDictionary), 1u);
  const Engine::SaveRecord& listed = storedRecords[DUSerialization::kObjectDictionary];
  ASSERT_EQ(listed.Count(), 3u);
  ASSERT_EQ(Placed(), 3) << "the character's picture, the sticker and the text box all load";

  std::map<std::string, PlacedKind> kinds;
  Engine::Transform* parent = Scene().stickerParent->GetTransform();
  for (int i = 0; i < parent->ChildCount(); ++i) {
    auto* box = parent->GetChild(i)->GetSceneObject()->GetComponent<DUBoxDraggable>();
    ASSERT_NE(box, nullptr);
    const std::string name = box->ObjectName();
    SCOPED_TRACE(name);
    ASSERT_EQ(storedRecords.count(name), 1u);
    kinds[name] = box->Kind();
    box->Save();
    const auto saved = DUSerialization::LoadDictionary(name);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(Bytes(*saved), Bytes(storedRecords[name])) << "the record is stored as the earlier build stored it";
  }
  EXPECT_EQ(Bytes(*DUSerialization::LoadDictionary(DUSerialization::kObjectDictionary)), Bytes(listed));

  // The text box shows what was written in it, and the character its scale-up.
  bool sawText = false, sawCharacter = false;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    Engine::SceneObject* object = parent->GetChild(i)->GetSceneObject();
    if (auto* text = object->GetComponent<DUBoxInputDraggable>()) {
      sawText = true;
      EXPECT_EQ(text->inputField->GetText(), "Hello there");
    }
    if (auto* character = object->GetComponent<DUBoxPlayerDraggable>()) {
      sawCharacter = true;
      EXPECT_GT(character->child->GetTransform()->LocalScale().x, 1.0f);
    }
  }
  EXPECT_TRUE(sawText && sawCharacter);

  // The pure reading and writing alone give the same bytes too.
  for (const auto& [name, kind] : kinds) {
    SCOPED_TRACE(name);
    PlacedObjectRecord base;
    base.kind = kind;
    const PlacedRecordReading reading = ReadPlacedRecord(storedRecords[name], base);
    EXPECT_TRUE(reading.missing.empty());
    Engine::SaveRecord again;
    WritePlacedRecord(reading.placed, again);
    EXPECT_EQ(Bytes(again), Bytes(storedRecords[name]));
  }
}

}  // namespace
}  // namespace Testing
