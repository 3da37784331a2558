// Redo in the creator: every kind of character change, undone and redone, gives back exactly
// the character record from before the undo.
#include <gtest/gtest.h>

#include "tests/creator/character/CharacterFixture.h"
#include "undo/Revocations.h"

namespace {

using Engine::Color;
using Testing::CharacterFixture;

// Makes a chain of different changes to one character, keeps its serialized record after each,
// then walks the chain back by undo and forward by redo, comparing records at each stop. Comparing
// whole records catches a field that an undo or redo forgets. The suit record reaches the
// character through a static provider, which has to be set before the walk and cleared before the
// character goes away.
class DUSelectPlayerRedoTest : public CharacterFixture {
 protected:
  void TearDown() override {
    // The provider holds a plain pointer to this test's character, so it is cleared before the
    // base class takes the scene down.
    DUSuitRevocation::SetCurrentCharacterProvider(nullptr);
    CharacterFixture::TearDown();
  }
  // Serializes into a fresh record in memory, so looking at the state does not touch the save
  // file.
  static Engine::SaveRecord RecordOf(DUSelectPlayer& p) {
    Engine::SaveRecord dict;
    p.Serialize(dict);
    return dict;
  }
};

TEST_F(DUSelectPlayerRedoTest, EveryKindOfChangeRedoesToTheExactRecordBeforeItsUndo) {
  DUSelectPlayer* p = MakePlayer();
  DUSuitRevocation::SetCurrentCharacterProvider([p] { return Engine::Ref<IDUSuitTarget>(p); });
  DURevocationMgr::ClearPlayerList();

  // Holds the look before the first change too, so seven changes give eight states and states[i]
  // is the look after i changes.
  std::vector<Engine::SaveRecord> states{RecordOf(*p)};
  auto changed = [&] { states.push_back(RecordOf(*p)); };
  p->SetClothEvent(PlayerEvent::SetShoe, "clothes3");
  changed();
  p->SetClothEvent(PlayerEvent::SetHair, "clothes2", {}, 4);
  changed();
  p->SetClothEvent(PlayerEvent::SetBodyAndHandColor, "clothes1", Color(0.6f, 0.4f, 0.3f, 1));
  changed();
  p->RevSetEyebrowColor(Color(0.2f, 0.5f, 0.9f, 1));
  changed();
  p->SetClothEvent(PlayerEvent::SetShoeSort, "64");
  changed();
  p->SetClothEvent(PlayerEvent::SetUpClothesSort, "66");
  changed();
  // The snapshot is taken before SetSuit, or undo would bring back the new look. SetSuit and
  // SetEyebrowColor record nothing themselves, so both belong to this one record: six changes
  // before it plus this one make seven.
  DURevocationMgr::AddPlayerList(
      std::make_shared<DUSuitRevocation>(Engine::Ref<IDURevocationItem>(p), p->GetSuitBeforeClothes()));
  p->SetSuit("clothes4", "clothes3", 2);
  p->SetEyebrowColor(Color::red());
  changed();
  ASSERT_EQ(Records(), 7);

  // The index is unsigned, so it is tested and lowered in the condition: with eight states the
  // body sees 6 down to 0 and never a wrapped value.
  for (std::size_t i = states.size() - 1; i-- > 0;) {
    DURevocationMgr::RemovePlayerList();
    EXPECT_EQ(RecordOf(*p), states[i]) << "undo to state " << i;
  }
  // Undone records are not lost but wait in the redo list, one for each undo.
  EXPECT_EQ(DURevocationMgr::GetRedoPlayerListCount(), 7);
  for (std::size_t i = 1; i < states.size(); ++i) {
    DURevocationMgr::RedoPlayerList();
    EXPECT_EQ(RecordOf(*p), states[i]) << "redo to state " << i;
  }
  EXPECT_EQ(Records(), 7);
  EXPECT_EQ(DURevocationMgr::GetRedoPlayerListCount(), 0);

  // Two undos put two records in the redo list, so the zero after the next change shows that it
  // was emptied.
  DURevocationMgr::RemovePlayerList();
  DURevocationMgr::RemovePlayerList();
  p->SetClothEvent(PlayerEvent::SetGlasses, "clothes1");  // a new change empties the redo list
  EXPECT_EQ(DURevocationMgr::GetRedoPlayerListCount(), 0);
}

}  // namespace
