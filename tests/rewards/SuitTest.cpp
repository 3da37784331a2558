// The suits of the creator: two videos unlock an entry half by half, the use button dresses
// the character as one undo step, every application has its own step, and the next visit
// starts locked again.
#include <gtest/gtest.h>

#include "rewards/suits/DUSuitItem.h"
#include "rewards/suits/DUSuitPanel.h"
#include "rewards/suits/SuitCatalogue.h"
#include "rewards/suits/SuitKit.h"
#include "tests/rewards/RewardsFixture.h"

namespace {

using namespace AdsTesting;
using Nimbra::Ads::SuitData;

// A suit with five garments and one colour, locked unless free is set. The hair value carries two
// parts: clothes3|3 sets the hair to clothes3 and the hair index to 3. It contains no glasses,
// which the undo test uses to show that a suit leaves other slots alone.
SuitData Strawberry(bool free = false) {
  SuitData s;
  s.suitName = "SweetStrawberry";
  s.alwaysAvailable = free;
  s.clothesDic = {{"SetHair", "clothes3|3"},
                  {"SetUpClothes", "clothes11"},
                  {"SetShoe", "clothes1"},
                  {"SetHeadgear", "clothes4"},
                  {"SetTattoo", "clothes9"}};
  s.colorDic = {{"SetEyebrowColor", Engine::Color(0.42f, 0.29f, 0.23f, 1)}};
  return s;
}

// Every test starts with an open panel of two entries: entry 0 needs two videos and entry 1 is
// free. How far a locked suit has been opened is kept in the scene's suitDic under its name, not
// in the panel, so tests can set it there and call Refresh.
class SuitTest : public RewardsFixture {
 protected:
  void SetUp() override {
    RewardsFixture::SetUp();
    // The second suit is made by a lambda called on the spot. It starts from the free Strawberry,
    // so it keeps the eyebrow colour, but has its own name and a single garment.
    Build({Strawberry(), [] {
             SuitData s = Strawberry(true);
             s.suitName = "SchoolDay";
             s.clothesDic = {{"SetHeadgear", "clothes2"}};
             return s;
           }()});
  }
  // Creates a new panel and points the member at it; an earlier panel is not destroyed here.
  // Opening it and running a frame lets the entries show their state before a test reads them.
  void Build(const std::vector<SuitData>& suits) {
    panel = Nimbra::Ads::SuitKit::Build(canvas, controller, suits);
    panel->Open();
    Step();
  }
  DUSuitItem* Entry(int i) const { return panel->suits[static_cast<std::size_t>(i)]->GetComponent<DUSuitItem>(); }
  // Reads which of the pictures are opened, in display order. The second child of each picture is
  // the part that is switched on when the piece is unlocked.
  static std::vector<bool> Pieces(DUSuitItem* e) {
    std::vector<bool> out;
    for (int i = 0; i < DUSuitItem::kPieces; ++i)
      out.push_back(e->imageParent->GetChild(i)->GetChild(1)->GetSceneObject()->ActiveSelf());
    return out;
  }
  static bool Visible(const Engine::Ref<Engine::Button>& b) { return b->GetSceneObject()->ActiveSelf(); }
  static bool Visible(const Engine::Ref<Engine::SceneObject>& o) { return o->ActiveSelf(); }
  void Grant() {
    Nimbra::MessagerCenter<std::string>::Broadcast(Nimbra::Messages::OnUserEarnedReward, kRewarded);
    Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::OnRewardedVideoAdClosed);
  }

  DUSuitPanel* panel = nullptr;
};

