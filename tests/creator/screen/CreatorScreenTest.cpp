// The creator screen as a player meets it: choosing items in the recycled lists, locks and
// videos, the random outfit, undo, the draw-order switch, the eyebrow picker and the hair
// colours. Each test loads the real scene for a new character.
#include <gtest/gtest.h>

#include <set>

#include "ads/listeners/DUAdsController.h"
#include "ads/locks/DUAdsSuccessTipsPanel.h"
#include "ads/screen/AdsPanels.h"
#include "core/prefs/Prefs.h"
#include "core/util/AudioPlayer.h"
#include "creator/colors/DUColorPanel.h"
#include "creator/colors/HairColorPanel.h"
#include "creator/hair/FGHairScrollView.h"
#include "creator/screen/ChangeClothesPanel.h"
#include "creator/toggles/DUSortButton.h"
#include "engine/app/Random.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/creator/PlayerBaseTemplate.h"
#include "tests/creator/screen/CreatorFixture.h"
#include "tests/support/HeardMessages.h"
#include "widgets/panels/ShowHideBtn.h"

namespace CreatorTesting {
namespace {

using Nimbra::Utils::Prefs;

// Drives the loaded creator scene through its tiles, buttons, panels and pickers, then reads back
// the worn labels, the undo record count, the stored lock keys and the state of the widgets. A
// locked item follows a fixed order: the press asks a question, yes starts the video, watching it
// to the end stores the unlock, and the success panel then dresses the character. Some changes
// land inside the call itself, while outfits, badges and slides need simulated time, so the waits
// before the checks matter. The undo list, session and preferences are static state shared by
// these steps.
class CreatorScreenTest : public CreatorFixture {};

// ---- choosing items ----

TEST_F(CreatorScreenTest, ATapWearsTheItemAndMovesTheMarkButAPressThatDraggedTheListChoosesNothing) {
  OpenTab("EyeItems");
  Engine::SceneObject* blue = Tile("EyeItems", 2);
  // Press shifts the tile by 0.5 between pointer down and up, and the choice is dropped. The tile
  // is not put back, so the next press starts at the shifted place and ends 0.7 from the original
  // one. It still counts as a tap, because the distance is measured from where that press began.
  // The limit lies between 0.2 and 0.5.
  Press(blue, 0.5f);  // the list scrolled under the finger
  EXPECT_EQ(Worn(LabelKey(CharacterSlot::Eye)), "clothes1");
  EXPECT_EQ(Records(), 0);

  Press(blue, 0.2f);  // a little wobble is still a tap
  EXPECT_EQ(Worn(LabelKey(CharacterSlot::Eye)), ItemOf(blue)->key);
  EXPECT_TRUE(Marked(blue));
  // No frame is stepped after the press, so the old tile has to lose its mark within the press
  // itself.
  EXPECT_FALSE(Marked(Tile("EyeItems", 1)));
  EXPECT_EQ(Records(), 1);
  // The chosen eyes cannot be pressed again in a list that always keeps one on.
  EXPECT_FALSE(blue->GetComponent<Engine::Button>()->Interactable());
}

TEST_F(CreatorScreenTest, InAListThatLetsTheChoiceGoPressingTheChosenItemAgainTakesItOff) {
  OpenTab("HeadgearItems");
  Engine::SceneObject* crown = Tile("HeadgearItems", 1);
  Press(crown);
  EXPECT_EQ(Worn(LabelKey(CharacterSlot::Headgear)), ItemOf(crown)->key);
  // The headgear slot may be empty, so a second press falls back to "clothes0", the label of a
  // slot with nothing on. Taking the item off is an undo step of its own, which makes two records.
  Press(crown);
  EXPECT_EQ(Worn(LabelKey(CharacterSlot::Headgear)), "clothes0");
  EXPECT_FALSE(Marked(crown));
  EXPECT_EQ(Records(), 2);
}

TEST_F(CreatorScreenTest, ThePicturesOfTheShownItemsAreDecodedAheadSoChoosingOneDressesAtOnce) {
  OpenTab("HeadgearItems");
  Step(2);  // the page's pictures arrive from the worker
  // The counters are cleared after the page's pictures have arrived, so the zeros below speak for
  // the press alone. Cleared any earlier, they would include the page's own decoding.
  Engine::TextureCache::ResetStats();
  Engine::SceneObject* crown = Tile("HeadgearItems", 1);
  Press(crown);
  EXPECT_FALSE(Player().PartOf(CharacterSlot::Headgear)->IsWaitingForPicture())
      << "the picture was ready before the tap";
  auto* shown = Player().PartOf(CharacterSlot::Headgear)->GetComponent<Engine::SpriteRenderer>()->GetSprite().get();
  ASSERT_TRUE(shown);
  // A sprite that exists could still be blank, so its pixels are checked as well.
  EXPECT_TRUE(shown->HasVisiblePixels());
  EXPECT_EQ(Engine::TextureCache::GetStats().mainThreadDecodes, 0);
  EXPECT_EQ(Engine::TextureCache::GetStats().workerDecodes, 0) << "nothing was left to decode";
}

TEST_F(CreatorScreenTest, ARecycledItemViewShowsTheSelectionAndLockOfTheItemItIsBoundToNext) {
  OpenTab("EyeItems");
  Engine::SceneObject* tile = Tile("EyeItems", 1);  // wears the default eyes, free
  auto* list = Find("ChangeClothesPanel/View/EyeItems")->GetComponent<DUSpriteScrollView>();
  // The view starts marked and without a badge, so the rebind below has to change both. Without
  // these checks a view that ignored the rebind could pass one half by luck.
  ASSERT_TRUE(Marked(tile));
  ASSERT_FALSE(Badged(tile));

  // FillItem counts positions from 0 while the tiles are named from 1, so position 2 is the item
  // with key "clothes3". Calling it directly rebinds this one view as scrolling would, without
  // moving the list.
  list->FillItem(tile, 2);  // the third eyes: advert-locked, not worn
  EXPECT_EQ(ItemOf(tile)->key, "clothes3");
  EXPECT_FALSE(Marked(tile));
  EXPECT_TRUE(Badged(tile));
  EXPECT_TRUE(ItemOf(tile)->adsLock);

  list->FillItem(tile, 0);  // back to the worn ones
  EXPECT_TRUE(Marked(tile));
  EXPECT_FALSE(Badged(tile));
}

TEST_F(CreatorScreenTest, ALockedItemAsksForAVideoAndIsUnlockedAndWornOnlyAfterTheGrant) {
  OpenTab("HeadgearItems");
  Engine::SceneObject* locked = Tile("HeadgearItems", 3);
  ASSERT_TRUE(Badged(locked));
  Press(locked);
  EXPECT_EQ(network.CurrentShow(), nullptr) << "the tap asks first";
  ASSERT_TRUE(SayYesToTheVideo());
  ASSERT_NE(network.CurrentShow(), nullptr) << "yes starts a rewarded video";
  EXPECT_EQ(Worn(LabelKey(CharacterSlot::Headgear)), "clothes0");
  // The key is the item key, the list name and "IsLockAds" joined together. The default passed is
  // true, so a key that was never written reads as locked. After the video the same call returns
  // false, which proves that an unlock was really stored.
  EXPECT_TRUE(Prefs::GetBool("clothes3HeadgearItemsIsLockAds", true)) << "nothing is unlocked before the grant";

  WatchToTheEndAndClose();
  EXPECT_FALSE(Prefs::GetBool("clothes3HeadgearItemsIsLockAds", true));
  EXPECT_EQ(Worn(LabelKey(CharacterSlot::Headgear)), "clothes0") << "the unlock alone dresses nothing";
  // Time has to pass before the badge is read. Badged treats a badge scaled down to 0 as gone, so
  // it may be either switched off or shrunk away by now.
  Seconds(1.2);
  EXPECT_FALSE(Badged(locked));
  DUAdsSuccessTipsPanel* panel = SuccessPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->GetSceneObject()->ActiveInHierarchy());
  panel->OnClick();  // "Wear it"
  EXPECT_EQ(Worn(LabelKey(CharacterSlot::Headgear)), "clothes3");
  EXPECT_TRUE(Marked(locked));
}

// ---- undo and the random outfit ----

TEST_F(CreatorScreenTest, TheUndoButtonIsGreyedOutWheneverThereIsNothingToUndo) {
  Engine::Button* undo = Controls().revocationBtn.Get();
  // The icon is the button's first child. Its alpha is checked apart from Interactable because the
  // two are separate settings that have to change together.
  auto* icon = undo->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<Engine::UiImage>();
  EXPECT_FALSE(undo->Interactable());
  EXPECT_FLOAT_EQ(icon->GetColor().a, 0.5f);
  OpenTab("EyeItems");
  Press(Tile("EyeItems", 2));
  EXPECT_TRUE(undo->Interactable());
  EXPECT_FLOAT_EQ(icon->GetColor().a, 1.0f);
  // No frame runs between this undo and the checks, so the button must be refreshed by the undo
  // call and not by a later update.
  Controls().RevocationOnClick();
  EXPECT_EQ(Worn(LabelKey(CharacterSlot::Eye)), "clothes1");
  EXPECT_FALSE(undo->Interactable()) << "right after the last record is undone";
  EXPECT_FLOAT_EQ(icon->GetColor().a, 0.5f);
}

TEST_F(CreatorScreenTest, TwoRandomOutfitsAreFreeThenEachCostsAVideoAndTheCountIsNeverLowered) {
  // The button's children are reached by position: child 0 is the video sign, and child 1 is the
  // badge, whose own first child holds the number. Reordering them in the scene builder breaks
  // these lookups.
  Engine::Transform* random = Controls().randomBtn->GetTransform();
  auto badge = [&] {
    return random->GetChild(1)->GetChild(0)->GetSceneObject()->GetComponent<Engine::Text>()->GetText();
  };
  auto video = [&] { return random->GetChild(0)->GetSceneObject()->ActiveSelf(); };
  EXPECT_EQ(badge(), "2");
  EXPECT_FALSE(video());
  Controls().RandomOnClick();
  // The outfit goes on during the button's animation, not inside the click, so badge and records
  // are read after a pause.
  Seconds(0.6);
  EXPECT_EQ(badge(), "1");
  Controls().RandomOnClick();
  Seconds(0.6);
  EXPECT_TRUE(video());
  EXPECT_FALSE(random->GetChild(1)->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Records(), 2);

  Controls().RandomOnClick();
  ASSERT_TRUE(SayYesToTheVideo());
  // The same pause that was long enough for the free outfits. Without it, the unchanged count of 2
  // would prove nothing, since even a free outfit would not be on yet.
  Seconds(0.6);
  EXPECT_EQ(Records(), 2) << "the third outfit waits for its video";
  ASSERT_NE(network.CurrentShow(), nullptr);
  WatchToTheEndAndClose();
  Seconds(0.6);
  EXPECT_EQ(Records(), 3);
  // Two free outfits and one paid one leave the stored count at 2, so a paid outfit does not move
  // it and the next press needs a video again.
  EXPECT_EQ(Prefs::GetInt(DUPlayerCreatorCanvas::kRandClothCount, 0), 2);
  EXPECT_TRUE(video());
}

TEST_F(CreatorScreenTest, APressOfTheRandomButtonSoundsItsOwnRattleOnceOrNothingWhileSoundsAreOff) {
  struct Case {
    bool soundsOff;
    std::set<std::string> heard;
  };
  for (const Case& c : {Case{false, {"shuffle"}}, Case{true, {}}}) {
    SCOPED_TRACE(c.soundsOff ? "sounds off" : "sounds on");
    // The stored flag means "off": true silences the sounds, so soundsOff is written as it is.
    Prefs::SetBool("sceneSound", c.soundsOff);
    // Resetting the count gives both cases a free outfit. No question or video then stands between
    // the press and the outfit.
    Prefs::SetInt(DUPlayerCreatorCanvas::kRandClothCount, 0);
    // Both cases run in one scene and the undo records carry over, so each case compares with its
    // own starting count.
    const int before = Records();
    auto& moments = Nimbra::Utils::AudioPlayer::playMoments();
    moments.clear();
    Controls().randomBtn->Press();
    Seconds(0.6);  // the outfit goes on during the button's own animation
    std::set<std::string> heard;
    for (const auto& [name, at] : moments) heard.insert(name);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(Records(), before + 1) << "the outfit goes on either way";
  }
}

TEST_F(CreatorScreenTest, RandomOutfitsKeepToTheirRangesAndOneUndoRestoresTheLookButNotTheDrawOrders) {
  // Leg accessories are not part of a random outfit. This label is checked after each run to show
  // that RandCloth leaves the slot alone.
  Player().SetLegAccessories("clothes2");
  Player().SetShoeSort("66");
  const DuSuitAttributes before = Player().GetSuitBeforeClothes();
  SettingDataManager& data = *Scene().settingDataManager;
  // No tab has been opened here, so the catalogues are merged by hand before their keys are read.
  for (const char* name : {"HairItems", "EyeItems", "ShoeItems", "HeadgearItems", "BodyItems", "DressItems"})
    data.Merge(name);
  auto last = [&](const char* name) { return data.Items(name)->GetKey(data.Items(name)->Count() - 1); };
  auto keys = [&](const char* name) {
    std::set<std::string> k;
    for (int i = 0; i < data.Items(name)->Count(); ++i) k.insert(data.Items(name)->GetKey(i));
    return k;
  };
  const std::string firstHair = data.Items("HairItems")->GetKey(0);
  const std::set<std::string> dresses = keys("DressItems");
  int dressesSeen = 0;
  for (int run = 0; run < 120; ++run) {
    // A fixed seed for each run, 1000 to 1119, makes a failure repeatable and keeps the dress
    // count below the same every time.
    Engine::Random::InitState(1000 + run);
    // RandCloth is called directly, without RandomOnClick, so the outfit is on at once and 120 of
    // them need neither the animation nor videos.
    Controls().RandCloth();
    EXPECT_NE(Worn(LabelKey(CharacterSlot::Hair)), firstHair);
    EXPECT_NE(Worn(LabelKey(CharacterSlot::Hair)), last("HairItems"));
    EXPECT_LT(Player().hairIndex, Tinselle::kHairColorCount - 1) << "never the last colour";
    EXPECT_NE(Worn(LabelKey(CharacterSlot::Eye)), last("EyeItems"));
    EXPECT_NE(Worn(LabelKey(CharacterSlot::Shoe)), last("ShoeItems"));
    EXPECT_NE(Worn(LabelKey(CharacterSlot::Headgear)), last("HeadgearItems"));
    EXPECT_EQ(Worn(LabelKey(CharacterSlot::LegAccessories)), "clothes2");
    EXPECT_TRUE(keys("BodyItems").contains(Worn(LabelKey(CharacterSlot::Body))));
    // A dress is worn in the UpClothes slot and replaces the whole outfit there, so vest and
    // trousers must both be back at "clothes0".
    if (dresses.contains(Worn(LabelKey(CharacterSlot::UpClothes)))) {
      ++dressesSeen;
      EXPECT_EQ(Worn(LabelKey(CharacterSlot::Vest)), "clothes0");
      EXPECT_EQ(Worn(LabelKey(CharacterSlot::DownClothes)), "clothes0");
    }
  }
  // The limits are strict, so 31 to 89 dresses in 120 runs pass. They are centred on 60, one
  // outfit in two, and catch a draw that hardly ever or nearly always picks a dress.
  EXPECT_GT(dressesSeen, 30);
  EXPECT_LT(dressesSeen, 90);

  // A pressed random button takes its snapshot first; its outfit is one undo step.
  DURevocationMgr::ClearPlayerList();
  Player().SetSuit("clothes1", "clothes1", 0);
  // The look just before the press, kept for comparison with the look after the undo.
  const DuSuitAttributes pressed = Player().GetSuitBeforeClothes();
  Controls().RandomOnClick();
  Seconds(0.6);
  EXPECT_EQ(DUSelectPlayer::SortingOrderOf(Player().PartOf(CharacterSlot::Shoe)), 64);
  Controls().RevocationOnClick();
  const DuSuitAttributes after = Player().GetSuitBeforeClothes();
  EXPECT_EQ(after.Label(CharacterSlot::Hair), pressed.Label(CharacterSlot::Hair));
  EXPECT_EQ(after.Label(CharacterSlot::UpClothes), pressed.Label(CharacterSlot::UpClothes));
  EXPECT_EQ(after.Label(CharacterSlot::Body), pressed.Label(CharacterSlot::Body));
  EXPECT_FALSE(DUSelectPlayer::ColorsDiffer(after.setEyebrowColor, pressed.setEyebrowColor));
  EXPECT_FALSE(DUSelectPlayer::ColorsDiffer(after.setHandColor, pressed.setHandColor));
  EXPECT_EQ(DUSelectPlayer::SortingOrderOf(Player().PartOf(CharacterSlot::Shoe)), 64)
      << "draw orders are not part of the snapshot";
  // The list was emptied before SetSuit, so zero records after a single undo shows that the whole
  // outfit was one record and that SetSuit added none.
  EXPECT_EQ(Records(), 0);
  (void)before;
}

TEST_F(CreatorScreenTest, ABodyColourTableLongerThanTheBodyCatalogueNeverPicksPastItsEnd) {
  auto table = std::make_shared<Nimbra::Scriptables::ScriptableColorDictionary>();
  // Fills the table with clothes1 to clothes20. If the draw took its range from the table instead
  // of the catalogue, a key such as clothes20 could be worn with no body of that name to show.
  for (int i = 1; i <= 20; ++i) table->Set("clothes" + std::to_string(i), {0.5f, 0.4f, 0.3f, 1});
  Controls().bodyColors = table;
  SettingDataManager& data = *Scene().settingDataManager;
  for (const char* name : {"HairItems", "EyeItems", "ShoeItems", "HeadgearItems", "BodyItems", "DressItems"})
    data.Merge(name);
  std::set<std::string> bodies;
  for (int i = 0; i < data.Items("BodyItems")->Count(); ++i) bodies.insert(data.Items("BodyItems")->GetKey(i));
  for (int run = 0; run < 80; ++run) {
    Engine::Random::InitState(run);
    Controls().RandCloth();
    EXPECT_TRUE(bodies.contains(Worn(LabelKey(CharacterSlot::Body)))) << Worn(LabelKey(CharacterSlot::Body));
  }
}

TEST_F(CreatorScreenTest, ARandomOutfitTakesTheOnlyItemOfACatalogueOfOne) {
  SettingDataManager& data = *Scene().settingDataManager;
  data.Merge("EyeItems");
  // The catalogue is shortened on a copy, which then takes its place in the data manager. The
  // merged object keeps its full list for whoever else holds it. Merge has to come first, since
  // the entry is dereferenced here.
  auto one = std::make_shared<Nimbra::Scriptables::DressUpItems>(*data.data["EyeItems"]);
  // Random outfits leave out the last item of the eye catalogue. With one item that range would be
  // empty (1 - 1 = 0), so the single item has to be taken instead.
  one->objects.resize(1);
  data.data["EyeItems"] = one;
  Controls().RandCloth();
  EXPECT_EQ(Worn(LabelKey(CharacterSlot::Eye)), one->GetKey(0));
}

TEST_F(CreatorScreenTest, TheHairStyleListRefreshesTheColoursBeforeTheMarksWhenShown) {
  Testing::HeardMessages ears({Nimbra::Messages::UpdateToggle, Nimbra::Messages::UpdateColor});
  Engine::SceneObject* hair = Find("ChangeClothesPanel/View/HairItems");
  hair->SetActive(false);
  // Hiding the list may send messages too, so they are dropped here. Hiding it first also makes
  // the next SetActive a real change. Comparing the whole vector then checks the order and rejects
  // repeats.
  ears.heard.clear();
  hair->SetActive(true);
  EXPECT_EQ(ears.heard, (std::vector<std::string>{"UpdateColor", "UpdateToggle"}));
}

// ---- the draw-order switch ----

TEST_F(CreatorScreenTest, TheDrawOrderSwitchShowsTheCharactersOrderAfterAnyUndo) {
  OpenTab("ShoeItems");
  DUSortButton& sort = *Scene().duSortButton;
  ASSERT_TRUE(sort.GetSceneObject()->ActiveInHierarchy());
  EXPECT_TRUE(sort.State()) << "new characters wear their shoes over the trousers";
  sort.OnClick();
  EXPECT_EQ(DUSelectPlayer::SortingOrderOf(Player().PartOf(CharacterSlot::Shoe)), 64);
  EXPECT_FALSE(sort.State());
  // An unrelated change undone: the switch must not flip.
  Player().SetClothEvent(PlayerEvent::SetEye, "clothes2");
  // The undone change concerns the eyes, so the shoes stay at 64. A switch that simply flipped on
  // each undo would read true here.
  Controls().RevocationOnClick();
  EXPECT_FALSE(sort.State());
  sort.OnClick();
  EXPECT_EQ(DUSelectPlayer::SortingOrderOf(Player().PartOf(CharacterSlot::Shoe)), 66);
  EXPECT_TRUE(sort.State());
  // Two records remain, both from the switch itself: 66 to 64, then 64 to 66. They are undone last
  // first, so the order goes to 64 and then to 66.
  Controls().RevocationOnClick();  // back to 64
  EXPECT_FALSE(sort.State());
  Controls().RevocationOnClick();  // back to 66
  EXPECT_TRUE(sort.State());
}

/// The rectangle rt covers in the world.
Engine::Rect WorldRect(const Engine::RectTransform& rt) {
  Engine::Vector3 c[4];
  rt.GetWorldCorners(c);
  // Corners 0 and 2 are taken as the lowest and highest points, which holds for a rectangle that
  // is not rotated.
  return Engine::Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
}

TEST_F(CreatorScreenTest, TheDrawOrderCaptionCoversNoControlOnTheTabsThatShowIt) {
  Engine::SceneObject* canvas = Engine::SceneManager::GetActiveScene().Find("CreatorCanvas");
  const Engine::Rect screen = WorldRect(*canvas->GetRectTransform());
  for (const char* tab : {"ShoeItems", "VestItems"}) {
    SCOPED_TRACE(tab);
    OpenTab(tab);
    Step(2);
    Engine::SceneObject* sort = Find("ShowBtn/Sort");
    Engine::SceneObject* caption = Find("ShowBtn/Sort/Caption");
    ASSERT_TRUE(caption && caption->ActiveInHierarchy());
    const Engine::Rect shown = WorldRect(*caption->GetRectTransform());
    // Offenders are collected by parent and name instead of failing at the first one, so a single
    // run lists every control under the caption.
    std::string covered;
    for (Engine::Selectable* control : canvas->GetComponentsInChildren<Engine::Selectable>()) {
      Engine::SceneObject* o = control->GetSceneObject();
      const Engine::Rect area = WorldRect(*o->GetRectTransform());
      // The garden's tap area lies under the whole screen; everything is drawn over it.
      const bool wholeScreen = area.width >= screen.width && area.height >= screen.height;
      // The switch itself is left out because the caption is its child and belongs to it. Inactive
      // controls cannot be pressed, so overlapping them does no harm.
      if (o == sort || wholeScreen || !o->ActiveInHierarchy()) continue;
      if (shown.Overlaps(area))
        covered += " " + o->GetTransform()->Parent()->GetSceneObject()->Name() + "/" + o->Name();
    }
    EXPECT_EQ(covered, "") << "controls under the caption";
  }
}

// ---- the panel's show/hide control ----

TEST_F(CreatorScreenTest, HidingThePanelHidesTheColourControlsAndShowingItBringsTheSwatchesBack) {
  OpenTab("EyebrowItems");
  Engine::SceneObject* swatches = Find("ChangeClothesPanel/View/EyebrowColors");
  Engine::SceneObject* picker = Scene().changeColorPanel.Get();
  // The picker is opened first, so that finding it closed after the arrow press shows a real
  // change.
  picker->SetActive(true);
  auto* arrow = Get<ShowHideBtn>("ShowBtn/ShowHide");
  ASSERT_NE(arrow, nullptr);
  arrow->OnClick();
  EXPECT_FALSE(picker->ActiveSelf());
  EXPECT_FALSE(swatches->ActiveSelf());
  // The colour controls go at the click, but the panel's position is read after the slide has had
  // time to end.
  Seconds(0.7);
  EXPECT_LT(Find("ChangeClothesPanel/View")->GetRectTransform()->AnchoredPosition().y, 0) << "slid out of view";
  arrow->OnClick();
  Seconds(0.7);
  EXPECT_TRUE(swatches->ActiveSelf());
  EXPECT_FLOAT_EQ(Find("ChangeClothesPanel/View")->GetRectTransform()->AnchoredPosition().y, 427);
}

// ---- colours ----

TEST_F(CreatorScreenTest, ThePickerShowsTheEyebrowColourOnItsHandlesAndConfirmsThePickedOneAsOneStep) {
  OpenTab("EyebrowItems");
  Player().SetEyebrowColor({0.2f, 0.6f, 0.4f, 1});
  Engine::SceneObject* pickerObject = Scene().changeColorPanel.Get();
  auto* picker = pickerObject->GetComponent<DUColorPanel>();
  pickerObject->SetActive(true);
  Step();
  // Worked from (0.2, 0.6, 0.4): the largest part is 0.6 and the smallest 0.2, a spread of 0.4.
  // Green leads, so the hue is 60 * (2 + (0.4 - 0.2) / 0.4) = 150 degrees, the saturation is 0.4 /
  // 0.6 = 2/3 and the value is 0.6.
  EXPECT_NEAR(picker->H(), 150.0f / 360.0f, 1e-3);
  EXPECT_NEAR(picker->S(), 2.0f / 3.0f, 1e-3);
  EXPECT_NEAR(picker->V(), 0.6f, 1e-3);
  // Cleared here so that the check below sees what Confirmation does and not what the setup above
  // may have set.
  Scene().alterPlayer = false;
  picker->Confirmation();  // the colour unchanged: no record, no change
  EXPECT_EQ(Records(), 0);
  EXPECT_FALSE(Scene().alterPlayer);

  pickerObject->SetActive(true);
  Step();
  // Hue 0 with full saturation is pure red, and value 0.5 halves it, which gives the (0.5, 0, 0)
  // expected below.
  picker->HSlider->SetValue(0.0f);
  picker->SSlider->SetValue(1.0f);
  picker->VSlider->SetValue(0.5f);
  EXPECT_FALSE(DUSelectPlayer::ColorsDiffer(picker->eyebrow->GetColor(), {0.5f, 0, 0, 1})) << "the preview follows";
  EXPECT_FALSE(DUSelectPlayer::ColorsDiffer(Player().eyebrowColor, {0.2f, 0.6f, 0.4f, 1}))
      << "not yet on the character";
  picker->Confirmation();
  EXPECT_FALSE(DUSelectPlayer::ColorsDiffer(Player().eyebrowColor, {0.5f, 0, 0, 1}));
  EXPECT_FALSE(pickerObject->ActiveSelf());
  EXPECT_EQ(Records(), 1);
  EXPECT_TRUE(Scene().alterPlayer) << "a confirmed colour is a change the back button offers to save";
  Controls().RevocationOnClick();
  EXPECT_FALSE(DUSelectPlayer::ColorsDiffer(Player().eyebrowColor, {0.2f, 0.6f, 0.4f, 1}));
}

TEST_F(CreatorScreenTest, ASwatchGivesTheBrowsItsColourAsOneUndoStep) {
  OpenTab("EyebrowItems");
  auto* swatches = Find("ChangeClothesPanel/View/EyebrowColors")->GetComponent<DUColorsPanel>();
  ASSERT_TRUE(swatches->GetSceneObject()->ActiveInHierarchy());
  Scene().alterPlayer = false;
  swatches->ButtonColor(6);
  EXPECT_TRUE(Scene().alterPlayer);
  EXPECT_FALSE(DUSelectPlayer::ColorsDiffer(Player().eyebrowColor, swatches->colorList[6]));
  EXPECT_EQ(Records(), 1);
  // The press is compared with the colour already worn, so repeating it adds no record that would
  // make an undo appear to do nothing.
  swatches->ButtonColor(6);
  EXPECT_EQ(Records(), 1) << "the same colour again changes nothing";
}

TEST_F(CreatorScreenTest, HairColourZeroOfAFreeStyleIsFreeAndEveryOtherColourHasItsOwnVideo) {
  auto* list = Find("ChangeClothesPanel/View/HairItems")->GetComponent<FGHairScrollView>();
  auto* style = Tile("HairItems", 4)->GetComponent<FGHairItem>();  // free, in every hair colour
  // OnTouchDown is called without the pointer events that Press sends, so the drag flag is cleared
  // by hand to make this count as a tap.
  style->isMove = false;
  style->OnTouchDown();
  EXPECT_EQ(Worn(LabelKey(CharacterSlot::Hair)), style->Key);
  EXPECT_EQ(Player().hairIndex, 0);
  // An assertion rather than an expectation, because the lines below index the strip up to the
  // last colour.
  ASSERT_EQ(list->colorItems.size(), static_cast<size_t>(Tinselle::kHairColorCount));
  EXPECT_FALSE(list->colorItems[0]->AdsLock);
  for (int i = 1; i < Tinselle::kHairColorCount; ++i)
    EXPECT_TRUE(list->colorItems[static_cast<size_t>(i)]->AdsLock) << i;

  FGHairColorItem& second = *list->colorItems[2];
  second.isMove = false;
  second.OnTouchDown();
  ASSERT_TRUE(SayYesToTheVideo());
  EXPECT_EQ(Player().hairIndex, 0) << "a locked colour asks for its video";
  WatchToTheEndAndClose();
  // A hair colour's key adds "|" and the colour index after the list name. Colour 2 now reads
  // false while colour 3 still reads true, so one video unlocks one colour and not the whole
  // style.
  EXPECT_FALSE(Prefs::GetBool(style->Key + "HairItems|2IsLockAds", true));
  EXPECT_TRUE(Prefs::GetBool(style->Key + "HairItems|3IsLockAds", true));
  SuccessPanel()->OnClick();
  EXPECT_EQ(Player().hairIndex, 2);
  // The style's tile keeps a colour index of its own, which has to follow the character's.
  EXPECT_EQ(style->colorIndex, 2);
}

TEST_F(CreatorScreenTest, AHairColourUnlockedInEitherViewIsUnlockedInEveryView) {
  auto* list = Find("ChangeClothesPanel/View/HairItems")->GetComponent<FGHairScrollView>();
  auto* style = Tile("HairItems", 4)->GetComponent<FGHairItem>();  // free, in every hair colour
  Engine::SceneObject* panel = Scene().hairColorPanel.Get();
  // The panel may still be closed, so the search is told to include inactive objects.
  auto* grid = panel->GetComponentInChildren<HairColorPanel>(true);
  auto* header = panel->GetComponentInChildren<DUHairItem>(true);
  ASSERT_TRUE(grid && header);
  auto item = style->m_data;
  // The checks below go through colours 1 to 5, so the style needs at least six pictures, counting
  // colour 0.
  ASSERT_TRUE(item && item->sprites.size() >= 6);
  // Colour 2 bought in the strip, colour 3 in the grid; 4 and 5 unlocked by earlier builds under
  // one view's key only.
  style->isMove = false;
  style->OnTouchDown();
  list->colorItems[2]->isMove = false;
  list->colorItems[2]->OnTouchDown();
  ASSERT_TRUE(SayYesToTheVideo());
  WatchToTheEndAndClose();
  // Just the unlock is wanted here. OnClick would also put the colour on the character.
  SuccessPanel()->OnDeletClick();
  Seconds(1.5);  // the next video loads
  panel->SetActive(true);
  header->Initialize(item, nullptr);
  // The grid is given the header along with the item, so the header is bound to the same style
  // first.
  grid->InitGrid(item, header);
  grid->grids[3]->ChangeToggle(false);
  ASSERT_TRUE(SayYesToTheVideo());
  WatchToTheEndAndClose();
  SuccessPanel()->OnDeletClick();
  // Two key forms exist for one colour, with and without the list name. Colour 4 gets the first
  // and colour 5 the second, so a view that read a single form would show one of them as locked.
  Prefs::SetBool(style->Key + "HairItems|4IsLockAds", false);
  Prefs::SetBool(style->Key + "|5IsLockAds", false);

  panel->SetActive(true);
  grid->InitGrid(item, header);
  // The two keys above were written straight to the preferences, past the views, so grid and strip
  // are both bound again before their locks are read.
  style->OnTouchDown();  // the strip rebinds its colours
  for (int colour = 1; colour < 6; ++colour) {
    // Colour 1 was neither bought nor stored as unlocked. It guards against views that simply
    // report everything as unlocked.
    const bool locked = colour == 1;
    EXPECT_EQ(grid->grids[static_cast<size_t>(colour)]->AdsLock(), locked) << "grid, colour " << colour;
    EXPECT_EQ(list->colorItems[static_cast<size_t>(colour)]->AdsLock, locked) << "strip, colour " << colour;
    header->index = colour;
    // The tile shows one colour at a time, so its index is set by hand and the lock worked out
    // again for each colour.
    header->CheckLock(*item);
    EXPECT_EQ(header->adsLock, locked) << "the style's tile, colour " << colour;
  }
}

// The first colour refresh of a hair item view shows colour 0 of a style the character does not
// wear; the rule belongs to the view, so a rebind to another style does not bring it back.
TEST_F(CreatorScreenTest, AHairItemViewShowsColourZeroOfAStyleNotWornOnlyAtItsFirstColourRefresh) {
  auto* header = Scene().hairColorPanel->GetComponentInChildren<DUHairItem>(true);
  ASSERT_NE(header, nullptr);
  SettingDataManager& data = *Scene().settingDataManager;
  data.Merge("HairItems");
  std::vector<Nimbra::Scriptables::DressUpItemPtr> styles;
  // Styles with fewer than three pictures are skipped, because the test wears colour 2 and expects
  // a view to show it.
  for (int i = 0; i < data.GetDressUpItemsCount("HairItems"); ++i)
    if (auto style = data.Item("HairItems", i); style && style->sprites.size() >= 3) styles.push_back(style);
  ASSERT_GE(styles.size(), 3u);
  // The character wears styles[0] in colour 2. The view is then bound to styles[1] and shows 0,
  // and next to styles[2], which is not worn either, and shows 2. The difference comes from the
  // view having refreshed once already.
  Player().SetHair(styles[0]->key, 2);
  header->Initialize(styles[1], nullptr);
  EXPECT_EQ(header->index, 0) << "first refresh, style not worn";
  header->Initialize(styles[2], nullptr);
  EXPECT_EQ(header->index, 2) << "later refreshes show the colour the character wears";
}

// A style with one picture in the hair colour grid's family: the colour-0 key decides its lock
// everywhere — when bound, when its colour refreshes and when a video unlocks it.
TEST_F(CreatorScreenTest, AOnePictureHairStyleIsGovernedByItsColourZeroKeyAlone) {
  Engine::SceneObject* panel = Scene().hairColorPanel.Get();
  auto* header = panel->GetComponentInChildren<DUHairItem>(true);
  ASSERT_NE(header, nullptr);
  auto style = std::make_shared<Nimbra::Scriptables::DressUpItem>();
  style->key = "solo";
  // The list has one entry even when the header has no picture to lend, so the style counts as a
  // one-picture style either way.
  style->sprites = {header->hairsSprite.empty() ? nullptr : header->hairsSprite[0]};
  panel->SetActive(true);

  style->adsLock = false;
  header->Initialize(style, nullptr);
  EXPECT_FALSE(header->adsLock) << "colour 0 of a free style";
  // The default is true, so reading false means that binding a free style has itself stored the
  // unlocked key for colour 0.
  EXPECT_FALSE(Prefs::GetBool("solo|0IsLockAds", true));

  auto lockedStyle = std::make_shared<Nimbra::Scriptables::DressUpItem>(*style);
  // A new key is needed because "solo|0IsLockAds" is already stored as unlocked and would decide
  // the lock of this style too.
  lockedStyle->key = "solo2";
  lockedStyle->adsLock = true;
  // The catalogue key says unlocked; it is not the key of a hair style and changes nothing.
  Prefs::SetBool("solo2HairItemsIsLockAds", false);
  header->Initialize(lockedStyle, nullptr);
  EXPECT_TRUE(header->adsLock);
  header->UpdateColor();
  EXPECT_TRUE(header->adsLock) << "the colour refresh reads the same key";
  // Unlocks through the view itself, without a video, to see which key it writes.
  header->AdsUnLock();
  EXPECT_FALSE(Prefs::GetBool("solo2|0IsLockAds", true));
  header->Initialize(lockedStyle, nullptr);
  EXPECT_FALSE(header->adsLock) << "and a rebind reads the key the unlock stored";
}

}  // namespace
}  // namespace CreatorTesting
