// Recycling lists: a small pool of item objects covers the view and is re-bound while the
// player scrolls, so every data index shows up exactly where it belongs.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/SceneModel.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/widgets/ListFixture.h"
#include "widgets/ListView.h"

namespace {

using Engine::Vector2;
using Nimbra::UI::ListView;
using Nimbra::UI::ScrollViewItem;

class ListViewTest : public Testing::ListFixture {
 protected:
  ListView* MakeColumn(int count, Vector2 view = {100, 200}) {
    auto* layout = Area<Engine::VerticalLayoutGroup>({540, 960}, view, false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildForceExpandWidth(false);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
    auto* list = area->AddComponent<ListView>();
    list->itemCount = count;
    return list;
  }

  /// Items whose rectangle overlaps the viewport and that are shown (not hidden cells).
  std::vector<ScrollViewItem*> VisibleItems(const ListView* list) const {
    std::vector<ScrollViewItem*> out;
    for (Engine::Transform* child : content->Children()) {
      auto* item = child->GetSceneObject()->GetComponent<ScrollViewItem>();
      if (!item) continue;
      if (Engine::CanvasGroup::GroupAlpha(child->GetSceneObject()) == 0) continue;
      if (Nimbra::UI::WorldRect(item->GetRectTransform()).Overlaps(list->viewportRect)) out.push_back(item);
    }
    return out;
  }

  /// Moves the content along y in steps of step per frame, until it reaches to.
  void ScrollContentTo(float to, float step, const ListView* list, std::set<int>* seen = nullptr) {
    float y = content->AnchoredPosition().y;
    while (y != to) {
      y = to > y ? std::min(to, y + step) : std::max(to, y - step);
      content->SetAnchoredPosition({content->AnchoredPosition().x, y});
      Step();
      for (ScrollViewItem* item : VisibleItems(list)) {
        EXPECT_EQ(item->GetSceneObject()->Name(), std::to_string(item->index + 1));
        EXPECT_EQ(filler->shown[item->GetSceneObject()->GetInstanceID()], item->index);
        if (seen) seen->insert(item->index);
      }
    }
  }
};

TEST_F(ListViewTest, HundredItemsInATwoItemViewBuildSixObjectsAndShowEveryIndex) {
  ListView* list = MakeColumn(100);
  Step(2);
  EXPECT_EQ(content->ChildCount(), 6);
  EXPECT_EQ(made, 6);
  EXPECT_EQ(list->itemIndexOffset(), 0);
  EXPECT_EQ(list->lastItem()->index, 5);

  std::set<int> seen;
  ScrollContentTo(9800, 20, list, &seen);  // the last item sits at the bottom of the view
  Step(3);
  std::set<int> all;
  for (int i = 0; i < 100; ++i) all.insert(i);
  EXPECT_EQ(seen, all);
  EXPECT_EQ(content->ChildCount(), 6);
  EXPECT_EQ(made, 6) << "scrolling must only re-bind the pool, never make new items";
  EXPECT_EQ(list->lastItem()->index, 99);

  seen.clear();
  ScrollContentTo(0, 35, list, &seen);
  Step(3);
  EXPECT_EQ(seen, all);
  EXPECT_EQ(list->firstItem()->index, 0);
  EXPECT_EQ(made, 6);
}

TEST_F(ListViewTest, AJumpOfManyRowsIsFullyReboundInTheSameFrame) {
  ListView* list = MakeColumn(100);
  Step(2);
  struct Jump {
    float y;
    std::vector<int> shown;
  };
  // To the far end, back to the start, and into the middle part way through a row, each in a
  // single frame as a scrollbar or a jump to an item would do it.
  for (const Jump& jump : {Jump{9800, {98, 99}}, Jump{0, {0, 1}}, Jump{4250, {42, 43, 44}}, Jump{0, {0, 1}}}) {
    SCOPED_TRACE(testing::Message() << "content at " << jump.y);
    content->SetAnchoredPosition({content->AnchoredPosition().x, jump.y});
    Step();
    std::vector<int> shown;
    for (ScrollViewItem* item : VisibleItems(list)) {
      shown.push_back(item->index);
      EXPECT_EQ(item->GetSceneObject()->Name(), std::to_string(item->index + 1));
      EXPECT_EQ(filler->shown[item->GetSceneObject()->GetInstanceID()], item->index);
    }
    EXPECT_EQ(shown, jump.shown);
    EXPECT_EQ(content->ChildCount(), 6);
    EXPECT_EQ(made, 6);
  }
}

TEST_F(ListViewTest, PoolSizeFollowsCacheItemCount) {
  struct Case {
    int cache;
    int itemCount;
    int objects;
  };
  // -1: view (2 items) + 2 items, plus the row that starts past it; 0: every item; n: n items
  // plus the row that starts past them; never more objects than items.
  for (const Case& c : {Case{-1, 100, 6}, Case{0, 30, 30}, Case{3, 100, 5}, Case{-1, 3, 3}}) {
    SCOPED_TRACE(testing::Message() << "cacheItemCount " << c.cache << ", itemCount " << c.itemCount);
    ListView* list = MakeColumn(c.itemCount);
    list->cacheItemCount = c.cache;
    Step(2);
    EXPECT_EQ(content->ChildCount(), c.objects);
    Engine::DestroyImmediate(area);
  }
}

TEST_F(ListViewTest, ScrollJumpsToAnItemObjectAndIgnoresIndicesWithoutOne) {
  ListView* list = MakeColumn(100);
  Step(2);
  list->Scroll(3, 0);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 300);
  list->Scroll(50, 0);  // no item object holds index 50 now
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 300);
  list->Scroll(0, 10);  // glides back over some frames
  Step();
  EXPECT_GT(content->AnchoredPosition().y, 0);
  EXPECT_LT(content->AnchoredPosition().y, 300);
  StepSeconds(2);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5);
}