// Each video opens three of the six pieces. The checks after each stage cover the buttons and
// hints as well, because these must change together: the ads button gives way to the use button
// only after the second video.
TEST_F(SuitTest, TwoVideosUnlockASuitHalfByHalfAndThenItsUseButton) {
  DUSuitItem* suit = Entry(0);
  EXPECT_EQ(Pieces(suit), std::vector<bool>(6, false));
  EXPECT_TRUE(Visible(suit->adsBtn));
  EXPECT_FALSE(Visible(suit->useBtn));
  EXPECT_TRUE(Visible(suit->oneAds));
  EXPECT_FALSE(Visible(suit->twoAds));
  EXPECT_FALSE(Visible(suit->visitUnlocked));

  StartAdsLoaded();
  suit->adsBtn->Press();
  // The press registers this entry as the caller, which is how the coming grant finds the right
  // suit among several.
  EXPECT_TRUE(controller->caller == suit);
  WatchToTheEndAndClose();
  EXPECT_EQ(Pieces(suit), (std::vector<bool>{true, true, true, false, false, false}));
  EXPECT_TRUE(Visible(suit->adsBtn));
  EXPECT_FALSE(Visible(suit->useBtn));
  EXPECT_FALSE(Visible(suit->oneAds));
  EXPECT_TRUE(Visible(suit->twoAds));
  // After one video the suit has an entry whose value is still false, and the second video turns
  // it to true. If the first grant had stored nothing, at would throw.
  EXPECT_EQ(scene->suitDic.at("SweetStrawberry"), false);

  Seconds(1.1);  // the next video loads
  suit->adsBtn->Press();
  WatchToTheEndAndClose();
  EXPECT_EQ(Pieces(suit), std::vector<bool>(6, true));
  EXPECT_FALSE(Visible(suit->adsBtn));
  EXPECT_TRUE(Visible(suit->useBtn));
  EXPECT_FALSE(Visible(suit->twoAds));
  EXPECT_TRUE(Visible(suit->visitUnlocked)) << "it says it is unlocked for this visit only";
  EXPECT_TRUE(scene->suitDic.at("SweetStrawberry"));

  suit->AdsUnLock();  // a third grant from elsewhere: nothing more to open, still counted
  EXPECT_EQ(Pieces(suit), std::vector<bool>(6, true));
  // The counts separate asking from receiving. Two videos were requested and watched, while the
  // direct AdsUnLock call went through no request, so only the completion and the suit's own
  // success event reach 3.
  EXPECT_EQ(Count("Ad_Gift_Request"), 2);
  EXPECT_EQ(Count("WatchVideoSweetStrawberry"), 2);
  EXPECT_EQ(Count("Ad_Gift_Success"), 2);
  EXPECT_EQ(Count("Ad_Gift_Completed"), 3);
  EXPECT_EQ(Count("WatchVideoSuit_SuccessSweetStrawberry"), 3);
}

// A free suit has every piece open and offers the use button without a video. The hint about this
// visit must stay hidden, since it belongs to suits opened by videos.
TEST_F(SuitTest, AFreeSuitIsOpenFromTheStart) {
  DUSuitItem* free = Entry(1);
  EXPECT_EQ(Pieces(free), std::vector<bool>(6, true));
  EXPECT_TRUE(Visible(free->useBtn));
  EXPECT_FALSE(Visible(free->adsBtn));
  EXPECT_FALSE(Visible(free->oneAds));
  EXPECT_FALSE(Visible(free->twoAds));
  EXPECT_FALSE(Visible(free->visitUnlocked)) << "a free suit is free on every visit";
}

TEST_F(SuitTest, UsingASuitDressesTheCharacterAsOneUndoStep) {
  // Marks the suit as fully unlocked in the scene and lets the entry read it again, which replaces
  // the two videos.
  scene->suitDic["SweetStrawberry"] = true;
  Entry(0)->Refresh();
  // Glasses are put on first because the suit has none. They must survive both putting the suit on
  // and undoing it.
  player->SetClothEvent(PlayerEvent::SetGlasses, "clothes2");
  const DuSuitAttributes before = player->GetSuitBeforeClothes();
  // The baseline is taken after the glasses, so the later comparison counts only the steps made by
  // the suit.
  const int records = Records();

  Entry(0)->useBtn->Press();
  EXPECT_EQ(player->playerLableData[LabelKey(CharacterSlot::Hair)], "clothes3");
  // The part after the bar in clothes3|3 arrives as the hair index.
  EXPECT_EQ(player->hairIndex, 3);
  EXPECT_EQ(player->playerLableData[LabelKey(CharacterSlot::UpClothes)], "clothes11");
  EXPECT_EQ(player->playerLableData[LabelKey(CharacterSlot::Headgear)], "clothes4");
  EXPECT_EQ(player->playerLableData[LabelKey(CharacterSlot::Glasses)], "clothes2") << "a suit leaves what it lacks";
  EXPECT_EQ(player->eyebrowColor, Engine::Color(0.42f, 0.29f, 0.23f, 1));
  EXPECT_TRUE(scene->alterPlayer);
  // Five garments and a colour change at once, yet only one record is added, so a single undo can
  // take all of it back.
  EXPECT_EQ(Records(), records + 1);
  EXPECT_FALSE(panel->GetSceneObject()->ActiveSelf()) << "the panel closes";
  EXPECT_EQ(Count("OnClick_Gift_page"), 1);
  EXPECT_EQ(Count("ChangeSweetStrawberry"), 1);

  // Using a suit closes the panel, so it has to be opened again before the next press.
  panel->Open();
  Entry(0)->useBtn->Press();
  EXPECT_EQ(Records(), records + 1) << "the same suit again is no new step";

  // One undo must bring back every slot the suit touched, together with the hair index and the
  // eyebrow colour. The state is then compared with the one saved just before the suit.
  DURevocationMgr::RemovePlayerList();
  const DuSuitAttributes after = player->GetSuitBeforeClothes();
  EXPECT_EQ(after.Label(CharacterSlot::Hair), before.Label(CharacterSlot::Hair));
  EXPECT_EQ(after.hairIndex, before.hairIndex);
  EXPECT_EQ(after.Label(CharacterSlot::UpClothes), before.Label(CharacterSlot::UpClothes));
  EXPECT_EQ(after.Label(CharacterSlot::Headgear), before.Label(CharacterSlot::Headgear));
  EXPECT_EQ(after.Label(CharacterSlot::Glasses), "clothes2");
  EXPECT_EQ(after.setEyebrowColor, before.setEyebrowColor);
}

