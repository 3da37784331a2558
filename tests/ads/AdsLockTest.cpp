// Ad locks of item views: the stored keys and their sharing, the badge, the unlock with its
// success panel, and the press check they stand on.
#include <SDL.h>
#include <gtest/gtest.h>

#include "ads/listeners/DUAdsController.h"
#include "ads/locks/AdsLockKeys.h"
#include "ads/locks/DUAdsLock.h"
#include "ads/locks/DUAdsSuccessTipsPanel.h"
#include "ads/screen/AdsPanelKit.h"
#include "ads/screen/VideoQuestion.h"
#include "core/prefs/Prefs.h"
#include "engine/render/Display.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UiShapes.h"
#include "tests/ads/AdsFixture.h"
#include "widgets/kit/GameUi.h"
#include "widgets/panels/DUSelectPanel.h"

namespace {

using namespace AdsTesting;
namespace Keys = Nimbra::Ads::AdsLockKeys;
using Nimbra::Scriptables::DressUpItem;

/// An item view: a picture and a badge; selecting it counts.
class ItemView : public DUAdsLock {
 public:
  int selected = 0;
  void OnClick() override { ++selected; }
};

// Makes an 8 by 8 white sprite whose name stands in for an item picture. It needs the display to
// be open, because a texture is made for it.
Engine::SpritePtr NamedSprite(const std::string& name) {
  auto texture = Engine::Texture::FromImage(Engine::Image::Filled(8, 8, {255, 255, 255, 255}));
  // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot be used
  // in a function that returns one.
  EXPECT_TRUE(texture);
  return Engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, 100.0f, {}, name);
}

class AdsLockTest : public AdsFixture {
 protected:
  // The order matters: the ad layer first, then the display that textures need, then the canvas
  // and the panels built on it. The last step gives the new panels a frame before a test uses
  // them.
  void SetUp() override {
    AdsFixture::SetUp();
    OpenDisplay();
    canvas = Nimbra::UI::Kit::ScreenCanvas("Canvas");
    panels = Nimbra::Ads::AdsPanelKit::Build(canvas, Nimbra::Ads::AdsScreen::Creator);
    Step();
  }
  // Builds a view the way a screen would: category, picture, badge and the panels of its screen.
  // The view is not locked or unlocked until the test calls CheckLock with an item.
  ItemView* NewView(const std::string& category, const std::string& pictureName = "art/icons/EyeItems/clothes3") {
    Engine::RectTransform* rt = Nimbra::UI::Kit::Node("Item", canvas, {0.5f, 0.5f}, {0, 0}, {200, 200});
    auto* view = rt->GetSceneObject()->AddComponent<ItemView>();
    view->adsKey = category;
    auto* picture = rt->GetSceneObject()->AddComponent<Engine::UiImage>();
    picture->SetSprite(NamedSprite(pictureName));
    // A tint other than white, so that a success panel showing the right sprite in the wrong
    // colour is noticed.
    picture->SetColor({1, 0.5f, 0.5f, 1});
    view->image = picture;
    view->adsImg = Nimbra::UI::Kit::Node("Lock", rt, {1, 1}, {0, 0}, {80, 80})->GetSceneObject();
    view->panels = panels;
    return view;
  }
  // The item key is fixed, so views differ only by category: with "EyeItems" the stored key is
  // "clothes3EyeItemsIsLockAds".
  static DressUpItem Item(bool adsLock) {
    DressUpItem item;
    item.key = "clothes3";
    item.adsLock = adsLock;
    return item;
  }
  DUAdsSuccessTipsPanel* Success() const { return panels->adsSuccessTipsPanel.Get(); }
  // Looks at the whole parent chain, so a child that is active inside a hidden panel counts as not
  // shown; a null component counts as not shown too.
  static bool Shown(Engine::Component* c) { return c && c->GetSceneObject()->ActiveInHierarchy(); }

  Engine::RectTransform* canvas = nullptr;
  Nimbra::Ads::AdsPanels* panels = nullptr;
};

