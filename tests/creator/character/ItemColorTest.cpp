// Recolouring clothing and accessories in the creator: a coloured piece shows its tintable twin
// multiplied by the colour, each confirmed colour is one undo step that redo brings back, a
// piece keeps its colour while another is worn, "reset colour" returns to the authored look,
// and the colours travel in the character record.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "model/character/ItemColors.h"
#include "tests/creator/character/CharacterFixture.h"

namespace {

using Engine::Color;
using Testing::CharacterFixture;

// Recolours worn pieces through RevSetItemColor and judges the result by what the character shows:
// the category of a slot's part and the tint on it. SetClothEvent dresses the character first, and
// Records() then counts the undo steps. Dressing leaves steps too, so a test that counts must
// empty the shared undo list before it begins.
class ItemColorTest : public CharacterFixture {
 protected:
  /// The category and tint a slot's part n shows now.
  static std::string CategoryOf(DUSelectPlayer& p, CharacterSlot slot, std::size_t n = 0) {
    // A missing or null part reads as an empty string, so the comparison in the test fails instead
    // of crashing.
    const auto& parts = p.slotParts[SlotIndex(slot)];
    return n < parts.size() && parts[n] ? parts[n]->GetCategory() : std::string();
  }
  static Color TintOf(DUSelectPlayer& p, CharacterSlot slot, std::size_t n = 0) {
    // Indexed without a check, so the slot must already have a part n.
    return DUSelectPlayer::TintOf(p.slotParts[SlotIndex(slot)][n]);
  }
  static Engine::SaveRecord RecordOf(DUSelectPlayer& p) {
    Engine::SaveRecord dict;
    p.Serialize(dict);
    return dict;
  }
  // Neither colour is white, because white is the tint of an uncoloured piece.
  static constexpr Color kRed{0.9f, 0.2f, 0.25f, 1};
  static constexpr Color kBlue{0.2f, 0.4f, 0.9f, 1};
};

TEST_F(ItemColorTest, EachConfirmedColourIsOneUndoStepAndRedoBringsItBack) {
  DUSelectPlayer* p = MakePlayer();
  p->SetClothEvent(PlayerEvent::SetVest, "clothes3");
  // Dressing has left its own undo step; with the list emptied, the counts below are of colours
  // alone.
  DURevocationMgr::ClearPlayerList();
  // Cleared after dressing, so that only the recolouring can have set it again.
  scene->alterPlayer = false;

  p->RevSetItemColor(CharacterSlot::Vest, kRed);
  EXPECT_TRUE(scene->alterPlayer);
  EXPECT_EQ(Records(), 1);
  EXPECT_EQ(CategoryOf(*p, CharacterSlot::Vest), "vestTint");
  EXPECT_EQ(TintOf(*p, CharacterSlot::Vest), kRed);
  p->RevSetItemColor(CharacterSlot::Vest, kRed);
  EXPECT_EQ(Records(), 1) << "the same colour again is no step";
  p->RevSetItemColor(CharacterSlot::Vest, kBlue);
  EXPECT_EQ(Records(), 2);

  // The steps are red, then blue. The first undo takes blue back to red, the second takes red back
  // to no colour.
  DURevocationMgr::RemovePlayerList();
  EXPECT_EQ(TintOf(*p, CharacterSlot::Vest), kRed);
  DURevocationMgr::RemovePlayerList();
  EXPECT_EQ(CategoryOf(*p, CharacterSlot::Vest), "vest") << "undone to the authored pictures";
  EXPECT_EQ(TintOf(*p, CharacterSlot::Vest), Color::white());
  // The look holds no colour at all here, which differs from a stored white.
  EXPECT_FALSE(p->look.ItemColor(CharacterSlot::Vest));

  DURevocationMgr::RedoPlayerList();
  EXPECT_EQ(TintOf(*p, CharacterSlot::Vest), kRed);
  DURevocationMgr::RedoPlayerList();
  EXPECT_EQ(TintOf(*p, CharacterSlot::Vest), kBlue);
  EXPECT_EQ(CategoryOf(*p, CharacterSlot::Vest), "vestTint");
}

TEST_F(ItemColorTest, APieceKeepsItsColourWhileAnotherIsWornAndBothSidesOfACoatTakeIt) {
  DUSelectPlayer* p = MakePlayer();
  p->SetClothEvent(PlayerEvent::SetUpClothes, "clothes1");
  p->RevSetItemColor(CharacterSlot::UpClothes, kBlue);
  // This coat has two parts, front at 0 and back at 1, and each has a tintable twin of its own.
  EXPECT_EQ(CategoryOf(*p, CharacterSlot::UpClothes, 0), "upClothesTint");
  EXPECT_EQ(CategoryOf(*p, CharacterSlot::UpClothes, 1), "upClothesBackTint");
  EXPECT_EQ(TintOf(*p, CharacterSlot::UpClothes, 1), kBlue);

  p->SetClothEvent(PlayerEvent::SetUpClothes, "clothes20");
  EXPECT_EQ(CategoryOf(*p, CharacterSlot::UpClothes), "upClothes") << "another coat shows as authored";
  EXPECT_EQ(TintOf(*p, CharacterSlot::UpClothes), Color::white());
  // Nothing recolours between the two changes of coat, so the blue can only come from what was
  // kept for clothes1.
  p->SetClothEvent(PlayerEvent::SetUpClothes, "clothes1");
  EXPECT_EQ(CategoryOf(*p, CharacterSlot::UpClothes), "upClothesTint");
  EXPECT_EQ(TintOf(*p, CharacterSlot::UpClothes), kBlue) << "the first coat kept its colour";
}

TEST_F(ItemColorTest, ResetColourReturnsToTheAuthoredLookAsOneStep) {
  DUSelectPlayer* p = MakePlayer();
  p->SetClothEvent(PlayerEvent::SetHeadgear, "clothes4");
  p->RevSetItemColor(CharacterSlot::Headgear, kRed);
  // Drops the steps but leaves the hat red, so the reset is the only step counted.
  DURevocationMgr::ClearPlayerList();
  p->RevSetItemColor(CharacterSlot::Headgear, std::nullopt);
  EXPECT_EQ(Records(), 1);
  EXPECT_EQ(CategoryOf(*p, CharacterSlot::Headgear), "headgear");
  p->RevSetItemColor(CharacterSlot::Headgear, std::nullopt);
  EXPECT_EQ(Records(), 1) << "an authored piece has nothing to reset";
  // The reset's step has to carry the colour it removed, or undo could not bring the red back.
  DURevocationMgr::RemovePlayerList();
  EXPECT_EQ(TintOf(*p, CharacterSlot::Headgear), kRed);
}

TEST_F(ItemColorTest, ColoursAreSavedUnderKeysOfTheirOwnAndLoadBack) {
  DUSelectPlayer* p = MakePlayer();
  p->SetClothEvent(PlayerEvent::SetShoe, "clothes9");
  p->RevSetItemColor(CharacterSlot::Shoe, kRed);
  p->SetClothEvent(PlayerEvent::SetShoe, "clothes2");  // clothes9 remembers its colour
  p->RevSetItemColor(CharacterSlot::Shoe, kBlue);
  const Engine::SaveRecord record = RecordOf(*p);
  EXPECT_EQ(record.Get<Color>(ItemColorKey(CharacterSlot::Shoe, "clothes9")), kRed);
  // The key is spelled out here, slot label then item, to pin the saved form; a changed spelling
  // would lose the colours in existing saves.
  EXPECT_EQ(record.Get<Color>("itemColor.shoeLabel.clothes2"), kBlue);

  // Stored before the second MakePlayer, which loads the character under this ID.
  Store().Save(kId, record);
  DUSelectPlayer* again = MakePlayer();
  EXPECT_EQ(TintOf(*again, CharacterSlot::Shoe), kBlue);
  // The colour of a piece that is not worn has to survive the save as well.
  EXPECT_EQ(again->look.ItemColor(CharacterSlot::Shoe, "clothes9"), kRed);
}

}  // namespace
