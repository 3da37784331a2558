/*
 * Checks the undo stacks of DURevocationMgr, one for objects and one for players, together with
 * the records they hold. Fake scene objects write down the calls that records make on them. A
 * typical test pushes records, pops them through the manager and compares what the fakes or
 * message listeners noted. The stacks and the suit character provider are static state shared
 * between tests, so the fixture resets them before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/bus/MessagerCenter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeardMessages.h"
#include "undo/DURevocationMgr.h"
#include "undo/Revocations.h"

namespace {

using Engine::Vector3;

/// Records every undo-stack announcement in order.
struct Announcements : Testing::HeardMessages {
  // All four messages feed one list, so the order between the two stacks can be checked as well as
  // the order within each.
  Announcements()
      : HeardMessages({{Nimbra::Messages::OnRevocationAddObjectList, "add-object"},
                       {Nimbra::Messages::OnRevocationRemoveObjectList, "remove-object"},
                       {Nimbra::Messages::OnRevocationAddPlayerList, "add-player"},
                       {Nimbra::Messages::OnRevocationRemovePlayerList, "remove-player"}}) {}
};

/// A placed object that records what the undo records ask of it.
class FakeDraggable : public Engine::Object, public IDUDraggableRevocationItem, public IDUFlipRevocationItem {
 public:
  std::vector<std::string> calls;
  // Keeps just the x of each restored position; the ten-entry test stores the push number there,
  // so this list reads as the order of undoing.
  std::vector<float> restoredX;
  void RevocationInit() override { calls.push_back("init"); }
  void RevocationTransform(const Trans& trans) override {
    calls.push_back("transform");
    restoredX.push_back(trans.Pos().x);
  }
  void RevocationRemove() override { calls.push_back("remove"); }
  void RevocationFlip(const DuFlipAttributes& a) override { calls.push_back(a.flipx ? "flip:true" : "flip:false"); }
};

/// A background that pushes the key it showed before every change, as the main screen does.
class FakeBackground : public Engine::Object, public IDUSpriteKeyRevocationItem {
 public:
  std::string key = "default";
  void Choose(const std::string& next) {
    // The record must take the key before it is overwritten below. Swapped round, it would hold
    // the new key and undo would change nothing.
    DURevocationMgr::AddObjectList(
        std::make_shared<DUBackGroundRevocation>(this, DUBackGroundRevocationAttributes(key)));
    key = next;
  }
  // Writes the key directly instead of through Choose, so restoring a key pushes no further
  // record.
  void LoadSprite(const std::string& k) override { key = k; }
};

// Takes both whole-suit and single-garment undo calls into one list, so their order can be
// compared.
class FakeCharacter : public Engine::Object, public IDUSuitTarget, public IDUChangeClothRevocationItem {
 public:
  std::vector<std::string> calls;
  void Revocation(const std::string& e, const std::string& key, Engine::Color c, std::int32_t i) override {
    // std::to_string prints a float with six decimals, so a red of 1 appears as 1.000000 in the
    // expected strings.
    calls.push_back(e + ":" + key + ":" + std::to_string(c.r) + ":" + std::to_string(i));
  }
  void SetSlotLabel(CharacterSlot slot, const std::string& l) override {
    // The prefix comes from the slot table, giving entries such as SetHeadgear:hat.
    calls.push_back(std::string(SlotInfo(slot).setterName) + ":" + l);
  }
  void SetHair(const std::string& l, std::int32_t i) override {
    calls.push_back("SetHair:" + l + ":" + std::to_string(i));
  }
  // Only green is logged; the suit test gives eyebrows 0.25 and hands 0.5 so that a mix-up of the
  // two would show.
  void SetEyebrowColor(Engine::Color c) override { calls.push_back("SetEyebrowColor:" + std::to_string(c.g)); }
  void SetHandColor(Engine::Color c) override { calls.push_back("SetHandColor:" + std::to_string(c.g)); }
};

// Stands for a record that fails while being undone, to show what the manager does with the
// exception.
class Thrower : public IDURevocation {
 public:
  void Execute() override { throw std::runtime_error("broken"); }
};

class DURevocationMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Debug::SetConsoleEnabled(false);
    DURevocationMgr::ClearAllList();
    // Tests install lambdas that capture a local character by reference, so one left from an
    // earlier test must not be called in the next.
    DUSuitRevocation::SetCurrentCharacterProvider(nullptr);
  }
  void TearDown() override {
    DURevocationMgr::ClearAllList();
    Engine::Debug::SetConsoleEnabled(true);
  }
};

TEST_F(DURevocationMgrTest, KeepsTheTenNewestAndUndoesThemNewestFirst) {
  FakeDraggable item;
  // The push number travels in x. The eleventh push drops the oldest record, x = 1, which leaves
  // 11 down to 2 to undo.
  for (int i = 1; i <= 11; ++i)
    DURevocationMgr::AddObjectList(std::make_shared<DUDraggableRevocation>(
        &item, Trans(Vector3(static_cast<float>(i), 0, 0), Vector3(), Vector3::one())));
  EXPECT_EQ(DURevocationMgr::GetRevocationObjectListCount(), 10);
  for (int i = 0; i < 10; ++i) DURevocationMgr::RemoveObjectList();
  EXPECT_EQ(item.restoredX, (std::vector<float>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
  EXPECT_EQ(DURevocationMgr::GetRevocationObjectListCount(), 0);
  DURevocationMgr::RemoveObjectList();  // empty: nothing more is restored
  EXPECT_EQ(item.restoredX.size(), 10u);
}

TEST_F(DURevocationMgrTest, AnnouncesEveryChangeOnItsOwnStacksMessages) {
  FakeDraggable item;
  // Created after SetUp has run, since the ClearAllList there would otherwise put two removals at
  // the front of the list.
  Announcements ears;
  DURevocationMgr::AddObjectList(std::make_shared<DUInitRevocation>(&item));
  DURevocationMgr::AddPlayerList(std::make_shared<DURemoveRevocation>(&item));
  DURevocationMgr::RemoveObjectList();
  DURevocationMgr::RemoveObjectList();  // empty, still announced so the button refreshes
  DURevocationMgr::RemovePlayerList();
  DURevocationMgr::RemovePlayerList();
  // Both stacks are already empty, yet clearing still announces one removal for each, the object
  // stack first. These are the last two of the eight entries.
  DURevocationMgr::ClearAllList();
  EXPECT_EQ(ears.heard, (std::vector<std::string>{"add-object", "add-player", "remove-object", "remove-object",
                                                  "remove-player", "remove-player", "remove-object", "remove-player"}));
  // Four pops but two calls: popping an empty stack announces without running anything.
  EXPECT_EQ(item.calls, (std::vector<std::string>{"init", "remove"}));
}

TEST_F(DURevocationMgrTest, StacksAreIndependentAndClearEmptiesOnlyOne) {
  FakeDraggable item;
  DURevocationMgr::AddObjectList(std::make_shared<DUInitRevocation>(&item));
  DURevocationMgr::AddPlayerList(std::make_shared<DUInitRevocation>(&item));
  DURevocationMgr::AddPlayerList(std::make_shared<DUInitRevocation>(&item));
  DURevocationMgr::ClearPlayerList();
  EXPECT_EQ(DURevocationMgr::GetRevocationObjectListCount(), 1);
  EXPECT_EQ(DURevocationMgr::GetRevocationPlayerListCount(), 0);
  EXPECT_EQ(DURevocationMgr::GetRevocationPlayerLastItem(), nullptr);
}

TEST_F(DURevocationMgrTest, EachUndoRestoresTheKeyItsChangeRecorded) {
  FakeBackground background;
  background.key = "A";
  background.Choose("B");
  DURevocationMgr::RemoveObjectList();
  EXPECT_EQ(background.key, "A");
  // Records "A" again, because the undo put that key back. Had the undo left "B" in place, this
  // record would hold "B" and the last check would fail.
  background.Choose("C");
  DURevocationMgr::RemoveObjectList();
  EXPECT_EQ(background.key, "A");
}

TEST_F(DURevocationMgrTest, UndoOfARecordPushedTwiceDropsOnlyTheNewestEntry) {
  FakeCharacter character;
  DUSuitRevocation::SetCurrentCharacterProvider([&] { return Engine::Ref<IDUSuitTarget>(&character); });
  auto suit = std::make_shared<DUSuitRevocation>();
  suit->SetAttributes(DuSuitAttributes{});
  DURevocationMgr::AddPlayerList(suit);
  DURevocationMgr::AddPlayerList(std::make_shared<DUChangeClothRevocation>(
      &character, DuChangeClothAttributes("SetShoe", "shoe2", Engine::Color::white(), 0)));
  // The same record now lies at the bottom and the top, with the garment between. Removal that
  // searched for the record instead of taking the top position could drop the wrong entry or both,
  // and the count of 2 below would be off.
  DURevocationMgr::AddPlayerList(suit);
  DURevocationMgr::RemovePlayerList();
  EXPECT_EQ(DURevocationMgr::GetRevocationPlayerListCount(), 2);
  DURevocationMgr::RemovePlayerList();
  // The first undo also logged a whole suit, so only the last call belongs to the garment record.
  EXPECT_EQ(character.calls.back(), "SetShoe:shoe2:1.000000:0");
  EXPECT_EQ(DURevocationMgr::GetRevocationPlayerLastItem(), suit);
}

TEST_F(DURevocationMgrTest, RecordsPassTheirPayloadToTheirItem) {
  FakeDraggable box;
  // Pushed as true then false, so undoing newest first must log false before true.
  DURevocationMgr::AddObjectList(std::make_shared<DUFlipRevocation>(&box, DuFlipAttributes(true)));
  DURevocationMgr::AddObjectList(std::make_shared<DUFlipRevocation>(&box, DuFlipAttributes(false)));
  DURevocationMgr::RemoveObjectList();
  DURevocationMgr::RemoveObjectList();
  EXPECT_EQ(box.calls, (std::vector<std::string>{"flip:false", "flip:true"}));
  const Trans full(Vector3(1, 2, 3), Vector3(0, 0, 45), Vector3(2, 2, 2), Vector3(0, 0, 10), true);
  EXPECT_EQ(full.ChildEulerAngle().z, 10);
  EXPECT_TRUE(full.ChildFlipX());
  // Without the last two arguments, the child angle defaults to zero and the child flip to false.
  const Trans plain(Vector3(1, 2, 3), Vector3(), Vector3::one());
  EXPECT_EQ(plain.ChildEulerAngle().z, 0);
  EXPECT_FALSE(plain.ChildFlipX());
}

TEST_F(DURevocationMgrTest, SuitUndoDressesEverySlotOfTheCurrentCharacterThenItsColoursThenRefreshes) {
  FakeCharacter character;
  DUSuitRevocation::SetCurrentCharacterProvider([&] { return Engine::Ref<IDUSuitTarget>(&character); });
  DuSuitAttributes outfit;
  outfit.Label(CharacterSlot::Headgear) = "hat";
  outfit.Label(CharacterSlot::Hair) = "bob";
  outfit.hairIndex = 3;
  outfit.Label(CharacterSlot::LegAccessories) = "anklet";
  outfit.setEyebrowColor = Engine::Color(0, 0.25f, 0);
  outfit.setHandColor = Engine::Color(0, 0.5f, 0);
  Testing::HeardMessages ears({Nimbra::Messages::UpdateToggle, Nimbra::Messages::UpdateColor});
  // Executed directly, without a stack. The first argument is null, so the calls logged on the
  // character show that it was reached through the provider.
  DUSuitRevocation(nullptr, outfit).Execute();

  // Hair with its colour first, then every other slot once in the order of the slot table.
  std::vector<std::string> expected{"SetHair:bob:3"};
  // Slots the outfit never labelled are expected too, with whatever label they hold by default:
  // undo sets every slot, not just the filled ones.
  for (const CharacterSlotInfo& row : kCharacterSlots)
    if (row.slot != CharacterSlot::Hair) expected.push_back(std::string(row.setterName) + ":" + outfit.Label(row.slot));
  expected.insert(expected.end(), {"SetEyebrowColor:0.250000", "SetHandColor:0.500000"});
  // One hair call, one call for each other slot and two colours make the slot count plus two.
  ASSERT_EQ(expected.size(), kCharacterSlotCount + 2);
  // The expected list is built from the slot table itself, so these two literal entries pin down
  // setter names that a wrong table would otherwise carry into both sides.
  EXPECT_NE(std::find(expected.begin(), expected.end(), "SetHeadgear:hat"), expected.end());
  EXPECT_NE(std::find(expected.begin(), expected.end(), "SetLegAccessories:anklet"), expected.end());
  EXPECT_EQ(character.calls, expected);
  EXPECT_EQ(ears.heard, (std::vector<std::string>{"UpdateToggle", "UpdateColor"}));
}

TEST_F(DURevocationMgrTest, RecordsOfVanishedObjectsOrBrokenRecordsAreDroppedWithALog) {
  Testing::LogCapture log;
  {
    // The object dies at the closing brace while its record stays on the stack.
    auto gone = std::make_unique<FakeDraggable>();
    DURevocationMgr::AddObjectList(std::make_shared<DUInitRevocation>(gone.get()));
  }
  DURevocationMgr::AddObjectList(std::make_shared<Thrower>());
  DURevocationMgr::AddPlayerList(std::make_shared<DUSuitRevocation>());  // no character to dress
  DURevocationMgr::AddObjectList(nullptr);
  // Two, not three: the null record was never stored.
  EXPECT_EQ(DURevocationMgr::GetRevocationObjectListCount(), 2);
  // Runs the throwing record first, as the newest. Its exception must not escape, and the record
  // must leave the stack so that the next call reaches the one below.
  DURevocationMgr::RemoveObjectList();
  DURevocationMgr::RemoveObjectList();
  DURevocationMgr::RemovePlayerList();
  EXPECT_EQ(DURevocationMgr::GetRevocationObjectListCount(), 0);
  EXPECT_EQ(DURevocationMgr::GetRevocationPlayerListCount(), 0);
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "undo failed: broken"));
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "DUInitRevocation: the object to restore no longer exists"));
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "no character to dress"));
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "refused an empty undo record"));
}

}  // namespace
