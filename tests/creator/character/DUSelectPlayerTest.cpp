// The character model: what a player's change records for undo, what undo puts back, the
// look of a new character and the character record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "tests/creator/character/CharacterFixture.h"
#include "tests/support/HeardMessages.h"
#include "undo/Revocations.h"

namespace {

using Engine::Color;
using Testing::CharacterFixture;
using Testing::HeardMessages;
using Part = DUSelectPlayer::SpritePart;

Color Tint(const Part& part) { return DUSelectPlayer::TintOf(part); }
bool Active(const Part& part) { return part->GetSceneObject()->ActiveSelf(); }

/// A single-label slot: its event, undo name, label key and the part that shows it.
struct LabelSlot {
  PlayerEvent event;
  const char* undoName;
  // The same key names the label in playerLableData and in the saved record.
  const char* key;
  // A function instead of a part, because the table is shared by all tests while the parts belong
  // to the character a test has just made.
  std::function<Part(DUSelectPlayer&)> part;
};

// Built on first use and then shared. Hair, body and tattoo are left out: hair also needs a colour
// index, body also sets the skin, and a tattoo event changes nothing. The coat is looked up at its
// second part, so the checks show that a label reaches beyond the first one.
const std::vector<LabelSlot>& LabelSlots() {
  static const std::vector<LabelSlot> slots = {
      {PlayerEvent::SetEyebrow, "SetEyebrow", "eyebrowLabel",
       [](DUSelectPlayer& p) { return p.PartOf(CharacterSlot::Eyebrow); }},
      {PlayerEvent::SetEye, "SetEye", "eyeLabel",
       [](DUSelectPlayer& p) { return p.slotParts[SlotIndex(CharacterSlot::Eye)].front(); }},
      {PlayerEvent::SetMouth, "SetMouth", "mouthLabel",
       [](DUSelectPlayer& p) { return p.PartOf(CharacterSlot::Mouth); }},
      {PlayerEvent::SetBlush, "SetBlush", "blushLabel",
       [](DUSelectPlayer& p) { return p.PartOf(CharacterSlot::Blush); }},
      {PlayerEvent::SetVest, "SetVest", "vestLabel", [](DUSelectPlayer& p) { return p.PartOf(CharacterSlot::Vest); }},
      {PlayerEvent::SetDownClothes, "SetDownClothes", "downClothesLabel",
       [](DUSelectPlayer& p) { return p.PartOf(CharacterSlot::DownClothes); }},
      {PlayerEvent::SetUpClothes, "SetUpClothes", "upClothesLabel",
       [](DUSelectPlayer& p) { return p.slotParts[SlotIndex(CharacterSlot::UpClothes)][1]; }},
      {PlayerEvent::SetSock, "SetSock", "sockLabel", [](DUSelectPlayer& p) { return p.PartOf(CharacterSlot::Sock); }},
      {PlayerEvent::SetShoe, "SetShoe", "shoeLabel", [](DUSelectPlayer& p) { return p.PartOf(CharacterSlot::Shoe); }},
      {PlayerEvent::SetHeadgear, "SetHeadgear", "headgearLabel",
       [](DUSelectPlayer& p) { return p.PartOf(CharacterSlot::Headgear); }},
      {PlayerEvent::SetEarrings, "SetEarrings", "earringsLabel",
       [](DUSelectPlayer& p) { return p.PartOf(CharacterSlot::Earrings); }},
      {PlayerEvent::SetFaceAccessories, "SetFaceAccessories", "faceAccessoriesLabel",
       [](DUSelectPlayer& p) { return p.PartOf(CharacterSlot::FaceAccessories); }},
      {PlayerEvent::SetNecklace, "SetNecklace", "necklaceLabel",
       [](DUSelectPlayer& p) { return p.PartOf(CharacterSlot::Necklace); }},
      {PlayerEvent::SetBags, "SetBags", "bagsLabel", [](DUSelectPlayer& p) { return p.PartOf(CharacterSlot::Bags); }},
      {PlayerEvent::SetBackOrnament, "SetBackOrnament", "backOrnamentLabel",
       [](DUSelectPlayer& p) { return p.PartOf(CharacterSlot::BackOrnament); }},
      {PlayerEvent::SetGlasses, "SetGlasses", "glassesLabel",
       [](DUSelectPlayer& p) { return p.PartOf(CharacterSlot::Glasses); }},
      {PlayerEvent::SetLegAccessories, "SetLegAccessories", "legAccessoriesLabel",
       [](DUSelectPlayer& p) { return p.PartOf(CharacterSlot::LegAccessories); }},
  };
  return slots;
}

// MakePlayer steps the scene once before it returns, so by then the character has taken its
// defaults or loaded its record. A test that wants a record loaded must therefore store it before
// that call.
class DUSelectPlayerTest : public CharacterFixture {};

// With no record under the ID, the start applies the defaults and sets alterPlayer, yet leaves the
// undo stack empty. A loaded character leaves the flag alone, as a later test shows.
TEST_F(DUSelectPlayerTest, NewCharacterWearsTheDefaultsAndCountsAsChanged) {
  DUSelectPlayer* p = MakePlayer();
  EXPECT_EQ(p->GetSceneObject()->Name(), kId);
  EXPECT_TRUE(scene->alterPlayer);
  EXPECT_EQ(Records(), 0);

  // The whole map is compared, so an extra key fails as much as a missing one. Values are text,
  // the hair index included; colours and draw orders are not kept here.
  const std::map<std::string, std::string> expected = {
      {"hairLabel", "clothes1"},
      {"hairIndex", "0"},
      {"headgearLabel", "clothes0"},
      {"earringsLabel", "clothes0"},
      {"faceAccessoriesLabel", "clothes0"},
      {"bagsLabel", "clothes0"},
      {"upClothesLabel", "clothes0"},
      {"necklaceLabel", "clothes0"},
      {"vestLabel", "clothes0"},
      {"downClothesLabel", "clothes0"},
      {"shoeLabel", "clothes0"},
      {"sockLabel", "clothes0"},
      {"backOrnamentLabel", "clothes0"},
      {"eyebrowLabel", "clothes2"},
      {"mouthLabel", "clothes1"},
      {"eyeLabel", "clothes1"},
      {"blushLabel", "clothes1"},
      {"bodyLabel", "clothes2"},
      {"glassesLabel", "clothes0"},
      {"legAccessoriesLabel", "clothes0"},
  };
  EXPECT_EQ(p->playerLableData, expected);
  // The label lives twice, in the map and on the part itself, and both must agree.
  for (const auto& slot : LabelSlots())
    EXPECT_EQ(DUSelectPlayer::LabelOf(slot.part(*p)), expected.at(slot.key)) << slot.key;
  EXPECT_EQ(DUSelectPlayer::LabelOf(p->PartOf(CharacterSlot::Body)), "clothes2");
  EXPECT_EQ(DUSelectPlayer::LabelOf(p->forntHairs[0]), "clothes1");
  EXPECT_EQ(DUSelectPlayer::LabelOf(p->backHairs[0]), "clothes1");
  // There is one front and one back part for each hair colour, and just the pair at hairIndex is
  // switched on.
  for (std::size_t i = 0; i < p->forntHairs.size(); ++i) {
    EXPECT_EQ(Active(p->forntHairs[i]), i == 0) << i;
    EXPECT_EQ(Active(p->backHairs[i]), i == 0) << i;
  }
  EXPECT_EQ(Tint(p->handAndEyeshadow[0]), DUSelectPlayer::kDefaultHandColor);
  EXPECT_EQ(Tint(p->PartOf(CharacterSlot::Eyebrow)), Color::black());
  EXPECT_EQ(DUSelectPlayer::SortingOrderOf(p->PartOf(CharacterSlot::Shoe)), 66);
  EXPECT_EQ(DUSelectPlayer::SortingOrderOf(p->PartOf(CharacterSlot::Vest)), 64);
  // Stood at its place under the parent it was made under.
  EXPECT_EQ(p->GetTransform()->Parent(), stage);
  EXPECT_EQ(p->GetTransform()->LocalPosition(), DUSelectPlayer::kStartLocalPosition);
}

// Takes one slot at a time through change, record and undo. The defaults run from clothes0 to
// clothes2, so clothes3 is a real change for all of them, and the undo empties the stack before
// the next slot begins.
TEST_F(DUSelectPlayerTest, EveryLabelSlotRecordsItsPreviousLabelAndUndoPutsItBack) {
  DUSelectPlayer* p = MakePlayer();
  for (const auto& slot : LabelSlots()) {
    SCOPED_TRACE(slot.undoName);
    const std::string before = DUSelectPlayer::LabelOf(slot.part(*p));
    p->SetClothEvent(slot.event, "clothes3");
    EXPECT_EQ(DUSelectPlayer::LabelOf(slot.part(*p)), "clothes3");
    EXPECT_EQ(p->playerLableData[slot.key], "clothes3");
    auto change = LastChange();
    ASSERT_TRUE(change);
    EXPECT_EQ(change->Attributes()._objEvent, slot.undoName);
    // The record holds the old label, not the new one: for the eyebrow _key is "clothes2" while
    // the part already shows "clothes3". White and 0 fill the colour and hair index, which these
    // slots do not use.
    EXPECT_EQ(change->Attributes()._key, before);
    EXPECT_EQ(change->Attributes()._color, Color::white());
    EXPECT_EQ(change->Attributes()._hairIndex, 0);

    // Takes the newest record off the stack and has the character apply it. That goes back through
    // the character's setters, and if it recorded a change of its own the count below would be 1
    // and undo would never reach the end.
    DURevocationMgr::RemovePlayerList();
    EXPECT_EQ(DUSelectPlayer::LabelOf(slot.part(*p)), before);
    EXPECT_EQ(p->playerLableData[slot.key], before);
    EXPECT_EQ(Records(), 0) << "undo must not record";
  }
}

// A choice does two separate things: it may leave an undo record, and it marks the character as
// altered and refreshes the button. These cases must skip the first and still do the second.
TEST_F(DUSelectPlayerTest, ChoosingWhatIsWornRecordsNothingButStillCountsAsAChoice) {
  DUSelectPlayer* p = MakePlayer();
  struct Case {
    const char* name;
    std::function<void()> choose;
  };
  const std::vector<Case> cases = {
      {"same eye", [p] { p->SetClothEvent(PlayerEvent::SetEye, "clothes1"); }},
      {"same coat", [p] { p->SetClothEvent(PlayerEvent::SetUpClothes, "clothes0"); }},
      {"same hair and colour", [p] { p->SetClothEvent(PlayerEvent::SetHair, "clothes1", {}, 0); }},
      {"same body, other skin", [p] { p->SetClothEvent(PlayerEvent::SetBodyAndHandColor, "clothes2", Color::red()); }},
      {"tattoo", [p] { p->SetClothEvent(PlayerEvent::SetTattoo, "clothes5"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, since a new character and the case before both leave it true.
    scene->alterPlayer = false;
    // A fresh listener in each round, so the expected count of 1 belongs to this case alone.
    HeardMessages emptyBtn({Nimbra::Messages::UpdateEmptyBtn});
    c.choose();
    EXPECT_EQ(Records(), 0);
    EXPECT_TRUE(scene->alterPlayer);
    EXPECT_EQ(emptyBtn.heard.size(), 1u);
  }
  // For a body the label alone decides whether there is a change: "clothes2" is already worn, so
  // the red skin that came with it is dropped too. The tattoo keeps "clothes0" although "clothes5"
  // was chosen.
  EXPECT_EQ(DUSelectPlayer::LabelOf(p->PartOf(CharacterSlot::Body)), "clothes2");
  EXPECT_EQ(Tint(p->handAndEyeshadow[0]), DUSelectPlayer::kDefaultHandColor);
  EXPECT_EQ(DUSelectPlayer::LabelOf(p->tattoo), "clothes0");
}

// For hair, the label and the colour index together make up what is worn. Going from clothes1 in
// colour 0 to clothes1 in colour 2 counts as a change, and the record needs the old index to undo
// it.
TEST_F(DUSelectPlayerTest, SameHairInAnotherColourIsAChangeUndoneWithItsIndex) {
  DUSelectPlayer* p = MakePlayer();
  p->SetClothEvent(PlayerEvent::SetHair, "clothes1", {}, 2);
  ASSERT_EQ(Records(), 1);
  EXPECT_EQ(LastChange()->Attributes()._objEvent, "SetHair");
  EXPECT_EQ(LastChange()->Attributes()._key, "clothes1");
  EXPECT_EQ(LastChange()->Attributes()._hairIndex, 0);
  EXPECT_EQ(p->hairIndex, 2);
  EXPECT_EQ(p->playerLableData["hairIndex"], "2");
  // Front and back hair must switch together, or the character would show two colours at once.
  EXPECT_TRUE(Active(p->forntHairs[2]) && Active(p->backHairs[2]));
  EXPECT_FALSE(Active(p->forntHairs[0]) || Active(p->backHairs[0]));
  EXPECT_EQ(DUSelectPlayer::LabelOf(p->backHairs[2]), "clothes1");

  // The colour stays at 2 and just the style changes, so this record holds clothes1 with index 2,
  // where the first one held clothes1 with index 0.
  p->SetClothEvent(PlayerEvent::SetHair, "clothes4", {}, 2);
  EXPECT_EQ(LastChange()->Attributes()._key, "clothes1");
  EXPECT_EQ(LastChange()->Attributes()._hairIndex, 2);

  // Newest first: the first undo returns to clothes1 in colour 2, the second to clothes1 in colour
  // 0.
  DURevocationMgr::RemovePlayerList();
  DURevocationMgr::RemovePlayerList();
  EXPECT_EQ(p->hairIndex, 0);
  EXPECT_TRUE(Active(p->forntHairs[0]));
  EXPECT_FALSE(Active(p->forntHairs[2]));
  EXPECT_EQ(p->playerLableData["hairLabel"], "clothes1");
}

TEST_F(DUSelectPlayerTest, HairColourOutsideTheHairPartsIsRefused) {
  DUSelectPlayer* p = MakePlayer();
  Testing::LogCapture log;
  // The nearest values outside the range at both ends: valid indices run from 0 to size() - 1. The
  // recording event and the plain setter are both tried, as each can be called directly.
  for (int index : {-1, static_cast<int>(p->forntHairs.size())}) {
    p->SetClothEvent(PlayerEvent::SetHair, "clothes3", {}, index);
    p->SetHair("clothes3", index);
  }
  EXPECT_EQ(Records(), 0);
  EXPECT_EQ(p->hairIndex, 0);
  // The refusal covers the whole choice: the valid label "clothes3" is not applied either.
  EXPECT_EQ(DUSelectPlayer::LabelOf(p->forntHairs[0]), "clothes1");
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "hair colour"));
}

// One event changes body and skin, so one record has to carry both old values: the label in _key
// and the colour in _color.
TEST_F(DUSelectPlayerTest, UndoOfABodyChangeBringsBackTheBodyAndTheSkinColour) {
  DUSelectPlayer* p = MakePlayer();
  const Color tan{0.8f, 0.6f, 0.45f, 1};
  p->SetClothEvent(PlayerEvent::SetBodyAndHandColor, "clothes4", tan);
  EXPECT_EQ(DUSelectPlayer::LabelOf(p->PartOf(CharacterSlot::Body)), "clothes4");
  EXPECT_EQ(Tint(p->handAndEyeshadow[0]), tan);
  ASSERT_EQ(Records(), 1);
  EXPECT_EQ(LastChange()->Attributes()._color, DUSelectPlayer::kDefaultHandColor);

  // A body without a colour gets black skin, as the lists never do that.
  p->SetClothEvent(PlayerEvent::SetBodyAndHandColor, "clothes5");
  EXPECT_EQ(p->handColor, Color::black());

  // Two changes made two records. The first undo leads back to clothes4 with the tan skin, the
  // second to clothes2 with the default skin.
  DURevocationMgr::RemovePlayerList();
  DURevocationMgr::RemovePlayerList();
  EXPECT_EQ(DUSelectPlayer::LabelOf(p->PartOf(CharacterSlot::Body)), "clothes2");
  EXPECT_EQ(p->handColor, DUSelectPlayer::kDefaultHandColor);
  EXPECT_EQ(Tint(p->handAndEyeshadow[0]), DUSelectPlayer::kDefaultHandColor);
}

TEST_F(DUSelectPlayerTest, TheLastHandAndEyeshadowPartKeepsItsOwnTint) {
  DUSelectPlayer* p = MakePlayer();
  // Taken before any skin colour is set, as the value the last part has to keep.
  const Color last = Tint(p->handAndEyeshadow.back());
  // Several colours, so that one which happens to equal the last part's own tint cannot make the
  // test pass by itself.
  for (Color skin : {Color{0.5f, 0.3f, 0.2f, 1}, Color::red(), Color::white()}) {
    p->SetHandColor(skin);
    for (std::size_t i = 0; i + 1 < p->handAndEyeshadow.size(); ++i) EXPECT_EQ(Tint(p->handAndEyeshadow[i]), skin);
    EXPECT_EQ(Tint(p->handAndEyeshadow.back()), last);
  }
}

TEST_F(DUSelectPlayerTest, EyebrowColourRecordsOnlyARealChangeButAlwaysApplies) {
  DUSelectPlayer* p = MakePlayer();
  // Within the tolerance: nothing to undo, yet the exact colour is applied.
  const Color nearlyBlack{0.000001f, 0, 0, 1};
  // The eyebrows start black, and red differs by just 0.000001, which is too little for an undo
  // step.
  p->RevSetEyebrowColor(nearlyBlack);
  EXPECT_EQ(Records(), 0);
  EXPECT_EQ(p->eyebrowColor, nearlyBlack);
  EXPECT_EQ(Tint(p->PartOf(CharacterSlot::Eyebrow)), nearlyBlack);

  const Color brown{0.4f, 0.25f, 0.1f, 1};
  p->RevSetEyebrowColor(brown);
  ASSERT_EQ(Records(), 1);
  // A colour change has no label, so _key stays empty and _color holds the colour worn just before
  // brown. Undo goes back to that one, not to the default.
  EXPECT_EQ(LastChange()->Attributes()._objEvent, "SetEyebrowColor");
  EXPECT_EQ(LastChange()->Attributes()._key, "");
  EXPECT_EQ(LastChange()->Attributes()._color, nearlyBlack);
  DURevocationMgr::RemovePlayerList();
  EXPECT_EQ(Tint(p->PartOf(CharacterSlot::Eyebrow)), nearlyBlack);
}

TEST_F(DUSelectPlayerTest, DrawOrderSwitchesAlwaysRecordAndRefuseNonNumbers) {
  DUSelectPlayer* p = MakePlayer();
  // Unlike labels, a draw order is recorded even when it repeats: the second "64" changes nothing
  // and still adds a record, which makes three with the one for the clothes.
  p->SetClothEvent(PlayerEvent::SetShoeSort, "64");
  p->SetClothEvent(PlayerEvent::SetShoeSort, "64");
  p->SetClothEvent(PlayerEvent::SetUpClothesSort, "66");
  ASSERT_EQ(Records(), 3);
  // The order travels as text in _key. The newest record is the SetUpClothesSort one, and it holds
  // the vest's old order of 64; that event moves the Vest part.
  EXPECT_EQ(LastChange()->Attributes()._key, "64");
  EXPECT_EQ(DUSelectPlayer::SortingOrderOf(p->PartOf(CharacterSlot::Shoe)), 64);
  EXPECT_EQ(DUSelectPlayer::SortingOrderOf(p->PartOf(CharacterSlot::Vest)), 66);

  Testing::LogCapture log;
  // The text must be a number as a whole: "6x" is refused although it starts with a digit. A
  // refused value leaves neither a record nor a new order.
  for (const char* bad : {"", "6x", "sixty"}) p->SetClothEvent(PlayerEvent::SetShoeSort, bad);
  EXPECT_EQ(Records(), 3);
  EXPECT_EQ(DUSelectPlayer::SortingOrderOf(p->PartOf(CharacterSlot::Shoe)), 64);
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "draw order"));

