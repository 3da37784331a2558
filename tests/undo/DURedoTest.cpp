/*
 * Checks undo and redo through DURevocationMgr, on its object list and its player list. Small
 * screen classes push a record of their old state before each change. Undoing runs the newest
 * record and puts its inverse on the redo list; redoing runs that inverse and makes the step
 * undoable again. Undoing a placement destroys the object, so redoing it needs the installed redo
 * services to build a new one. The lists and the services are shared by the whole program, so the
 * fixture resets both around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/bus/MessagerCenter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeardMessages.h"
#include "undo/DURevocationMgr.h"
#include "undo/RedoRevocations.h"
#include "undo/Revocations.h"

namespace {

using Engine::Vector3;

/// Records every redo-list announcement in order.
struct RedoEars : Testing::HeardMessages {
  // The sign in a label tells the direction: plus when an undo adds to the redo list, minus when a
  // redo or a new change takes from it.
  RedoEars()
      : HeardMessages({{Nimbra::Messages::OnRedoAddObjectList, "redo+object"},
                       {Nimbra::Messages::OnRedoRemoveObjectList, "redo-object"},
                       {Nimbra::Messages::OnRedoAddPlayerList, "redo+player"},
                       {Nimbra::Messages::OnRedoRemovePlayerList, "redo-player"}}) {}
};

/// A background as the main screen has one: it records the key it showed before each choice.
class Background : public Engine::Object, public IDUSpriteKeyRevocationItem {
 public:
  std::string key = "A";
  // The record is made before key changes, so it holds the key to return to: choosing B while A
  // shows records A.
  void Choose(const std::string& next) {
    DURevocationMgr::AddObjectList(
        std::make_shared<DUBackGroundRevocation>(this, DUBackGroundRevocationAttributes(key)));
    key = next;
  }
  // Undo and redo come in here. It pushes no record, unlike Choose.
  void LoadSprite(const std::string& k) override { key = k; }
  // Gives the inverse record its key: what shows just before an undo is what a redo must bring
  // back.
  std::optional<std::string> CurrentSpriteKey() const override { return key; }
};

/// A background that cannot tell its key: its changes undo but do not redo.
class OldBackground : public Engine::Object, public IDUSpriteKeyRevocationItem {
 public:
  std::string key = "A";
  void LoadSprite(const std::string& k) override { key = k; }
};

/// A box object of the main screen in miniature: a root with a picture child, parented under
/// the sticker parent; removing it moves it under the empty parent, as the screen does.
class Box : public Engine::Behaviour, public IDUDraggableRevocationItem, public IDUFlipRevocationItem {
 public:
  Engine::Transform* stickers = nullptr;
  Engine::Transform* removed = nullptr;
  Engine::SpriteRenderer* picture = nullptr;

  // The pose is spread over two objects: position and angles come from the root, scale and flip
  // from its first child. The box must therefore have its picture child before this is called.
  Trans Now() const {
    Engine::Transform* t = GetTransform();
    Engine::Transform* c = t->GetChild(0);
    return Trans(t->Position(), t->EulerAngles(), c->LocalScale(), c->LocalEulerAngles(), picture->FlipX());
  }
  // Records the pose before moving. Deleting only changes the parent and destroys nothing, so the
  // record's pointer to this box stays valid and an undo can bring it back.
  void Drag(Vector3 to, bool dropOnDeleteArea) {
    DURevocationMgr::AddObjectList(std::make_shared<DUDraggableRevocation>(this, Now()));
    GetTransform()->SetPosition(to);
    if (dropOnDeleteArea) GetTransform()->SetParent(removed, true);
  }
  // Changes the child's scale and the root's angle under a single record, so one undo has to
  // restore both.
  void Scale(float s) {
    DURevocationMgr::AddObjectList(std::make_shared<DUDraggableRevocation>(this, Now()));
    GetTransform()->GetChild(0)->SetLocalScale({s, s, s});
    GetTransform()->SetEulerAngles({0, 0, 30});
  }
  void Flip() {
    DURevocationMgr::AddObjectList(std::make_shared<DUFlipRevocation>(this, DuFlipAttributes(picture->FlipX())));
    picture->SetFlipX(!picture->FlipX());
  }

  // Undoes a placement. The box is destroyed at once, this component with it, so nothing may touch
  // a member after the last line.
  void RevocationInit() override {
    GetTransform()->SetParent(nullptr);
    Engine::DestroyImmediate(GetSceneObject());
  }
  // Puts the box back under the sticker parent before setting the pose, so the same call undoes a
  // move and a deletion.
  void RevocationTransform(const Trans& trans) override {
    GetTransform()->SetParent(stickers, true);
    GetTransform()->SetPosition(trans.Pos());
    GetTransform()->SetEulerAngles(trans.EulerAngle());
    GetTransform()->GetChild(0)->SetLocalScale(trans.ChildScale());
    picture->SetFlipX(trans.ChildFlipX());
  }
  void RevocationRemove() override { GetTransform()->SetParent(stickers, true); }
  void RevocationFlip(const DuFlipAttributes& a) override { picture->SetFlipX(a.flipx); }
};

/// Redo services as the game installs them, over plain scene objects: bringing a box back
/// re-creates it with the same name and pose; kept changes are counted.
class Services : public IDURedoServices {
 public:
  // Builds a box by name; the fixture sets it to its own MakeBox.
  std::function<Box*(const std::string&)> make;
  // One entry for each kept change, as list, step and subject, such as "objects:redone:box".
  std::vector<std::string> kept;

  // Copies the name and position while the box still exists, because the returned function runs
  // after it has been destroyed. An object that is not a Box gets no function. The function holds
  // this, so the services must outlive the records that keep it.
  std::function<Engine::Object*()> CaptureRecreation(Engine::Object& placed) override {
    auto* box = dynamic_cast<Box*>(&placed);
    if (!box) return nullptr;
    const std::string name = box->GetSceneObject()->Name();
    const Vector3 where = box->GetTransform()->Position();
    return [this, name, where]() -> Engine::Object* {
      Box* again = make(name);
      again->GetTransform()->SetPosition(where);
      return again;
    };
  }
  // A record without a subject is written as "none", and a subject that is not a Box as "other".
  void KeepChange(Screen screen, Step step, IDURevocation& record) override {
    Engine::Object* subject = record.RevocationSubject();
    kept.push_back(std::string(screen == Screen::Objects ? "objects" : "player") +
                   (step == Step::Redone ? ":redone:" : ":undone:") +
                   (subject ? dynamic_cast<Box*>(subject) ? "box" : "other" : "none"));
  }
};

/// A record whose every execution is counted and that reverses into another counter record.
class Counted : public IDURevocation {
 public:
  Counted(int* value, int to) : value_(value), to_(to) {}
  void Execute() override { *value_ = to_; }
  // Has to be asked before Execute, while the old value is still there: with the value at 5 and a
  // target of 4, the inverse targets 5.
  std::shared_ptr<IDURevocation> CaptureInverse() override { return std::make_shared<Counted>(value_, *value_); }

 private:
  int* value_;
  int to_;
};

/// A record that pushes a new record while it runs.
class Pushy : public IDURevocation {
 public:
  void Execute() override { DURevocationMgr::AddObjectList(std::make_shared<Pushy>()); }
  std::shared_ptr<IDURevocation> CaptureInverse() override { return std::make_shared<Pushy>(); }
};

class DURedoTest : public Testing::EngineFixture {
 protected:
  // The base goes first because it unloads every scene, which would take the two parents created
  // here with it.
  void SetUp() override {
    EngineFixture::SetUp();
    Engine::Debug::SetConsoleEnabled(false);
    DURevocationMgr::ClearAllList();
    stickers = Engine::SceneObject::Create("StickerParent")->GetTransform();
    removed = Engine::SceneObject::Create("EmptyParent")->GetTransform();
    services.make = [this](const std::string& name) { return MakeBox(name); };
    IDURedoServices::Install(&services);
  }
  // Services and records go before the base unloads the scene, since both lead to objects in it.
  void TearDown() override {
    IDURedoServices::Install(nullptr);
    DURevocationMgr::ClearAllList();
    Engine::Debug::SetConsoleEnabled(true);
    EngineFixture::TearDown();
  }

  // The picture is the root's only child, which makes it the child 0 that Box works on. The name
  // matters too: tests use it to find a box that was built again.
  Box* MakeBox(const std::string& name) {
    Engine::SceneObject* root = Engine::SceneObject::Create(name, stickers);
    Engine::SceneObject* child = Engine::SceneObject::Create("Picture", root->GetTransform());
    auto* box = root->AddComponent<Box>();
    box->stickers = stickers;
    box->removed = removed;
    box->picture = child->AddComponent<Engine::SpriteRenderer>();
    return box;
  }
  // Looks under one parent only, so a deleted box, which hangs under the other parent, is not
  // found among the stickers. Gives null if the name is absent.
  static Box* Find(Engine::Transform* parent, const std::string& name) {
    Engine::Transform* t = parent->Find(name);
    return t ? t->GetComponent<Box>() : nullptr;
  }
  // Compares with tolerances, as poses pass through float arithmetic. Only the z angle is checked
  // because the boxes turn about z alone.
  static void ExpectSame(const Trans& a, const Trans& b) {
    EXPECT_NEAR((a.Pos() - b.Pos()).Magnitude(), 0, 1e-4f);
    EXPECT_NEAR(a.EulerAngle().z, b.EulerAngle().z, 1e-3f);
    EXPECT_NEAR((a.ChildScale() - b.ChildScale()).Magnitude(), 0, 1e-4f);
    EXPECT_EQ(a.ChildFlipX(), b.ChildFlipX());
  }

  Services services;
  Engine::Transform* stickers = nullptr;
  Engine::Transform* removed = nullptr;
};

TEST_F(DURedoTest, RedoPutsBackWhatEachUndoTookAwayUntilANewChangeEmptiesTheList) {
  Background background;
  background.Choose("B");
  background.Choose("C");
  // The records hold A and B, so the undos show B and then A. Their inverses hold C and B, with B
  // on top, which is why the first redo shows B and not C.
  DURevocationMgr::RemoveObjectList();
  DURevocationMgr::RemoveObjectList();
  EXPECT_EQ(background.key, "A");
  EXPECT_EQ(DURevocationMgr::GetRedoObjectListCount(), 2);
  DURevocationMgr::RedoObjectList();
  EXPECT_EQ(background.key, "B");
  DURevocationMgr::RemoveObjectList();  // the redone step is undoable again
  EXPECT_EQ(background.key, "A");
  DURevocationMgr::RedoObjectList();
  DURevocationMgr::RedoObjectList();
  EXPECT_EQ(background.key, "C");
  EXPECT_EQ(DURevocationMgr::GetRedoObjectListCount(), 0);
  EXPECT_EQ(DURevocationMgr::GetRevocationObjectListCount(), 2);

  DURevocationMgr::RemoveObjectList();
  EXPECT_EQ(DURevocationMgr::GetRedoObjectListCount(), 1);
  background.Choose("D");  // a new change: what was undone before it cannot come back
  EXPECT_EQ(DURevocationMgr::GetRedoObjectListCount(), 0);
  // Redoing with an empty list changes nothing, so D stays.
  DURevocationMgr::RedoObjectList();
  EXPECT_EQ(background.key, "D");
}

TEST_F(DURedoTest, BothListsKeepTheTenNewestAndClearingEmptiesRedoToo) {
  int value = 0;
  // The eleven records hold 0 to 10. The list keeps ten, so the one holding 0 is dropped and
  // undoing can go back no further than 1.
  for (int i = 1; i <= 11; ++i) {
    DURevocationMgr::AddPlayerList(std::make_shared<Counted>(&value, value));
    value = i;
  }
  for (int i = 0; i < 11; ++i) DURevocationMgr::RemovePlayerList();
  EXPECT_EQ(value, 1);  // the first change fell off the full stack
  EXPECT_EQ(DURevocationMgr::GetRedoPlayerListCount(), 10);
  // The ten inverses hold 2 to 11 and run in that order. The eleventh call finds the list empty
  // and leaves 11.
  for (int i = 0; i < 11; ++i) DURevocationMgr::RedoPlayerList();
  EXPECT_EQ(value, 11);
  EXPECT_EQ(DURevocationMgr::GetRevocationPlayerListCount(), 10);
  // Puts one step on the redo list, so that clearing has something to empty.
  DURevocationMgr::RemovePlayerList();
  DURevocationMgr::ClearPlayerList();
  EXPECT_EQ(DURevocationMgr::GetRedoPlayerListCount(), 0);
}

TEST_F(DURedoTest, RedoListsAnnounceThemselvesOnTheirOwnMessages) {
  int value = 0;
  RedoEars ears;
  DURevocationMgr::AddObjectList(std::make_shared<Counted>(&value, 1));
  DURevocationMgr::RemoveObjectList();
  DURevocationMgr::RedoObjectList();
  DURevocationMgr::RedoObjectList();  // empty, still announced so the button refreshes
  DURevocationMgr::AddPlayerList(std::make_shared<Counted>(&value, 2));
  DURevocationMgr::RemovePlayerList();
  DURevocationMgr::AddPlayerList(std::make_shared<Counted>(&value, 3));  // empties the redo list
  // Seven calls give five announcements: the first push on each list finds its redo list already
  // empty and announces nothing there.
  EXPECT_EQ(ears.heard,
            (std::vector<std::string>{"redo+object", "redo-object", "redo-object", "redo+player", "redo-player"}));
}

TEST_F(DURedoTest, AStepThatCannotBeReversedEndsTheRedoList) {
  Background background;
  OldBackground old;
  background.Choose("B");
  DURevocationMgr::AddObjectList(std::make_shared<DUBackGroundRevocation>(&old, DUBackGroundRevocationAttributes("Z")));
  // The old background gives no current key, so this undo has no inverse and adds no redo. The
  // next undo, of the other background, adds the one counted below.
  DURevocationMgr::RemoveObjectList();
  EXPECT_EQ(old.key, "Z");
  DURevocationMgr::RemoveObjectList();
  EXPECT_EQ(DURevocationMgr::GetRedoObjectListCount(), 1);
  background.Choose("C");
  DURevocationMgr::RemoveObjectList();
  // Pushing this record is a new change, which empties the redo list, and undoing it adds nothing,
  // so the count ends at 0.
  DURevocationMgr::AddObjectList(std::make_shared<DUBackGroundRevocation>(&old, DUBackGroundRevocationAttributes("Y")));
  DURevocationMgr::RemoveObjectList();  // not reversible: the background's redo cannot follow it
  EXPECT_EQ(DURevocationMgr::GetRedoObjectListCount(), 0);
}

TEST_F(DURedoTest, RecordsPushedWhileAStepIsReplayedAreIgnored) {
  DURevocationMgr::AddObjectList(std::make_shared<Pushy>());
  // The record pushes another while it runs. Were that accepted, it would stay on the undo list
  // and, as a new change, empty the redo list.
  DURevocationMgr::RemoveObjectList();
  EXPECT_EQ(DURevocationMgr::GetRevocationObjectListCount(), 0);
  EXPECT_EQ(DURevocationMgr::GetRedoObjectListCount(), 1);
  // The inverse pushes too and is ignored as well; the one undo record counted next is the redone
  // step itself.
  DURevocationMgr::RedoObjectList();
  EXPECT_EQ(DURevocationMgr::GetRevocationObjectListCount(), 1);
  EXPECT_EQ(DURevocationMgr::GetRedoObjectListCount(), 0);
}

TEST_F(DURedoTest, MovesScalesFlipsAndDeletesOfAPlacedObjectRedoExactly) {
  Box* box = MakeBox("guid-1");
  box->GetTransform()->SetPosition({1, 2, -0.001f});
  const Trans start = box->Now();
  box->Scale(1.4f);
  const Trans scaled = box->Now();
  box->Flip();
  const Trans flipped = box->Now();
  box->Drag({3, -1, -0.002f}, /*dropOnDeleteArea=*/true);
  const Trans deleted = box->Now();
  ASSERT_EQ(box->GetTransform()->Parent(), removed);

  // The second round runs on records made by the first round's redos, so it shows that these
  // restore as much as the originals did.
  for (int round = 0; round < 2; ++round) {  // undo and redo the whole history twice over
    DURevocationMgr::RemoveObjectList();
    EXPECT_EQ(box->GetTransform()->Parent(), stickers);
    ExpectSame(box->Now(), flipped);
    DURevocationMgr::RemoveObjectList();
    ExpectSame(box->Now(), scaled);
    DURevocationMgr::RemoveObjectList();
    ExpectSame(box->Now(), start);

    DURevocationMgr::RedoObjectList();
    ExpectSame(box->Now(), scaled);
    DURevocationMgr::RedoObjectList();
    ExpectSame(box->Now(), flipped);
    DURevocationMgr::RedoObjectList();
    // ExpectSame does not look at the parent, so the deletion itself needs this check of its own.
    EXPECT_EQ(box->GetTransform()->Parent(), removed);
    ExpectSame(box->Now(), deleted);
  }
  EXPECT_EQ(services.kept.back(), "objects:redone:box");
}

