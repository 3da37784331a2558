// Scroll areas: following the finger, gliding on after release, springing back from the edges.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::ScrollRect;
using Engine::Vector2;

// A 400 x 400 viewport centred at (500, 500) over a 400 x 2000 column, top edges aligned.
class ScrollRectTest : public Testing::UiFixture {
 protected:
  // The base set-up comes first, since Box needs its canvas. The content is stretched across the
  // view and hangs from its top edge by the pivot, so its anchored y is the distance scrolled: 0
  // shows the top, and 2000 - 400 = 1600 shows the end.
  void SetUp() override {
    UiFixture::SetUp();
    auto* view = Box("Scroll", {500, 500}, {400, 400});
    view->AddComponent<Engine::RectMask>();
    auto* content = Engine::SceneObject::CreateRect("Content", view->GetTransform());
    contentRt = content->GetRectTransform();
    contentRt->SetAnchors({0, 1}, {1, 1});
    contentRt->SetPivot({0.5f, 1});
    contentRt->SetSizeDelta({0, 2000});
    contentRt->SetAnchoredPosition({0, 0});
    scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(contentRt);
    // Leaves y as the only axis that moves, so the tests can follow the content through Y alone.
    scroll->SetHorizontal(false);
  }
  float Y() const { return contentRt->AnchoredPosition().y; }

  // Both point into objects held by the scene; the fixture doesn't delete them.
  Engine::RectTransform* contentRt = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, ContentFollowsTheFingerAndGlidesOnAfterRelease) {
  // The finger stays down so the position can be checked before any glide adds to it.
  Drag({500, 400}, {500, 700}, 5, /*release=*/false);  // a quick upward flick of 300 px
  EXPECT_NEAR(Y(), 300, 0.01f) << "the content moved with the finger";
  Up({500, 700});
  const float atRelease = Y();
  EXPECT_GT(scroll->Velocity().y, 1000) << "a fast flick leaves a fast upward velocity";

  float last = atRelease, lastSpeed = scroll->Velocity().y;
  // Compares each frame with the one before, so a single jump back or burst of speed fails even if
  // the end position looks right.
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    EXPECT_GE(Y(), last) << "frame " << frame;
    EXPECT_LE(scroll->Velocity().y, lastSpeed) << "the glide only slows down";
    last = Y();
    lastSpeed = scroll->Velocity().y;
  }
  EXPECT_GT(Y(), atRelease + 100) << "inertia carried it on";
  StepSeconds(6);
  EXPECT_EQ(scroll->Velocity().y, 0) << "and it comes to rest";
  // The half unit leaves room for settling at the end of the range.
  EXPECT_LE(Y(), 1600.5f) << "within the content's end";
}

TEST_F(ScrollRectTest, WithoutInertiaItStopsWhereReleased) {
  scroll->SetInertia(false);
  Drag({500, 400}, {500, 700}, 5);
  const float atRelease = Y();
  Step(10);
  // Compared exactly, because without inertia nothing should touch the position after the release.
  EXPECT_EQ(Y(), atRelease);
}

TEST_F(ScrollRectTest, PulledPastAnEdgeItStretchesAndSpringsBack) {
  // The content is already at its top, so a downward pull leads out of range and makes Y negative.
  // The release is held back to measure the stretch before the spring acts.
  Drag({500, 600}, {500, 400}, 5, /*release=*/false);  // pull the top of the content down 200 px
  const float pulled = Y();
  EXPECT_LT(pulled, 0) << "it follows past the edge...";
  EXPECT_GT(pulled, -200) << "...but less than the finger moved";
  Up({500, 400});
  StepSeconds(1);
  EXPECT_NEAR(Y(), 0, 0.5f) << "elastic return to the edge";
  EXPECT_EQ(scroll->Velocity().y, 0);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesItsBounds) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  Drag({500, 600}, {500, 300}, 5, false);
  // Unlike the elastic case this is exact even with the finger still down: a clamped area doesn't
  // give at all.
  EXPECT_EQ(Y(), 0);
  Up({500, 300});
  // A huge flick the other way stops exactly at the far end.
  Drag({500, 310}, {500, 690}, 2);
  // The finger itself covers only 380 px, so the remaining 1220 up to the end must come from the
  // glide, which has to stop there without overshooting.
  StepSeconds(3);
  EXPECT_NEAR(Y(), 1600, 0.5f);
}