  // Undone from the newest: the vest goes from 66 to 64, the shoe from 64 to 64 for the repeated
  // choice, and then the shoe from 64 to 66.
  for (int i = 0; i < 3; ++i) DURevocationMgr::RemovePlayerList();
  EXPECT_EQ(DUSelectPlayer::SortingOrderOf(p->PartOf(CharacterSlot::Shoe)), 66);
  EXPECT_EQ(DUSelectPlayer::SortingOrderOf(p->PartOf(CharacterSlot::Vest)), 64);
}

TEST_F(DUSelectPlayerTest, UndoOfAnUnknownEventChangesNothingButRefreshesTheResetButton) {
  DUSelectPlayer* p = MakePlayer();
  const auto before = p->playerLableData;
  HeardMessages emptyBtn({Nimbra::Messages::UpdateEmptyBtn});
  // Calls the undo entry point directly with names it does not handle. The label, colour and index
  // all differ from what is worn, so a wrongly applied value would show in the checks.
  for (const char* name : {"SetTattoo", "SetNothing", ""}) p->Revocation(name, "clothes5", Color::red(), 3);
  EXPECT_EQ(p->playerLableData, before);
  EXPECT_EQ(p->handColor, DUSelectPlayer::kDefaultHandColor);
  // One message for each call, sent even though nothing was put back.
  EXPECT_EQ(emptyBtn.heard.size(), 3u);
}

