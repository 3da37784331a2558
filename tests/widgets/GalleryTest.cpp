// Galleries: once released and slow enough, the item nearest the centre mark glides to it;
// items shrink with their distance from the mark.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "tests/widgets/ListFixture.h"
#include "widgets/Gallery.h"

namespace {

using Engine::Vector2;
using Nimbra::UI::Gallery;
using Nimbra::UI::ScrollViewItem;

// Five items 200 wide in a 600-wide view centred at (540, 960); the mark is 200 wide there.
class GalleryTest : public Testing::ListFixture {
 protected:
  void SetUp() override {
    ListFixture::SetUp();
    // Has to be set before Area is called, since it gives the size of the items used there.
    itemSizeForTemplate = {200, 200};
    auto* row = Area<Engine::HorizontalLayoutGroup>({540, 960}, {600, 200}, true);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    mark = Box("Mark", {540, 960}, {200, 200}, nullptr, false)->GetRectTransform();
    gallery = area->AddComponent<Gallery>();
    gallery->itemCount = 5;
    gallery->snapCenter = mark;
    // Connected before the first frame runs, so no change of item can be missed.
    gallery->onCurrentItemChanged.AddListener([this](int from, int to) { changes.emplace_back(from, to); });
    StepSeconds(1);
  }

  ScrollViewItem* Item(int i) const { return content->GetChild(i)->GetSceneObject()->GetComponent<ScrollViewItem>(); }
  // Distance from the mark's centre at x = 540; negative means left of it.
  float Offset(int i) const { return Item(i)->GetTransform()->Position().x - 540.0f; }
  float ScaleOf(int i) const { return Item(i)->GetTransform()->LocalScale().x; }

  Engine::RectTransform* mark = nullptr;
  Gallery* gallery = nullptr;
  std::vector<std::pair<int, int>> changes;
};

TEST_F(GalleryTest, BuildsOneObjectPerItemPaddedSoBothEndsReachTheMark) {
  EXPECT_EQ(content->ChildCount(), 5);
  // (600 - 200) / 2 = 200: the padding on each side that lets the first and the last item stand in
  // the middle of the view.
  EXPECT_EQ(gallery->contentLayoutGroup->Padding().left, 200);
  EXPECT_EQ(gallery->contentLayoutGroup->Padding().right, 200);
  EXPECT_FLOAT_EQ(content->GetRect().width, 5 * 200 + 2 * 200);
  EXPECT_NEAR(Offset(0), 0, 0.5);
  EXPECT_EQ(gallery->currentIndex(), 0);
}

TEST_F(GalleryTest, ItemsAddedLaterAreLaidOutBeforeTheyAreScaledAndSnapped) {
  gallery->Scroll(4, 0);
  Step(3);
  ASSERT_EQ(gallery->currentIndex(), 4);
  // Drops the change caused by the jump to item 4, so that the list shows only what adding items
  // causes.
  changes.clear();
  gallery->itemCount = 8;
  Step();  // the new items must be in place within the frame that makes them
  ASSERT_EQ(content->ChildCount(), 8);
  for (int i = 5; i < 8; ++i) {
    // Item 4 stays on the mark, so items 5, 6 and 7 stand 200, 400 and 600 to its right.
    EXPECT_NEAR(Offset(i), 200.0f * static_cast<float>(i - 4), 0.5) << "item " << i;
    // All three are at least one mark width away, so they are at the minimum scale straight away
    // and not at full size for a frame.
    EXPECT_FLOAT_EQ(ScaleOf(i), 0.75f) << "item " << i;
  }
  EXPECT_EQ(gallery->currentIndex(), 4);
  EXPECT_TRUE(changes.empty());
}

TEST_F(GalleryTest, ItemsScaleByTheirDistanceFromTheMark) {
  // Item 0 centred: item 1 is one mark width away, item 2 two.
  EXPECT_FLOAT_EQ(ScaleOf(0), 1.0f);
  // The scale falls from 1 at the mark to 0.75 at one mark width, 200, and stays there beyond it.
  EXPECT_FLOAT_EQ(ScaleOf(1), 0.75f);
  EXPECT_FLOAT_EQ(ScaleOf(2), 0.75f) << "never below minScale";
  // Half a mark width away: half way between the two scales.
  gallery->snapSpeed = 0.001f;  // barely glide, so the scales show the position we set
  // Items 0 and 1 now stand 100 on either side of the mark, half a mark width: 1 - 0.5 × 0.25 =
  // 0.875.
  content->SetAnchoredPosition({-100, 0});
  Step();
  EXPECT_NEAR(ScaleOf(0), 0.875f, 0.02f);
  EXPECT_NEAR(ScaleOf(1), 0.875f, 0.02f);
}

TEST_F(GalleryTest, ReleasedNearAnItemItSnapsToItAndReportsTheChangeOnce) {
  content->SetAnchoredPosition({-2 * 200 + 60, 0});  // item 2 is 60 px right of the mark
  StepSeconds(2);
  EXPECT_NEAR(Offset(2), 0, 0.5);
  EXPECT_EQ(gallery->currentIndex(), 2);
  // Exactly one change, straight from 0 to 2; item 1 was passed over and must not be reported.
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], std::make_pair(0, 2));
}