// These strings are what the preferences hold, so a change in their form would lock items that
// players have already unlocked. A colour's index follows a '|', which keeps it apart from the
// text before it.
TEST_F(AdsLockTest, LockKeysAreComposedTheSameWayForEveryCaller) {
  EXPECT_EQ(Keys::ItemKey("clothes3", "EyeItems"), "clothes3EyeItemsIsLockAds");
  EXPECT_EQ(Keys::HairColorKey("clothes1", 2), "clothes1|2IsLockAds");
  EXPECT_EQ(Keys::HairStyleColorKey("clothes1", "HairItems", 0), "clothes1HairItems|0IsLockAds");
  EXPECT_EQ(NewView("EyeItems")->LockKey().empty(), false);
}

// An item is locked only when the catalogue flags it and no unlock is stored. A stored unlock for
// an unflagged item changes nothing.
TEST_F(AdsLockTest, TheBadgeFollowsTheCatalogueFlagAndTheStoredState) {
  const struct {
    bool catalogueLocked;
    bool storedUnlock;
    bool locked;
  } cases[] = {{false, false, false}, {false, true, false}, {true, false, true}, {true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.catalogueLocked << c.storedUnlock);
    // The rows share one key, so an unlock stored by an earlier row would leak into the next
    // without this.
    Engine::Preferences::DeleteAll();
    if (c.storedUnlock) Keys::Unlock(Keys::ItemKey("clothes3", "EyeItems"));
    ItemView* view = NewView("EyeItems");
    view->CheckLock(Item(c.catalogueLocked));
    EXPECT_EQ(view->AdsLock(), c.locked);
    EXPECT_EQ(view->adsImg->ActiveSelf(), c.locked);
  }
}

// The unlock lives in the preferences under key and category, not in the view. That is why a
// second view of the same item follows it, and a view of another category does not.
TEST_F(AdsLockTest, AnUnlockIsSharedByEveryViewOfTheItemAndSurvivesARestart) {
  ItemView* list = NewView("EyeItems");
  ItemView* gift = NewView("EyeItems");
  ItemView* other = NewView("MouthItems");  // same key, another catalogue: another item
  for (ItemView* v : {list, gift, other}) v->CheckLock(Item(true));
  Step();

  gift->AdsUnLock();
  // Only gift was unlocked; list takes the new state from the store when this message arrives.
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateAdsState);
  EXPECT_FALSE(list->AdsLock());
  EXPECT_FALSE(list->adsImg->ActiveSelf());
  EXPECT_TRUE(other->AdsLock());

  Engine::Preferences::Close();  // the game quits; the store is written and read back
  ItemView* later = NewView("EyeItems");
  later->CheckLock(Item(true));
  EXPECT_FALSE(later->AdsLock());
}

// Runs the whole path: question, yes, video, grant, unlock, success panel. The view must stay
// locked while the video plays and be unlocked once it has been watched to the end.
TEST_F(AdsLockTest, AGrantedVideoUnlocksTheWaitingViewAndTheSuccessPanelPresentsIt) {
  StartAdsLoaded();
  auto* controller = Engine::SceneObject::Create("Controller")->AddComponent<DUAdsController>();
  controller->panels = panels;
  ItemView* view = NewView("BackgroundItems", "art/icons/BackgroundItems/background_2");
  view->CheckLock(Item(true));
  Step();
  // Only raises the question and leaves the view waiting; the video starts with the yes below.
  controller->WatchVideoAdsFor(view);
  panels->videoQuestion->GetComponent<DUSelectPanel>()->AffirmClick();  // "watch a video?" yes
  Seconds(1);
  EXPECT_TRUE(view->AdsLock()) << "nothing unlocks before the reward";
  WatchToTheEndAndClose();

  EXPECT_FALSE(view->AdsLock());
  EXPECT_FALSE(Keys::IsLocked(view->LockKey()));
  ASSERT_TRUE(Shown(Success()));
  EXPECT_FALSE(Shown(Success()->image.Get())) << "the contents wait for the celebration";
  EXPECT_TRUE(view->adsImg->ActiveSelf()) << "the badge plays out first";
  // The badge and the celebration take about a second, so 1.05 s is just past the point where the
  // badge goes and the panel's contents appear.
  StepSeconds(1.05);
  EXPECT_FALSE(view->adsImg->ActiveSelf());
  ASSERT_TRUE(Shown(Success()->image.Get()));
  EXPECT_EQ(Success()->image->GetSprite(), view->image->GetSprite());
  EXPECT_EQ(Success()->image->GetColor(), view->image->GetColor());
  EXPECT_FLOAT_EQ(Success()->image->GetTransform()->LocalScale().x, 0.8f) << "backgrounds show smaller";
  EXPECT_TRUE(Shown(Success()->button.Get()));
  EXPECT_TRUE(Shown(Success()->deletBtu.Get()));

  // The press runs the action the panel holds in ac and then lets go of it, so the item cannot be
  // selected a second time.
  Success()->button->Press();
  EXPECT_EQ(view->selected, 1) << "the use button selects the item";
  EXPECT_FALSE(Shown(Success()));
  EXPECT_FALSE(Success()->ac) << "and only once";
}