// A whole look is undone from one snapshot instead of a record per slot. The caller takes the
// snapshot and adds the record; SetSuit and SetHandColor do not touch the stack.
TEST_F(DUSelectPlayerTest, SuitSnapshotAndWholeLookUndo) {
  DUSelectPlayer* p = MakePlayer();
  p->SetClothEvent(PlayerEvent::SetHair, "clothes5", {}, 3);
  p->SetClothEvent(PlayerEvent::SetGlasses, "clothes2");
  p->RevSetEyebrowColor(Color::blue());
  // Must be taken before the look changes, because undo has nothing else to restore from. It holds
  // the slot labels, the hair index and both colours.
  const DuSuitAttributes before = p->GetSuitBeforeClothes();
  EXPECT_EQ(before.Label(CharacterSlot::Hair), "clothes5");
  EXPECT_EQ(before.hairIndex, 3);
  EXPECT_EQ(before.Label(CharacterSlot::Glasses), "clothes2");
  EXPECT_EQ(before.Label(CharacterSlot::Body), "clothes2");
  EXPECT_EQ(before.Label(CharacterSlot::Eye), "clothes1");
  EXPECT_EQ(before.setEyebrowColor, Color::blue());
  EXPECT_EQ(before.setHandColor, DUSelectPlayer::kDefaultHandColor);

  // Drops the records left by the three changes above, so that the count of 1 further down stands
  // for the suit record alone.
  DURevocationMgr::ClearPlayerList();
  DURevocationMgr::AddPlayerList(std::make_shared<DUSuitRevocation>(Engine::Ref<IDURevocationItem>(p), before));
  // The first label goes to slots such as the glasses, the second to face slots such as the mouth,
  // and the number is the hair colour.
  p->SetSuit("clothes6", "clothes4", 1);
  p->SetHandColor(Color::red());
  EXPECT_EQ(p->playerLableData["glassesLabel"], "clothes6");
  EXPECT_EQ(p->playerLableData["mouthLabel"], "clothes4");
  EXPECT_EQ(p->hairIndex, 1);
  EXPECT_EQ(Records(), 1) << "a whole look records nothing itself";

  DURevocationMgr::RemovePlayerList();
  // A second snapshot, read the same way as the first, must match it. The mouth was not chosen by
  // hand earlier, so it returns to its default "clothes1".
  const DuSuitAttributes after = p->GetSuitBeforeClothes();
  EXPECT_EQ(after.Label(CharacterSlot::Hair), "clothes5");
  EXPECT_EQ(after.hairIndex, 3);
  EXPECT_EQ(after.Label(CharacterSlot::Glasses), "clothes2");
  EXPECT_EQ(after.Label(CharacterSlot::Mouth), "clothes1");
  EXPECT_EQ(after.Label(CharacterSlot::Body), "clothes2");
  EXPECT_EQ(p->handColor, DUSelectPlayer::kDefaultHandColor);
  EXPECT_EQ(Tint(p->PartOf(CharacterSlot::Eyebrow)), Color::blue());
}