// The headgear goes from its first value to clothes4, clothes6 and clothes4 again. Three undos
// must walk back through clothes6, clothes4 and the first value, which works only if each step
// keeps the look from before its own change.
TEST_F(SuitTest, EachApplicationHasItsOwnStepSoAnOlderUndoRestoresTheOlderLook) {
  scene->suitDic["SweetStrawberry"] = true;
  Entry(0)->Refresh();
  const std::string firstHeadgear = player->playerLableData[LabelKey(CharacterSlot::Headgear)];
  Entry(0)->useBtn->Press();                                    // step 1: the suit
  player->SetClothEvent(PlayerEvent::SetHeadgear, "clothes6");  // step 2: a hat
  panel->Open();
  // Unlike pressing the same suit twice in a row, this does record a step, because the hat in
  // between changed the look.
  Entry(0)->useBtn->Press();  // step 3: the suit again, over the hat

  DURevocationMgr::RemovePlayerList();
  EXPECT_EQ(player->playerLableData[LabelKey(CharacterSlot::Headgear)], "clothes6") << "back to the hat";
  DURevocationMgr::RemovePlayerList();
  EXPECT_EQ(player->playerLableData[LabelKey(CharacterSlot::Headgear)], "clothes4") << "back to the first suit";
  DURevocationMgr::RemovePlayerList();
  EXPECT_EQ(player->playerLableData[LabelKey(CharacterSlot::Headgear)], firstHeadgear)
      << "the first step restores the look before the first suit, not a later one";
}

// One video leaves the suit half open, and leaving the creator must forget that progress. Both the
// scene object and the panel are replaced, so nothing can be carried over from either.
TEST_F(SuitTest, TheNextVisitStartsLockedAgain) {
  StartAdsLoaded();
  Entry(0)->adsBtn->Press();
  WatchToTheEndAndClose();
  ASSERT_EQ(Pieces(Entry(0)), (std::vector<bool>{true, true, true, false, false, false}));

  // Leaving the creator and coming back: a new scene registry and a new panel.
  Engine::DestroyImmediate(scene->GetSceneObject());
  Engine::DestroyImmediate(panel->GetSceneObject());
  // The new scene object must be in place before Build, because the entries take their unlock
  // state from its suitDic, which is empty at this point.
  scene = Engine::SceneObject::Create("PlayerCreatorScene")->AddComponent<PlayerCreatorScene>();
  Build({Strawberry()});
  EXPECT_EQ(Pieces(Entry(0)), std::vector<bool>(6, false));
  EXPECT_TRUE(Visible(Entry(0)->oneAds));
}

// Parsing needs no scene or character, so this test uses no fixture. Of the three list entries
// only the first survives: the second has no name and the third is a number, not an object.
TEST(SuitCatalogueTest, TheCatalogueKeepsTheOrderOfOperationsAndSkipsMalformedEntries) {
  const auto suits = Nimbra::Ads::SuitCatalogue::Parse(R"({"suits": [
      {"suitName": "A", "alwaysAvailable": true, "clothesDic": {"SetShoe": "clothes1", "SetHair": "clothes2|1",
       "SetBags": "clothes3"}, "colorDic": {"SetHandColor": [1, 0.5, 0.5, 1], "SetEyebrowColor": "red"}},
      {"alwaysAvailable": false}, 7]})");
  ASSERT_EQ(suits.size(), 1u);
  ASSERT_EQ(suits[0].clothesDic.size(), 3u);
  // Sorted by name, SetBags would come first and SetShoe last; the text has them the other way
  // round, so these two checks tell the orders apart.
  EXPECT_EQ(suits[0].clothesDic[0].first, "SetShoe") << "the catalogue's order, not sorted";
  EXPECT_EQ(suits[0].clothesDic[2].first, "SetBags");
  // The eyebrow colour is a word instead of a list of numbers, so it is dropped by itself. The
  // hand colour and the rest of the suit are kept.
  EXPECT_EQ(suits[0].colorDic.size(), 1u);
  // Text that cannot be parsed at all gives an empty list.
  EXPECT_TRUE(Nimbra::Ads::SuitCatalogue::Parse("not json").empty());
}

}  // namespace
