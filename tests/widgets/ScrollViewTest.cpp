// Sharing drags with an enclosing scroll area, and item events reaching the list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/widgets/ListFixture.h"
#include "widgets/ListView.h"
#include "widgets/ScrollViewRotate.h"

namespace {

using Engine::Vector2;
using Nimbra::UI::ListView;

/// A list that records the item events it gets.
class RecordingList : public ListView {
 public:
  void OnItemPointerDown(Engine::SceneObject*, int index) override {
    events.push_back("down " + std::to_string(index));
  }
  void OnItemPointerUp(Engine::SceneObject*, int index) override { events.push_back("up " + std::to_string(index)); }
  void OnItemClick(Engine::SceneObject*, int index) override { events.push_back("click " + std::to_string(index)); }
  // Events in the order they arrive, each with its index, so one comparison checks both sequence
  // and target.
  std::vector<std::string> events;
};

// A vertical page (600 x 800 view over 600 x 3000 content) with a horizontal list of 200 x 200
// items near the top of it.
class ScrollViewTest : public Testing::ListFixture {
 protected:
  // The page comes first because the list area is parented to its content. The page view spans y
  // 560 to 1360 and the list y 1100 to 1300, so a drag starting at y 1200 lies on both.
  void SetUp() override {
    ListFixture::SetUp();
    page = Box("Page", {540, 960}, {600, 800});
    page->AddComponent<Engine::RectMask>();
    auto* pageContentObj = Engine::SceneObject::CreateRect("PageContent", page->GetTransform());
    pageContent = pageContentObj->GetRectTransform();
    pageContent->SetAnchors({0, 1}, {0, 1});
    pageContent->SetPivot({0, 1});
    pageContent->SetSizeDelta({600, 3000});
    pageScroll = page->AddComponent<Engine::ScrollRect>();
    pageScroll->SetContent(pageContent);
    pageScroll->SetHorizontal(false);
    // Without inertia the content stops where the pointer lets go, so the tests can compare
    // distances to within one unit.
    pageScroll->SetInertia(false);

    // Must be set before Area, which instantiates the first item at once; the template callback
    // reads this size while building it.
    itemSizeForTemplate = {200, 200};
    auto* row = Area<Engine::HorizontalLayoutGroup>({540, 1200}, {600, 200}, true, pageContent);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    scroll->SetInertia(false);
    list = area->AddComponent<RecordingList>();
    list->itemCount = 20;
    Step(2);
  }