TEST_F(GalleryTest, TheChangeIsReportedBeforeTheNewIndexIsTaken) {
  std::vector<int> seenInHandler;
  // Reads the index inside the handler, because after the call the old and the new order of steps
  // look the same.
  gallery->onCurrentItemChanged.AddListener([&](int, int) { seenInHandler.push_back(gallery->currentIndex()); });
  gallery->Scroll(3, 0);
  Step(3);
  ASSERT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 3}}));
  EXPECT_EQ(seenInHandler, (std::vector<int>{0})) << "handlers still see the old index";
  EXPECT_EQ(gallery->currentIndex(), 3);
}

TEST_F(GalleryTest, OfTwoItemsEquallyNearTheMarkTheFirstIsTaken) {
  content->SetAnchoredPosition({-300, 0});  // items 1 and 2 each 100 from the mark
  // Confirms the tie itself, so the test cannot pass just because one item was a little closer.
  ASSERT_FLOAT_EQ(-Offset(1), Offset(2));
  StepSeconds(2);
  EXPECT_EQ(gallery->currentIndex(), 1);
  EXPECT_NEAR(Offset(1), 0, 0.5);
}

TEST_F(GalleryTest, AFastReleaseKeepsGoingUntilBelowStopSpeedThenSnaps) {
  scroll->SetVelocity({-2500, 0});  // flung to the left
  Step();
  EXPECT_TRUE(gallery->scrolling());
  EXPECT_TRUE(changes.empty()) << "no snapping while faster than stopSpeed";
  StepSeconds(4);
  EXPECT_FALSE(gallery->scrolling());
  const int current = gallery->currentIndex();
  // Where the fling ends depends on how the scroll slows down, so the test asks only for some
  // later item, centred.
  EXPECT_GT(current, 0);
  EXPECT_NEAR(Offset(current), 0, 0.5);
  // Each reported change continues from the previous one and really changes the index.
  int last = 0;
  // The chain starts at 0 and must end at the current index; a gap would mean that a change went
  // unreported.
  for (auto [from, to] : changes) {
    EXPECT_EQ(from, last);
    EXPECT_NE(from, to);
    last = to;
  }
  EXPECT_EQ(last, current);
}

TEST_F(GalleryTest, StepsForwardAndBackwardWithinTheItems) {
  EXPECT_FALSE(gallery->CanScrollBackward());
  gallery->ScrollBackward();  // nothing before the first
  StepSeconds(1);
  EXPECT_EQ(gallery->currentIndex(), 0);
  gallery->ScrollForward();
  StepSeconds(1.5);
  EXPECT_EQ(gallery->currentIndex(), 1);
  EXPECT_NEAR(Offset(1), 0, 0.5);
  gallery->Scroll(4, 0);  // jumps on the next frame; the index follows once it is the snap item
  // The jump shows after one frame, but currentIndex is read only after two more, since it follows
  // the snap item.
  Step();
  EXPECT_NEAR(Offset(4), 0, 0.5);
  Step(2);
  EXPECT_EQ(gallery->currentIndex(), 4);
  EXPECT_FALSE(gallery->CanScrollForward());
}