TEST_F(DURedoTest, AnUndonePlacementComesBackUnderItsNameAndLaterStepsFindIt) {
  Box* box = MakeBox("guid-2");
  // Pushed after the box exists, unlike the other records, because undoing it means removing the
  // object.
  DURevocationMgr::AddObjectList(std::make_shared<DUInitRevocation>(box));
  box->Drag({4, 4, -0.003f}, false);
  DURevocationMgr::RemoveObjectList();  // the move
  // From here on the box pointer is dead, and the object must be looked up by name.
  DURevocationMgr::RemoveObjectList();  // the placement: the object is gone
  EXPECT_EQ(Find(stickers, "guid-2"), nullptr);
  ASSERT_EQ(DURevocationMgr::GetRedoObjectListCount(), 2);

  DURevocationMgr::RedoObjectList();
  Box* again = Find(stickers, "guid-2");
  // An ASSERT, since the pointer is used below and a null must end the test here.
  ASSERT_NE(again, nullptr);
  // The record has to reach the new box: x becomes 4 on an object that did not exist when the move
  // was made.
  DURevocationMgr::RedoObjectList();  // the move was recorded about the old object
  EXPECT_NEAR(again->GetTransform()->Position().x, 4, 1e-4f);

  DURevocationMgr::RemoveObjectList();
  DURevocationMgr::RemoveObjectList();  // and the placement undoes again
  EXPECT_EQ(Find(stickers, "guid-2"), nullptr);
  DURevocationMgr::RedoObjectList();
  EXPECT_NE(Find(stickers, "guid-2"), nullptr);
}

TEST_F(DURedoTest, WithoutRedoServicesAPlacementUndoesButDoesNotRedo) {
  IDURedoServices::Install(nullptr);
  Box* box = MakeBox("guid-3");
  DURevocationMgr::AddObjectList(std::make_shared<DUInitRevocation>(box));
  // The box is still removed, but without services nothing can build it again, so no inverse
  // reaches the redo list.
  DURevocationMgr::RemoveObjectList();
  EXPECT_EQ(Find(stickers, "guid-3"), nullptr);
  EXPECT_EQ(DURevocationMgr::GetRedoObjectListCount(), 0);
}

}  // namespace