TEST_F(ListViewTest, InitIndexIsShownFirst) {
  ListView* list = MakeColumn(100);
  list->initIndex = 2;
  Step(2);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 200);
  auto visible = VisibleItems(list);
  ASSERT_FALSE(visible.empty());
  EXPECT_EQ(visible.front()->index, 2);
}

TEST_F(ListViewTest, GridScrolledPastTheEndHidesTheMissingCellsOfTheLastRow) {
  auto* grid = Area<Engine::GridLayoutGroup>({540, 960}, {300, 200}, false);
  grid->SetCellSize({100, 100});
  grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(3);
  scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
  auto* list = area->AddComponent<ListView>();
  list->itemCount = 28;  // nine full rows and one with a single item
  Step(2);
  EXPECT_EQ(list->constraintCount, 3);
  EXPECT_EQ(content->ChildCount(), 18);
  ScrollContentTo(800, 20, list);
  Step(3);
  int hidden = 0;
  for (Engine::Transform* child : content->Children()) {
    auto* group = child->GetSceneObject()->GetComponent<Engine::CanvasGroup>();
    if (group && group->Alpha() == 0) {
      ++hidden;
      EXPECT_FALSE(group->BlocksRaycasts());
    }
  }
  EXPECT_EQ(hidden, 2);
  EXPECT_EQ(list->lastItem()->index, 27);
  // Scrolling back shows them again.
  ScrollContentTo(0, 20, list);
  Step(3);
  for (Engine::Transform* child : content->Children())
    EXPECT_EQ(Engine::CanvasGroup::GroupAlpha(child->GetSceneObject()), 1.0f);
  EXPECT_EQ(list->firstItem()->index, 0);
}

TEST_F(ListViewTest, AnAreaThatScrollsBothWaysBuildsNothing) {
  Testing::LogCapture log;
  ListView* list = MakeColumn(10);
  scroll->SetHorizontal(true);
  Step(2);
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "ListView cannot support to scroll both horizontal and vertical"));
  EXPECT_EQ(content->ChildCount(), 1);  // just the template child, never bound
  EXPECT_EQ(list->firstItem(), nullptr);
}