// The record's keys in the order the save file keeps them.
const std::vector<std::string> kRecordKeys = {
    "handColor",
    "eyebrowColor",
    "hairLabel",
    "hairIndex",
    "headgearLabel",
    "earringsLabel",
    "faceAccessoriesLabel",
    "bagsLabel",
    "upClothesLabel",
    "necklaceLabel",
    "vestLabel",
    "downClothesLabel",
    "shoeLabel",
    "sockLabel",
    "bodyLabel",
    "backOrnamentLabel",
    "eyebrowLabel",
    "mouthLabel",
    "eyeLabel",
    "blushLabel",
    "glassesLabel",
    "legAccessoriesLabel",
    "vestSort",
    "shoeSort",
    "spritePath",
    "parent",
    "localPosition",
    "localRotation",
    "localScale",
};

// Makes the possible sources of a label disagree on purpose, saves, and sees from the stored
// values which source was used.
TEST_F(DUSelectPlayerTest, SavedRecordHasItsKeysInOrderAndReadsTheParts) {
  DUSelectPlayer* p = MakePlayer();
  p->SetClothEvent(PlayerEvent::SetUpClothes, "clothes9");
  p->SetClothEvent(PlayerEvent::SetEye, "clothes6");
  // The record reads labels from the first element of each array, not from playerLableData.
  p->slotParts[SlotIndex(CharacterSlot::UpClothes)][1]->SetCategoryAndLabel(
      p->slotParts[SlotIndex(CharacterSlot::UpClothes)][1]->GetCategory(), "clothes3");
  p->playerLableData["eyeLabel"] = "clothes7";
  p->spritePath = "/data/SaveSprite/picture.png";
  p->Save();

  EXPECT_EQ(KeysOf(kId), kRecordKeys);
  auto record = DUSerialization::LoadDictionary(kId);
  ASSERT_TRUE(record);
  // The first coat part says "clothes9" and the second "clothes3"; the eye part says "clothes6"
  // and the map "clothes7". The stored values follow the first part both times.
  EXPECT_EQ(record->Get<std::string>("upClothesLabel"), "clothes9");
  EXPECT_EQ(record->Get<std::string>("eyeLabel"), "clothes6");
  // Stored as a number, although playerLableData keeps the same index as text.
  EXPECT_EQ(record->Get<std::int32_t>("hairIndex"), 0);
  EXPECT_EQ(record->Get<std::int32_t>("shoeSort"), 66);
  EXPECT_EQ(record->Get<Color>("handColor"), DUSelectPlayer::kDefaultHandColor);
  // The parent is stored by its name, here that of the fixture's stage object.
  EXPECT_EQ(record->Get<std::string>("parent"), "Stage");
  auto list = DUSerialization::LoadDictionary("PlayerDictionary");
  ASSERT_TRUE(list);
  // Save also writes a second dictionary, which maps the character's ID to the name of the
  // template it is made from.
  EXPECT_EQ(list->Get<std::string>(kId), "PlayerBase");
}

