// The parachute gift on the creator: the gift table and its pools, the timing of the drops,
// one panel per tap, one video for three items handed out one by one, and the panel telling
// the parachute when it is done.
#include <gtest/gtest.h>

#include <set>

#include "ads/locks/AdsLockKeys.h"
#include "ads/locks/DUAdsLock.h"
#include "ads/locks/DUAdsSuccessTipsPanel.h"
#include "core/app/Session.h"
#include "core/config/ContentAssets.h"
#include "rewards/gifts/DUParachute.h"
#include "rewards/gifts/DUParachute1.h"
#include "rewards/gifts/DUParachutePanel.h"
#include "rewards/gifts/ParachuteKit.h"
#include "tests/rewards/RewardsFixture.h"

namespace {

using namespace AdsTesting;
using Nimbra::Scriptables::DressUpItem;
using Nimbra::Scriptables::DressUpItems;
namespace Keys = Nimbra::Ads::AdsLockKeys;

// Numbers the items through, free ones first: with 3 locked and 1 free, clothes1 is free and
// clothes2 to clothes4 are locked. The same keys appear in every catalogue built here, so an item
// is only identified by its key together with the catalogue's name.
std::shared_ptr<DressUpItems> Catalogue(const std::string& name, int locked, int free = 1) {
  auto items = std::make_shared<DressUpItems>();
  items->name = name;
  for (int i = 0; i < locked + free; ++i) {
    auto item = std::make_shared<DressUpItem>();
    item->key = "clothes" + std::to_string(i + 1);
    item->adsLock = i >= free;  // the first ones are free, as in the game's catalogues
    items->objects.push_back(item);
  }
  return items;
}

// The fixture builds one parachute with its gift panel and feeds it invented catalogues, so a test
// controls exactly how many locked items each pool holds. Time moves only through Step and
// StepSeconds, which lets the tests check a moment just before and just after a limit.
class ParachuteTest : public RewardsFixture {
 protected:
  void SetUp() override {
    RewardsFixture::SetUp();
    parachute = Nimbra::Ads::ParachuteKit::Build(panels, controller);
    // The pools are given as catalogue names that the parachute resolves through its catalogues
    // callback. The names must match the keys of the map filled in Pools.
    parachute->m_parachuteLargeItem = {"DressItems"};
    parachute->m_parachuteSmallItem = {"EarringsItems", "ShoeItems"};
    // Gives 3 large and 4 small candidates, enough for the usual gift of one large and two small.
    // It comes before the Step so that the first frame already finds filled pools.
    Pools(3, 2, 2);
    Step();
  }
  /// Catalogues with this many locked items: dresses, earrings, shoes.
  void Pools(int dresses, int earrings, int shoes) {
    catalogues = {{"DressItems", Catalogue("DressItems", dresses)},
                  {"EarringsItems", Catalogue("EarringsItems", earrings)},
                  {"ShoeItems", Catalogue("ShoeItems", shoes)}};
    // The callback looks in the member map at the time of the call, so a later Pools call changes
    // what the parachute sees. A name not in the map yields null.
    parachute->catalogues = [this](const std::string& name) {
      auto it = catalogues.find(name);
      return it == catalogues.end() ? nullptr : it->second;
    };
  }
  DUParachutePanel* Panel() const { return parachute->m_duParachutePanel.Get(); }
  DUAdsSuccessTipsPanel* GiftSuccess() const { return panels->parachuteSuccessTipsPanel.Get(); }
  /// Waits for the fill, lets the parachute drop and taps it open.
  void DropAndOpen() {
    Nimbra::Session::Current().fillAds2 = true;
    Step();
    ASSERT_TRUE(parachute->isShow);
    parachute->m_button->Press();
    // The panel does not open on the tap itself but after kClickWait; the extra 0.05 s carries the
    // clock past that limit.
    StepSeconds(DUParachute::kClickWait + 0.05);
    ASSERT_TRUE(parachute->isPanleShow);
  }