// The value runs against Y: 1 is the top and 0 the end, so Y = (1 - value) * 1600, and 0.25 gives
// 1200.
TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f) << "starts showing the top";
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(Y(), 1600, 0.01f);
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(Y(), 1200, 0.01f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-4f);
}

TEST_F(ScrollRectTest, ScrollbarAndContentFollowEachOther) {
  auto* barObj = Box("Bar", {720, 500}, {20, 400});
  auto* handle = Engine::SceneObject::CreateRect("Handle", barObj->GetTransform())->GetRectTransform();
  // With no size of its own the handle fills exactly the span between its anchors, which the bar
  // sets. That is why the check below reads the anchors.
  handle->SetSizeDelta({0, 0});
  auto* bar = barObj->AddComponent<Engine::Scrollbar>();
  // This direction puts 1 at the top, matching the scroll area's normalized position, so the two
  // values can be compared directly.
  bar->SetDirection(Engine::SliderDirection::BottomToTop);
  bar->SetHandleRect(handle);
  scroll->SetVerticalScrollbar(bar);
  Step();
  EXPECT_NEAR(bar->Size(), 0.2f, 1e-4f) << "the view shows a fifth of the content";
  EXPECT_NEAR(bar->Value(), 1.0f, 1e-4f);
  // The handle takes 400 / 2000 = 0.2 of the bar, and at value 1 its lower edge is at 1 - 0.2 =
  // 0.8.
  EXPECT_NEAR(handle->AnchorMin().y, 0.8f, 1e-4f) << "the handle sits at the top";

  // Moving the bar takes effect at once, here to (1 - 0.5) * 1600 = 800; the opposite direction is
  // checked after a frame.
  bar->SetValue(0.5f);
  EXPECT_NEAR(Y(), 800, 0.01f) << "moving the bar scrolls the content";
  scroll->SetVerticalNormalizedPosition(0);
  Step();
  EXPECT_NEAR(bar->Value(), 0, 1e-4f) << "and scrolling moves the bar";
}

TEST_F(ScrollRectTest, WheelScrollsBySensitivity) {
  scroll->SetScrollSensitivity(50);
  Engine::EventSystem::Current().InjectScroll({500, 500}, {0, -2});  // two steps towards the user
  Step();
  // Two steps times 50 gives 100. A negative wheel value moves the content up, towards its end.
  EXPECT_NEAR(Y(), 100, 0.01f);
}

TEST_F(ScrollRectTest, ItemsInTheContentClickOnTapButNotOnDrag) {
  auto* item = Box("Item", {500, 600}, {400, 100}, contentRt);
  auto* button = item->AddComponent<Engine::Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // The tap comes before the drag, because the drag moves the item away from this spot.
  Tap({500, 600});
  EXPECT_EQ(clicks, 1);
  // 50 px is past the drag threshold, so the scroll area above the button takes over the gesture
  // and the button gets no click.
  Drag({500, 600}, {500, 650}, 5);
  EXPECT_EQ(clicks, 1) << "dragging the list over an item does not press it";
  EXPECT_GT(Y(), 40);
}

TEST_F(ScrollRectTest, ViewportClipsThePointerToo) {
  // An item scrolled below the viewport is outside it on screen and cannot be tapped there.
  auto* item = Box("Item", {500, 250}, {400, 100}, contentRt);
  auto* button = item->AddComponent<Engine::Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Tap({500, 250});
  EXPECT_EQ(clicks, 0);
}

}  // namespace