// Gives the character values other than its defaults, saves and destroys it, then starts a second
// one under the same ID. What the second one shows can then come from the record alone.
TEST_F(DUSelectPlayerTest, ASavedCharacterComesBackAsItWasSaved) {
  DUSelectPlayer* p = MakePlayer();
  const Color skin{0.6f, 0.42f, 0.3f, 1}, brows{0.5f, 0.2f, 0.1f, 1};
  p->SetClothEvent(PlayerEvent::SetHair, "clothes7", {}, 4);
  p->SetClothEvent(PlayerEvent::SetBodyAndHandColor, "clothes5", skin);
  p->RevSetEyebrowColor(brows);
  // Hair and body are not in this table, so they keep the clothes7 and clothes5 chosen above.
  for (const auto& slot : LabelSlots()) p->SetClothEvent(slot.event, "clothes2");
  p->SetClothEvent(PlayerEvent::SetShoeSort, "64");
  p->SetClothEvent(PlayerEvent::SetUpClothesSort, "66");
  p->spritePath = "/data/SaveSprite/a.png";
  p->GetTransform()->SetLocalPosition({3, 4, 0});
  p->Save();
  // A copy, because the map goes away with the character destroyed on the next line.
  const auto saved = p->playerLableData;
  Engine::DestroyImmediate(p->GetSceneObject());

  // The changes above set the flag and filled the stack. Both are cleared so that the later checks
  // speak of loading alone.
  scene->alterPlayer = false;
  DURevocationMgr::ClearAllList();
  DUSelectPlayer* q = MakePlayer();
  EXPECT_FALSE(scene->alterPlayer) << "a loaded character starts unchanged";
  EXPECT_EQ(q->playerLableData, saved);
  for (const auto& slot : LabelSlots()) EXPECT_EQ(DUSelectPlayer::LabelOf(slot.part(*q)), "clothes2") << slot.key;
  // Saving reads just the first coat part, so loading has to hand the label on to the second.
  EXPECT_EQ(DUSelectPlayer::LabelOf(q->slotParts[SlotIndex(CharacterSlot::UpClothes)][1]), "clothes2");
  EXPECT_EQ(q->hairIndex, 4);
  EXPECT_TRUE(Active(q->forntHairs[4]));
  EXPECT_FALSE(Active(q->forntHairs[0]));
  EXPECT_EQ(DUSelectPlayer::LabelOf(q->PartOf(CharacterSlot::Body)), "clothes5");
  EXPECT_EQ(Tint(q->handAndEyeshadow[0]), skin);
  EXPECT_EQ(Tint(q->PartOf(CharacterSlot::Eyebrow)), brows);
  EXPECT_EQ(DUSelectPlayer::SortingOrderOf(q->PartOf(CharacterSlot::Shoe)), 64);
  EXPECT_EQ(DUSelectPlayer::SortingOrderOf(q->PartOf(CharacterSlot::Vest)), 66);
  EXPECT_EQ(q->spritePath, "/data/SaveSprite/a.png");
  // The saved place is not used: a started character always stands at its place.
  EXPECT_EQ(q->GetTransform()->LocalPosition(), DUSelectPlayer::kStartLocalPosition);
  EXPECT_EQ(q->GetTransform()->Parent(), stage);
  EXPECT_EQ(Records(), 0) << "loading records nothing";
}