  Engine::SceneObject* page = nullptr;
  Engine::RectTransform* pageContent = nullptr;
  Engine::ScrollRect* pageScroll = nullptr;
  RecordingList* list = nullptr;
};

TEST_F(ScrollViewTest, TheListFindsTheEnclosingPage) { EXPECT_EQ(list->parentScrollRect.Get(), pageScroll); }

TEST_F(ScrollViewTest, AVerticalDragOnTheListScrollsThePage) {
  Drag({540, 1200}, {540, 1400}, 10);
  // The page content hangs from its top edge, so dragging up by 200 raises its y from 0 to 200 and
  // brings lower parts into view.
  EXPECT_NEAR(pageContent->AnchoredPosition().y, 200, 1);
  EXPECT_NEAR(content->AnchoredPosition().x, 0, 1);
  EXPECT_TRUE(scroll->Enabled()) << "both areas are enabled again after the drag";
  EXPECT_TRUE(pageScroll->Enabled());
}

TEST_F(ScrollViewTest, AHorizontalDragOnTheListScrollsTheList) {
  Drag({700, 1200}, {400, 1200}, 10);
  // The row grows to the right, so later items come into view as the content's x goes negative.
  EXPECT_NEAR(content->AnchoredPosition().x, -300, 1);
  EXPECT_NEAR(pageContent->AnchoredPosition().y, 0, 1);
}

TEST_F(ScrollViewTest, OnlyDragsBetween45And135DegreesFromUpAreHorizontal) {
  struct Case {
    float degrees;  ///< between the drag and straight up
    bool horizontal;
  };
  const Case cases[] = {{44, false}, {46, true}, {90, true}, {134, true}, {136, false}};
  for (const Case& c : cases) {
    // Both contents are put back for each case, since the previous drag has moved one of them.
    SCOPED_TRACE(c.degrees);
    // Start in the middle of both areas so every drag stays within their content.
    pageContent->SetAnchoredPosition({0, 100});
    content->SetAnchoredPosition({-1000, 0});
    Step();
    const float a = c.degrees * 3.1415927f / 180.0f;
    // With the page content raised by 100, the list covers y 1200 to 1400.
    const Vector2 from{540, 1290};  // on the list, which moved up with the page
    // The angle is measured from straight up towards the left: 90 degrees gives (-120, 0), and 136
    // gives about (-83, -86), which points down and so counts as vertical again.
    const Vector2 delta{-std::sin(a) * 120, std::cos(a) * 120};
    Drag(from, from + delta, 10);
    // The area that takes the drag moves by its own axis's share, at least about 86 of the 120
    // units (120 * cos 44). The other should stay put, so 40 separates the two clearly.
    const float pageMoved = std::fabs(pageContent->AnchoredPosition().y - 100);
    const float listMoved = std::fabs(content->AnchoredPosition().x + 1000);
    EXPECT_EQ(listMoved > 40, c.horizontal) << "list moved " << listMoved;
    EXPECT_EQ(pageMoved > 40, !c.horizontal) << "page moved " << pageMoved;
  }
}

TEST_F(ScrollViewTest, InterceptScrollKeepsEveryDragToTheList) {
  // The same upward drag moves the page by 200 when this flag is off.
  list->interceptScroll = true;
  Drag({540, 1200}, {540, 1400}, 10);
  EXPECT_NEAR(pageContent->AnchoredPosition().y, 0, 1);
}

TEST_F(ScrollViewTest, ATapOnAnItemReachesTheListWithItsIndex) {
  // 240 is the view's left edge, 200 skips the first item and 100 reaches the middle of the
  // second, giving x = 540. Indices count from zero, hence 1 in the events.
  Tap({240 + 200 + 100, 1200});  // the second item (the view starts at x = 240)
  EXPECT_EQ(list->events, (std::vector<std::string>{"down 1", "up 1", "click 1"}));
}

// The filler sits on the canvas, an ancestor of the list rather than the list itself. Object names
// count from 1 while the filler receives the zero-based index, so the second child is named "2"
// and filled with 1.
TEST_F(ScrollViewTest, ItemsAreFilledByTheIScrollViewAbove) {
  EXPECT_GT(filler->fills, 0);
  auto* second = content->GetChild(1)->GetSceneObject();
  EXPECT_EQ(second->Name(), "2");
  EXPECT_EQ(filler->shown[second->GetInstanceID()], 1);
}

class ScrollViewRotateTest : public Testing::ListFixture {};

TEST_F(ScrollViewRotateTest, DragsTiltTheFirstChildAndStayWithIt) {
  auto* page = Box("Page", {540, 960}, {600, 800});
  auto* pageScroll = page->AddComponent<Engine::ScrollRect>();
  pageScroll->SetContent(Engine::SceneObject::CreateRect("C", page->GetTransform())->GetRectTransform());
  auto* wheel = Box("Wheel", {540, 960}, {400, 400}, page->GetTransform());
  auto* disc = Box("Disc", {540, 960}, {300, 300}, wheel->GetTransform());
  auto* rotate = wheel->AddComponent<Nimbra::UI::ScrollViewRotate>();
  Step();
  // OnDrag is called directly and only the position is set, so the tilt depends on how each
  // position compares with the one before.
  Engine::PointerEventData e;
  e.position = {540, 800};  // below where it started: tilt one way
  rotate->OnDrag(e);
  EXPECT_FLOAT_EQ(rotate->rotate, -5);
  e.position = {540, 900};  // above the last pointer: the other way
  rotate->OnDrag(e);
  EXPECT_FLOAT_EQ(rotate->rotate, 5);
  // The field holds the latest tilt step while the disc adds the steps up: -5 then +5 leaves it at
  // 0, and the next upward move brings it to 5.
  EXPECT_NEAR(disc->GetTransform()->LocalEulerAngles().z, 0, 0.01);
  e.position = {540, 1000};
  rotate->OnDrag(e);
  EXPECT_NEAR(disc->GetTransform()->LocalEulerAngles().z, 5, 0.01);
  // The enclosing page must not pick up the drag that the wheel handled.
  EXPECT_FALSE(pageScroll->IsDragging());
}

}  // namespace