TEST_F(ListViewTest, SpacingAndPaddingSetTheStepAndTheSizeOfTheList) {
  struct Case {
    bool horizontal;
    float spacing;
    float step;  ///< item size + spacing, rounded half to even
  };
  // Three items of 100, all built (no pool limit); padding left 5, right 7, top 10, bottom 20.
  const Case cases[] = {{false, 6.4f, 106}, {false, 7.5f, 108}, {true, 6.5f, 106}, {true, 0, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.horizontal ? "row" : "column") + " spacing " + std::to_string(c.spacing));
    Engine::HorizontalOrVerticalLayoutGroup* layout = nullptr;
    if (c.horizontal)
      layout = Area<Engine::HorizontalLayoutGroup>({540, 960}, {200, 100}, true);
    else
      layout = Area<Engine::VerticalLayoutGroup>({540, 960}, {100, 200}, false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetSpacing(c.spacing);
    layout->SetPadding({5, 7, 10, 20});
    auto* list = area->AddComponent<ListView>();
    list->itemCount = 3;
    list->cacheItemCount = 0;
    Step(2);
    const Vector2 spacing = c.horizontal ? Vector2{c.spacing, 0} : Vector2{0, c.spacing};
    EXPECT_EQ(list->itemSpacing, spacing);
    EXPECT_EQ(c.horizontal ? list->itemOffset.x : list->itemOffset.y, c.step);
    EXPECT_EQ(c.horizontal ? list->itemOffset.y : list->itemOffset.x, 100.0f);
    const Vector2 size = content->GetRect().size();
    if (c.horizontal)
      EXPECT_FLOAT_EQ(size.x, 12 + 3 * 100 + 2 * c.spacing);
    else
      EXPECT_FLOAT_EQ(size.y, 30 + 3 * 100 + 2 * c.spacing);
    Engine::DestroyImmediate(area);
  }
}

TEST_F(ListViewTest, EachStartCornerGrowsTheListFromItsOwnSide) {
  using Corner = Engine::GridLayoutGroup::Corner;
  struct Case {
    Corner corner;
    bool horizontal;
    Vector2 direction;
    Vector2 forward;  ///< content movement that scrolls towards the later items
    int growingSide;  ///< 0 left, 1 right, 2 top, 3 bottom: the padding that grows
  };
  const Case cases[] = {
      {Corner::UpperLeft, false, {1, -1}, {0, 15}, 2}, {Corner::LowerLeft, false, {1, 1}, {0, -15}, 3},
      {Corner::UpperLeft, true, {1, -1}, {-15, 0}, 0}, {Corner::UpperRight, true, {-1, -1}, {15, 0}, 1},
      {Corner::LowerRight, true, {-1, 1}, {15, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.corner) * 10 + c.horizontal);
    auto* grid = Area<Engine::GridLayoutGroup>({540, 960}, Vector2{200, 200}, c.horizontal);
    grid->SetCellSize({100, 100});
    grid->SetStartCorner(c.corner);
    grid->SetConstraint(c.horizontal ? Engine::GridLayoutGroup::Constraint::FixedRowCount
                                     : Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
    auto* list = area->AddComponent<ListView>();
    list->itemCount = 40;
    Step(2);
    EXPECT_EQ(list->direction, c.direction);
    for (int i = 0; i < 30; ++i) {
      content->SetAnchoredPosition(content->AnchoredPosition() + c.forward);
      Step();
    }
    const Engine::RectOffset p = grid->Padding();
    const int sides[4] = {p.left, p.right, p.top, p.bottom};
    for (int side = 0; side < 4; ++side) {
      if (side == c.growingSide) {
        EXPECT_GT(sides[side], 0) << "side " << side;
        EXPECT_EQ(sides[side] % 100, 0) << "grows by whole rows";
      } else {
        EXPECT_EQ(sides[side], 0) << "side " << side;
      }
    }
    Engine::DestroyImmediate(area);
  }
}

}  // namespace