// AdsUnLock is called directly, since the panel does not depend on a video having run. Closing
// gives up only the selection; the unlock was already made. The picture has full scale here,
// against 0.8 for the background item above.
TEST_F(AdsLockTest, ClosingTheSuccessPanelLeavesTheSelectionAndTheUnlock) {
  ItemView* view = NewView("EyeItems");
  view->CheckLock(Item(true));
  Step();
  view->AdsUnLock();
  StepSeconds(1.05);
  EXPECT_FLOAT_EQ(Success()->image->GetTransform()->LocalScale().x, 1.0f);
  Success()->deletBtu->Press();
  EXPECT_EQ(view->selected, 0);
  EXPECT_FALSE(Shown(Success()));
  EXPECT_FALSE(view->AdsLock());
}

// Two sets of panels exist at once, so a panel found by a search of the scene could be the wrong
// one. Each view has to use the set it was handed.
TEST_F(AdsLockTest, AnUnlockIsPresentedOnThePanelsOfTheViewsOwnScreenWhileAnotherScreensAreAlive) {
  Nimbra::Ads::AdsPanels* other =
      Nimbra::Ads::AdsPanelKit::Build(Nimbra::UI::Kit::ScreenCanvas("Other"), Nimbra::Ads::AdsScreen::Main);
  ItemView* mine = NewView("EyeItems");
  ItemView* theirs = NewView("EarringsItems");
  theirs->panels = other;
  mine->CheckLock(Item(true));
  theirs->CheckLock(Item(true));
  Step();
  mine->AdsUnLock();
  EXPECT_TRUE(Shown(Success()));
  EXPECT_FALSE(Shown(other->adsSuccessTipsPanel.Get()));
  // The close button belongs to the contents, which stay hidden until the celebration is over.
  StepSeconds(1.05);  // past the celebration
  Success()->deletBtu->Press();
  theirs->AdsUnLock();
  EXPECT_FALSE(Shown(Success()));
  EXPECT_TRUE(Shown(other->adsSuccessTipsPanel.Get()));

  // A view handed no panels still unlocks, and says why nothing is presented.
  ItemView* lost = NewView("NecklaceItems");
  lost->panels.Reset();
  lost->CheckLock(Item(true));
  Testing::LogCapture log;
  lost->AdsUnLock();
  EXPECT_FALSE(lost->AdsLock());
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "No success panel on this screen"));
}

TEST(DUClickCheckTest, APressThatMovedTheViewMoreThanAThirdOfAUnitIsNotATap) {
  const struct {
    float dx, dy;
    bool moved;
  } cases[] = {{0, 0, false}, {0.29f, 0, false}, {0.2f, 0.2f, false}, {0.31f, 0, true}, {0, -0.5f, true}};
  for (const auto& c : cases)
    EXPECT_EQ(DUClickCheck::Moved({1, 2, 0}, {1 + c.dx, 2 + c.dy, 0}), c.moved) << c.dx << "," << c.dy;
}

// The event data is left at its defaults, so the result can only come from the view's own
// position, as when a list scrolls under a resting finger. The first press moves the view by 0.5,
// over the limit. The second moves nothing and must clear isMove, which shows that the down call
// takes a new starting position.
TEST_F(AdsLockTest, ThePressCheckComparesTheViewsPositionAtDownAndUp) {
  ItemView* view = NewView("EyeItems");
  Engine::PointerEventData e;
  view->OnPointerDown(e);
  view->GetTransform()->SetPosition(view->GetTransform()->Position() + Engine::Vector3{0.5f, 0, 0});
  view->OnPointerUp(e);
  EXPECT_TRUE(view->isMove);
  view->OnPointerDown(e);
  view->OnPointerUp(e);
  EXPECT_FALSE(view->isMove);
}

}  // namespace