  DUParachute* parachute = nullptr;
  std::map<std::string, std::shared_ptr<DressUpItems>> catalogues;
};

// Checks every outcome of the gift table: state 1 takes one large and two small, 2 three large, 3
// three small, 4 two large and one small, and 0 gives no gift.
TEST_F(ParachuteTest, TheGiftTableTakesOneLargeAndTwoSmallFirstAndNothingWhenThePoolsRunDry) {
  // With 5 and 5 every mix is possible, and state 1 wins. With 2 and 1 the first three mixes all
  // lack an item, which leaves state 4. With 1 and 1 there are only two items, so nothing is
  // prepared.
  const struct {
    int large, small;
    int state, fromLarge;
  } cases[] = {
      {1, 2, 1, 1}, {5, 5, 1, 1}, {3, 0, 2, 3}, {0, 3, 3, 0}, {2, 1, 4, 2},
      {2, 0, 0, 0}, {0, 2, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.large << " large, " << c.small << " small");
    Pools(c.large, c.small, 0);
    // Preparing a gift must not use up the pools. With 1 large and 2 small there are exactly three
    // items, so all ten rounds succeed only if each call leaves them available.
    for (int round = 0; round < 10; ++round) {
      parachute->PrepareParachute();
      EXPECT_EQ(parachute->prepareState, c.state);
      ASSERT_EQ(parachute->_dressUpItems.size(), c.state ? 3u : 0u);
      std::set<std::string> keys;
      int large = 0;
      for (const ParachuteItem& item : parachute->_dressUpItems) {
        keys.insert(item.key);
        // The comparison adds 1 for an item from the large catalogue and 0 otherwise.
        large += item.adsKey == "DressItems";
        EXPECT_EQ(item.key, Keys::ItemKey(item.dressUpItem->key, item.adsKey)) << "the list's own lock key";
        EXPECT_TRUE(item.dressUpItem->adsLock);
      }
      EXPECT_EQ(keys.size(), parachute->_dressUpItems.size()) << "distinct items";
      EXPECT_EQ(large, c.fromLarge);
    }
  }
  // Items unlocked already (in a list, or by an earlier gift) are not in the pools.
  Pools(1, 2, 0);
  // Unlocks one of the two earrings, which leaves 1 large and 1 small, a combination that yields
  // no gift. The dress that is also called clothes2 stays locked because its lock key contains the
  // other catalogue's name.
  Keys::Unlock(Keys::ItemKey("clothes2", "EarringsItems"));
  parachute->PrepareParachute();
  EXPECT_EQ(parachute->prepareState, 0);
}

// Without fill a full minute passes with no drop. Once fill arrives, the first parachute comes on
// the next frame, and the 38 second wait applies only to those after it.
TEST_F(ParachuteTest, NoFillNoParachuteThenOneAtOnceAndTheNextAfterThirtyEightSeconds) {
  StepSeconds(60);
  EXPECT_FALSE(parachute->isShow) << "without second-unit fill nothing drops";

  Nimbra::Session::Current().fillAds2 = true;
  Step();
  EXPECT_TRUE(parachute->isShow);
  EXPECT_EQ(Count("Appearance_Parachute"), 1);
  const float x = parachute->_rectTransform->AnchoredPosition().x;
  // The horizontal position may differ from drop to drop, so only its limits are checked.
  EXPECT_GE(x, -DUParachute::kDropSpread);
  EXPECT_LE(x, DUParachute::kDropSpread);

  StepSeconds(DUParachute::kDropSeconds + 0.1);
  EXPECT_FALSE(parachute->isShow) << "the drop ended off screen";
  // About 37.1 s after the end of the drop it is still too early; the 1.2 s added below make it
  // about 38.3 s, just past the limit.
  StepSeconds(37);
  EXPECT_FALSE(parachute->isShow);
  StepSeconds(1.2);
  EXPECT_TRUE(parachute->isShow);
  EXPECT_EQ(Count("Appearance_Parachute"), 2);
}

// Three taps fall inside the click wait: two presses in the same frame and a direct call one frame
// later. They must lead to a single opening and a single logged click.
TEST_F(ParachuteTest, TwoQuickTapsOpenOnePanel) {
  Nimbra::Session::Current().fillAds2 = true;
  Step();
  parachute->m_button->Press();
  parachute->m_button->Press();
  Step();
  // Calling the handler directly bypasses the button, so the handler itself has to ignore the
  // repeated tap.
  parachute->OnParachuteClick();
  StepSeconds(DUParachute::kClickWait + 0.05);
  EXPECT_TRUE(parachute->isPanleShow);
  EXPECT_TRUE(Shown(Panel()));
  // Three items and not six: the repeated taps did not add a second gift to the list.
  EXPECT_EQ(Panel()->m_dressUpItems.size(), 3u);
  parachute->OnParachuteClick();  // the parachute is gone: a late tap opens nothing again
  StepSeconds(0.5);
  EXPECT_EQ(Count("OnClick_Parachute"), 1);
  // The opened parachute is hidden by a scale of zero.
  EXPECT_EQ(parachute->_rectTransform->LocalScale().x, 0.0f);
}

// Follows one gift from the video to the last item. The single grant unlocks all three locks at
// once, but putting the items on is a separate step for each, decided in the tips panel.
TEST_F(ParachuteTest, OneVideoUnlocksTheThreeItemsWhichGoOnOneByOne) {
  StartAdsLoaded();
  DropAndOpen();
  // A copy, so the expected items stay fixed while the panel works through its own list.
  const std::vector<ParachuteItem> gift = Panel()->m_dressUpItems;
  // A list view of the first gift item, as the creator's lists show it.
  auto* view = Engine::SceneObject::Create("ListItem")->AddComponent<DUAdsLock>();
  // The catalogue name is set before CheckLock, because the lock key is made from it and the
  // item's key.
  view->adsKey = gift[0].adsKey;
  view->CheckLock(*gift[0].dressUpItem);
  ASSERT_TRUE(view->AdsLock());

  Panel()->m_button->Press();
  WatchToTheEndAndClose();
  for (const ParachuteItem& item : gift) EXPECT_FALSE(Keys::IsLocked(item.key)) << item.key;
  EXPECT_FALSE(Shown(Panel()));
  EXPECT_FALSE(parachute->isPanleShow) << "the panel told the parachute the gift is handed out";
  EXPECT_FALSE(controller->caller) << "a grant is given once";

  // Finds what the character wears where a gift item belongs: the panel's table turns the
  // catalogue name into an event, and the event selects the slot label. Anything other than
  // clothes or earrings counts as a shoe, which is enough for the three catalogues used here.
  auto labelOf = [this](const ParachuteItem& item) {
    const auto& ops = DUParachutePanel::Events();
    const PlayerEvent e = ops.at(item.adsKey);
    const char* key = e == PlayerEvent::SetUpClothes  ? LabelKey(CharacterSlot::UpClothes)
                      : e == PlayerEvent::SetEarrings ? LabelKey(CharacterSlot::Earrings)
                                                      : LabelKey(CharacterSlot::Shoe);
    return player->playerLableData[key];
  };
  ASSERT_TRUE(GiftSuccess()->GetSceneObject()->ActiveSelf());
  // The buttons of the tips panel can be used about a second after an item is shown, so the same
  // wait precedes each of the three choices.
  StepSeconds(1.05);
  ASSERT_TRUE(GiftSuccess()->button->GetSceneObject()->ActiveInHierarchy());
  GiftSuccess()->button->Press();  // first item: on
  EXPECT_EQ(labelOf(gift[0]), gift[0].dressUpItem->key);
  EXPECT_FALSE(view->AdsLock()) << "the list re-read its lock";
  // The index counts items dealt with, whether worn or skipped: 1 after this one and 2 after the
  // skipped one below.
  EXPECT_EQ(Panel()->index, 1);

  StepSeconds(1.05);
  GiftSuccess()->deletBtu->Press();  // second: skipped
  // Skipping leaves the item unlocked, as checked above for all three, but the character does not
  // put it on.
  EXPECT_NE(labelOf(gift[1]), gift[1].dressUpItem->key);
  EXPECT_EQ(Panel()->index, 2);

  StepSeconds(1.05);
  GiftSuccess()->button->Press();  // third: on, and the panel goes
  EXPECT_EQ(labelOf(gift[2]), gift[2].dressUpItem->key);
  EXPECT_FALSE(GiftSuccess()->GetSceneObject()->ActiveSelf());
  EXPECT_GE(DURevocationMgr::GetRevocationPlayerListCount(), 2) << "each item went on as an undo step";
}

// Closes the panel without watching a video. That alone must clear isPanleShow and start the wait
// again; 38.5 s lies just beyond the 38 s between parachutes.
TEST_F(ParachuteTest, ClosingTheGiftPanelLetsTheNextParachuteComeInTheSameVisit) {
  DropAndOpen();
  Panel()->m_closeButton->Press();
  EXPECT_FALSE(Shown(Panel()));
  EXPECT_FALSE(parachute->isPanleShow);
  StepSeconds(38.5);
  EXPECT_TRUE(parachute->isShow) << "the timer ran again";
}

TEST_F(ParachuteTest, AGiftedBodyGoesOnWithItsOwnSkinToneNotBlack) {
  auto body = std::make_shared<DressUpItem>();
  body->key = "clothes1";
  auto unknown = std::make_shared<DressUpItem>();
  unknown->key = "no-such-body";
  auto table = Nimbra::Scriptables::ContentAssets::LoadColorDictionary("BodyColors");
  ASSERT_TRUE(table);
  const Engine::Color tone = table->Get("clothes1", Engine::Color::black());

  // The items go straight into the panel, with no parachute or video involved. Each confirmation
  // applies the item at index and moves on: first the known body, then the one without a colour
  // entry. The third is never confirmed, so the panel has not reached the end of its list during
  // either check.
  Panel()->m_dressUpItems = {{"a", "BodyItems", body}, {"b", "BodyItems", unknown}, {"c", "BodyItems", body}};
  Panel()->index = 0;
  Panel()->AffirmBtnOnClick();
  EXPECT_EQ(player->handColor, tone);
  Panel()->AffirmBtnOnClick();
  const Engine::Color fallback = DUParachutePanel::kDefaultSkin;
  // A body key missing from the colour table must give the default skin, not keep the tone of the
  // body before it.
  EXPECT_EQ(player->handColor, fallback);
}

// This variant is driven by revenue and reward messages instead of the fill flag. It uses the same
// catalogues as the fixture's parachute, so a missing drop cannot be blamed on empty pools.
TEST_F(ParachuteTest, TheRevenueVariantDropsOnlyAboveItsThresholdAndLogsNothing) {
  Engine::RectTransform* rt = Nimbra::UI::Kit::Node("Parachute1", canvas, {0.5f, 1}, {0, 0}, {300, 375});
  auto* variant = rt->GetSceneObject()->AddComponent<DUParachute1>();
  variant->m_parachuteLargeItem = {"DressItems"};
  variant->m_parachuteSmallItem = {"EarringsItems", "ShoeItems"};
  variant->catalogues = parachute->catalogues;
  // The threshold is compared with the revenue in thousandths, so 5 stands for a revenue of 0.005.
  variant->maxHighValue = 5;
  Nimbra::Session::Current().revenue = 0.0;
  Step();
  EXPECT_FALSE(variant->isShow) << "no revenue, no parachute";

  Nimbra::Session::Current().revenue = 0.01;  // 10 thousandths, above the threshold
  // No Step follows, so the drop has to start while the broadcast is being handled.
  Nimbra::MessagerCenter<std::string>::Broadcast(Nimbra::Messages::OnUserEarnedReward, kRewarded2);
  EXPECT_TRUE(variant->isShow) << "a grant of any unit tries a drop";
  StepSeconds(DUParachute::kDropSeconds + 0.1);
  EXPECT_FALSE(variant->isShow);
  // The end of the first drop starts the timer, and from then on drops follow without another
  // reward.
  EXPECT_TRUE(variant->startTime);
  StepSeconds(38.5);
  EXPECT_TRUE(variant->isShow) << "then every 38 s";
  Nimbra::Session::Current().revenue = 0.0;
  // The fixture's own parachute is present too but gets no fill in this test, so neither of them
  // may log an appearance.
  EXPECT_EQ(Count("Appearance_Parachute"), 0);
}

}  // namespace