TEST_F(GalleryTest, AutoScrollStepsOnATimerAndADragStopsIt) {
  // Three steps, the first after 0.5 s and then one every 0.5 s, so the third would fall at 1.5 s.
  gallery->AutoScrollForward(0.5f, 0.5f, 3);
  StepSeconds(1.3);  // steps at 0.5 and 1.0
  EXPECT_EQ(gallery->currentIndex(), 2);
  Engine::PointerEventData e;
  gallery->OnBeginDrag(e);
  gallery->OnEndDrag(e);
  // Runs well past 1.5 s, when the third step would have come.
  StepSeconds(2);
  EXPECT_EQ(gallery->currentIndex(), 2) << "the third step was cancelled by the drag";
}

TEST_F(GalleryTest, ScrollAroundHorizontalSweepsToTheFarEndAndBack) {
  gallery->ScrollAroundHorizontal(0.5f, 0.2f);
  // The sweep holds dragging true while it runs and has to release it at the end.
  EXPECT_TRUE(gallery->dragging);
  StepSeconds(0.2 + 0.5);
  // View width minus content width, 600 - 1400 = -800, is as far left as the content can go.
  EXPECT_NEAR(content->AnchoredPosition().x, 600 - 1400, 1);
  StepSeconds(0.6);
  EXPECT_NEAR(content->AnchoredPosition().x, 0, 1);
  EXPECT_FALSE(gallery->dragging);
}

// Does not use GalleryTest because that fixture runs the gallery for a second in SetUp, while here
// the buttons are assigned before the first frame.
class GalleryButtonsTest : public Testing::ListFixture {};

TEST_F(GalleryButtonsTest, ButtonsStepAndShowOnlyWhereThereIsAnItemToGoTo) {
  itemSizeForTemplate = {200, 200};
  auto* row = Area<Engine::HorizontalLayoutGroup>({540, 960}, {600, 200}, true);
  row->SetChildForceExpandWidth(false);
  auto* back = Box("Back", {100, 300}, {100, 100})->AddComponent<Engine::Button>();
  auto* next = Box("Next", {300, 300}, {100, 100})->AddComponent<Engine::Button>();
  auto* gallery = area->AddComponent<Gallery>();
  gallery->itemCount = 3;
  gallery->snapCenter = Box("Mark", {540, 960}, {200, 200}, nullptr, false)->GetRectTransform();
  gallery->backwardButton = back;
  gallery->forwardButton = next;
  StepSeconds(0.5);
  EXPECT_FALSE(back->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(next->GetSceneObject()->ActiveSelf());
  // Taps the centre of the forward button, so the step goes through real input and the button's
  // own listener.
  Tap({300, 300});
  StepSeconds(1.5);
  EXPECT_EQ(gallery->currentIndex(), 1);
  EXPECT_TRUE(back->GetSceneObject()->ActiveSelf());
  Tap({300, 300});
  StepSeconds(1.5);
  EXPECT_EQ(gallery->currentIndex(), 2);
  // Item 2 is the last of three, so the forward button has to disappear.
  EXPECT_FALSE(next->GetSceneObject()->ActiveSelf());
}

class GalleryBothAxesTest : public Testing::ListFixture {};

TEST_F(GalleryBothAxesTest, AnAreaThatScrollsBothWaysBuildsNothing) {
  Testing::LogCapture log;
  Area<Engine::HorizontalLayoutGroup>({540, 960}, {600, 200}, true);
  // Switched on before the gallery is added, so the gallery finds both directions enabled when it
  // starts.
  scroll->SetVertical(true);
  auto* gallery = area->AddComponent<Gallery>();
  gallery->itemCount = 5;
  Step(2);
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Gallery cannot support to scroll both horizontal and vertical"));
  // Five items were asked for, but the content still holds a single child.
  EXPECT_EQ(content->ChildCount(), 1);
}

}  // namespace
