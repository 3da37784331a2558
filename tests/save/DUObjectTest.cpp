/*
 * Checks how saveable objects become records and return from them. Save passes through Serialize
 * into the store under the object's name, and Load goes to Deserialize when a record exists or to
 * DefaultData when none does. Parents are stored as reference IDs, which DUReference registers
 * with DURefMgr and which are looked up again on loading. The tests also cover damaged records,
 * unknown parents, and the cleanup when an object is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneModel.h"
#include "engine/scene/SceneObject.h"
#include "save/DUObject.h"
#include "save/DURefMgr.h"
#include "save/DUReference.h"
#include "save/DUTransform.h"
#include "tests/save/SaveFixture.h"

namespace {

using Engine::Quaternion;
using Engine::SaveRecord;
using Engine::Vector3;

/// A saveable kind with a field of its own, written before the transform keys.
class PictureDouble : public DUTransform {
 public:
  // "unset" means no record was read, while "?" below means a record was read but lacked the key.
  std::string spritePath = "unset";
  std::string loadedWith;
  void Serialize(SaveRecord& dict) override {
    // Set before the base call because a record keeps its keys in the order they are written.
    dict.Set("spritePath", spritePath);
    DUTransform::Serialize(dict);
  }
  void Deserialize(const SaveRecord& dict) override {
    loadedWith = "record";
    spritePath = dict.Get<std::string>("spritePath").value_or("?");
    DUTransform::Deserialize(dict);
  }
  // Only notes which path Load took; spritePath keeps its initial value.
  void DefaultData() override { loadedWith = "defaults"; }
};

class DUObjectTest : public Testing::SaveFixture {
 protected:
  // The name doubles as the record's ID in the store. Without a parent the object is created at
  // the top level.
  PictureDouble* MakePicture(const std::string& name, Engine::Transform* parent = nullptr) {
    return Engine::SceneObject::Create(name, parent)->AddComponent<PictureDouble>();
  }
};

TEST_F(DUObjectTest, RecordsCloseWithTheTransformKeysInOrder) {
  auto* frame = Engine::SceneObject::Create("Content");
  // The reference gives the parent an ID, which is what the record stores under "parent".
  frame->AddComponent<DUReference>();
  auto* picture = MakePicture("3f2b", frame->GetTransform());
  picture->spritePath = "/SaveSprite/p.png";
  picture->GetTransform()->SetLocalPosition(Vector3(1, 2, -0.002f));
  picture->Save();
  EXPECT_EQ(KeysOf("3f2b"),
            (std::vector<std::string>{"spritePath", "parent", "localPosition", "localRotation", "localScale"}));
  EXPECT_EQ(Store().Load("3f2b")->Get<std::string>("parent"), "Content");

  // An object at the top level gets no "parent" key at all, rather than an empty one.
  auto* loose = MakePicture("loose");
  loose->Save();
  EXPECT_EQ(KeysOf("loose"), (std::vector<std::string>{"spritePath", "localPosition", "localRotation", "localScale"}));
}

TEST_F(DUObjectTest, LoadUsesTheRecordOrTheDefaults) {
  auto* fresh = MakePicture("never-saved");
  fresh->Load();
  EXPECT_EQ(fresh->loadedWith, "defaults");

  // Written directly to the store, so loading is tested without relying on Save. It has no
  // "parent" key, as for an object at the top level.
  DUSerialization::SaveDictionary("saved", SaveRecord{{"spritePath", "/SaveSprite/s.png"},
                                                      {"localPosition", Vector3(4, 5, 6)},
                                                      {"localRotation", Quaternion::Euler(Vector3(0, 0, 90))},
                                                      {"localScale", Vector3(2, 2, 1)}});
  auto* saved = MakePicture("saved");
  saved->Load();
  EXPECT_EQ(saved->loadedWith, "record");
  EXPECT_EQ(saved->spritePath, "/SaveSprite/s.png");
  EXPECT_EQ(saved->GetTransform()->LocalPosition(), Vector3(4, 5, 6));
  EXPECT_EQ(saved->GetTransform()->LocalScale(), Vector3(2, 2, 1));
}

TEST_F(DUObjectTest, AParentWithoutARegisteredIdLeavesTheObjectAtTheTopWithItsLocalValues) {
  auto* holder = Engine::SceneObject::Create("Holder");
  auto* content = Engine::SceneObject::Create("Content");
  content->AddComponent<DUReference>();
  const SaveRecord toContent{{"parent", "Content"},
                             {"localPosition", Vector3(1, 1, 0)},
                             {"localRotation", Quaternion::identity()},
                             {"localScale", Vector3::one()}};
  const SaveRecord toNobody{{"parent", "Gone"},
                            {"localPosition", Vector3(7, 8, 0)},
                            {"localRotation", Quaternion::identity()},
                            {"localScale", Vector3::one()}};
  // Both objects start under Holder, so staying there would be visible. The first must move to
  // Content; the second names an unknown parent and must end at the top, with (7, 8, 0) taken as
  // its local position.
  auto* a = MakePicture("a", holder->GetTransform());
  a->Deserialize(toContent);
  EXPECT_EQ(a->GetTransform()->Parent(), content->GetTransform());
  auto* b = MakePicture("b", holder->GetTransform());
  b->Deserialize(toNobody);
  EXPECT_EQ(b->GetTransform()->Parent(), nullptr);
  EXPECT_EQ(b->GetTransform()->LocalPosition(), Vector3(7, 8, 0));

  Testing::LogCapture log;
  auto* c = MakePicture("c");
  // The key that is present is still applied, and the missing rotation is logged with the object's
  // name.
  c->Deserialize(SaveRecord{{"localPosition", Vector3(3, 3, 3)}});  // damaged: keys missing
  EXPECT_EQ(c->GetTransform()->LocalPosition(), Vector3(3, 3, 3));
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "record of c lacks localRotation"));
}

TEST_F(DUObjectTest, DestroyErasesTheRecordWritesTheFileAndRemovesTheObject) {
  auto* picture = MakePicture("doomed");
  picture->Save();
  DUSerialization::WriteFile();
  // This handle turns false once the object is gone, which a raw pointer could not show.
  const Engine::Ref<Engine::SceneObject> object(picture->GetSceneObject());
  picture->Destroy();
  Step();
  EXPECT_FALSE(object);
  EXPECT_FALSE(DUSerialization::HasBeenSaved("doomed"));
  // Reading the file again shows that the erasure reached the disk; had it happened only in
  // memory, the record written earlier would come back.
  DUSerialization::ReadFile();
  EXPECT_FALSE(DUSerialization::HasBeenSaved("doomed"));
}

TEST_F(DUObjectTest, ReferencesUseTheNameWithoutCloneAndTheFirstHolderWins) {
  auto* first = Engine::SceneObject::Create("Sticker(Clone)");
  auto* ref = first->AddComponent<DUReference>();
  // The "(Clone)" suffix is dropped, so an instance and an object with the plain name compete for
  // the same ID.
  EXPECT_EQ(ref->ID(), "Sticker");
  auto* second = Engine::SceneObject::Create("Sticker");
  // The ID is already taken, so the lookup must still give the first object.
  second->AddComponent<DUReference>();
  EXPECT_EQ(DURefMgr::GetReference("Sticker"), first->GetTransform());

  ref->Rename("Renamed");
  EXPECT_EQ(DURefMgr::GetReference("Renamed"), first->GetTransform());
  EXPECT_EQ(DURefMgr::GetReference("Sticker"), nullptr);  // the second never got the ID
  // The prefix goes in front of the current ID, so "Renamed" becomes "p-Renamed".
  ref->RenameWithPrefix("p-");
  EXPECT_EQ(DURefMgr::GetReference("p-Renamed"), first->GetTransform());

  DURefMgr::RemoveReference("p-Renamed", second->GetTransform());  // not its own: ignored
  EXPECT_EQ(DURefMgr::GetReference("p-Renamed"), first->GetTransform());
  // Destroying the holder must free its ID immediately, without a frame in between.
  Engine::DestroyImmediate(first);
  EXPECT_EQ(DURefMgr::GetReference("p-Renamed"), nullptr);
}

}  // namespace