// Each field is read on its own: a bad one is logged and leaves its default in place, and the good
// ones around it still take effect.
TEST_F(DUSelectPlayerTest, ADamagedRecordIsLoggedAndTheRestStillApplies) {
  // Not written by Serialize: a hair colour out of range, a sort order as text, one sort
  // order not a number, a colour of the wrong kind and most labels missing.
  Engine::SaveRecord damaged;
  // Text where a colour belongs. It is reported as "lacks handColor", in the same way as a key
  // that is not there at all.
  damaged.Set("handColor", "pink");
  damaged.Set("eyebrowColor", Color::blue());
  damaged.Set("hairLabel", "clothes3");
  damaged.Set("hairIndex", 99);
  damaged.Set("eyeLabel", "clothes5");
  // A number written as text is accepted, so the vest gets 66. "high" is no number, and the shoe
  // keeps the order from its slot's entry.
  damaged.Set("vestSort", "66");
  damaged.Set("shoeSort", "high");
  damaged.Set("localPosition", Engine::Vector3{});
  damaged.Set("localRotation", Engine::Quaternion::identity());
  damaged.Set("localScale", Engine::Vector3::one());
  DUSerialization::SaveDictionary(kId, damaged);

  // Has to be in place before MakePlayer, since the record is read, and its errors logged, while
  // the character starts.
  Testing::LogCapture log;
  scene->alterPlayer = false;
  DUSelectPlayer* p = MakePlayer();
  // Even a damaged record counts as a saved character, so the flag is not set as it would be for a
  // new one.
  EXPECT_FALSE(scene->alterPlayer);
  EXPECT_EQ(Tint(p->PartOf(CharacterSlot::Eyebrow)), Color::blue());
  EXPECT_EQ(DUSelectPlayer::LabelOf(p->slotParts[SlotIndex(CharacterSlot::Eye)].front()), "clothes5");
  EXPECT_EQ(DUSelectPlayer::SortingOrderOf(p->PartOf(CharacterSlot::Vest)), 66);
  EXPECT_EQ(DUSelectPlayer::SortingOrderOf(p->PartOf(CharacterSlot::Shoe)),
            SlotInfo(CharacterSlot::Shoe).part.sortingOrder);
  // Index 99 lies beyond the hair parts, so the colour stays at 0.
  EXPECT_EQ(p->hairIndex, 0);
  // One text for each kind of damage: wrong type, missing label, index out of range and an order
  // that is no number.
  for (const char* text : {"lacks handColor", "lacks mouthLabel", "hair colour 99", "\"high\""})
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, text)) << text;
}

}  // namespace
