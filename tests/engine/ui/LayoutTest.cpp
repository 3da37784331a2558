// Rectangle placement, the canvas scaler and the layout groups and fitters, as tables.
#include <gtest/gtest.h>

#include "engine/scene/SceneModel.h"
#include "engine/ui/Layout.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;

class LayoutTest : public Testing::UiFixture {
 protected:
  /// A parent of size at the canvas origin (bottom-left corner at (0, 0)).
  RectTransform* Parent(Vector2 size) {
    // Anchors, pivot and position all sit at the bottom-left corner, so coordinates inside the
    // parent equal canvas coordinates and the expected tables can be written directly. With both
    // anchors on one point, the size delta is the size itself.
    auto* o = Engine::SceneObject::CreateRect("Parent", canvasObject->GetTransform());
    auto* rt = o->GetRectTransform();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition({0, 0});
    return rt;
  }
  // Only the size is set; anchors and position stay at their defaults until a test or a layout
  // group changes them. The name takes the number of children so far, giving Child0, Child1 and so
  // on.
  RectTransform* Child(RectTransform* parent, Vector2 size) {
    auto* o = Engine::SceneObject::CreateRect("Child" + std::to_string(parent->ChildCount()), parent);
    o->GetRectTransform()->SetSizeDelta(size);
    return o->GetRectTransform();
  }
  /// The rectangle in canvas pixels (parents sit at the origin).
  static Rect WorldRect(const RectTransform* rt) {
    Engine::Vector3 c[4];
    // Corner 0 is read as the bottom left and corner 2 as the top right, which describes the whole
    // rectangle only as long as nothing is rotated.
    rt->GetWorldCorners(c);
    return Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
  }
};

// Each component is checked by itself, so a failure names the edge that is off. The tolerance of
// 0.01 absorbs float rounding, such as in the thirds used by the row cases.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
  EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
  EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

// The pivot lands on the anchor point plus the anchored position, and the rectangle extends from
// it. Centred: 0.5 * 400 - 0.5 * 100 = 150. Top left: the pivot is at (10, 190), so a height of 30
// puts the bottom at 160. When stretched, the size delta is added to the anchored span: 400 - 20 =
// 380.
TEST_F(LayoutTest, AnchorsPivotsAndOffsetsPlaceARectangleInItsParent) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;
  };
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 75, 100, 50}},
      {"centre anchor, corner pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {200, 100, 100, 50}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 380, 180}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 30}, {10, 160, 50, 30}},
      {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {40, 40}, {355, 5, 40, 40}},
      {"stretched across, pivot at bottom", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 0}, {0, 30}, {0, 100, 400, 30}},
      {"stretched, offset pivot moves nothing", {0, 0}, {1, 1}, {0.2f, 0.8f}, {0, 0}, {0, 0}, {0, 0, 400, 200}},
  };
  RectTransform* parent = Parent({400, 200});
  for (const Case& c : cases) {
    // Each case gets a child of its own. The parent has no layout group, so the children left from
    // earlier cases don't shift it.
    RectTransform* rt = Child(parent, {});
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(WorldRect(rt), c.expected, c.name);
  }
}

TEST_F(LayoutTest, ScalerFitsTheDesignSizeToTheScreen) {
  struct Case {
    Vector2 screen;
    float match;
    float factor;
  };
  const Case cases[] = {
      {{540, 960}, 0, 0.5f},           // the default window: half the design size
      {{1080, 1920}, 0.5f, 1},         // the design size itself
      {{1080, 2400}, 0, 1},            // a taller phone matched on width
      {{1080, 2400}, 1, 1.25f},        // ... or on height
      {{2160, 1920}, 0.5f, 1.41421f},  // blended in log space: sqrt(2 * 1)
  };
  // The design size isn't set here, so the table relies on the scaler's default of 1080 x 1920.
  // The factor blends the logarithms of the two ratios: for 2160 x 1920 these are 2 and 1, and
  // halfway between them lies sqrt(2), not 1.5.
  auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
  for (const Case& c : cases) {
    scaler->SetMatchWidthOrHeight(c.match);
    // The screen size is passed in, so the formula is tested without changing the canvas or the
    // screen.
    EXPECT_NEAR(scaler->ScaleFactorFor(c.screen), c.factor, 1e-4f) << c.screen.x << "x" << c.screen.y;
  }
}

TEST_F(LayoutTest, ScaledCanvasCoversTheScreenInDesignUnits) {
  // Set before Apply, which works from the screen size. The factor is 540 / 1080 = 0.5, so the
  // canvas measures 540 / 0.5 = 1080 units across, and its world corners, which include the scale,
  // come back to 540 pixels.
  Engine::Canvas::SetScreenSizeOverride({540, 960});
  auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
  scaler->Apply();
  const RectTransform* rt = canvasObject->GetRectTransform();
  EXPECT_NEAR(rt->GetRect().width, 1080, 0.01f);
  EXPECT_NEAR(rt->GetRect().height, 1920, 0.01f);
  ExpectRect(WorldRect(rt), {0, 0, 540, 960}, "canvas on screen");
}

// One table row for both group kinds. Children holds the sizes before layout and expected the
// rectangles after it, in the same order; the test indexes expected by child, so it needs an entry
// for each one.
struct RowCase {
  const char* name;
  bool vertical;
  Vector2 parentSize;
  // The first value is the left padding and the third the top: {20, 0, 10, 0} starts a row at x =
  // 20 and puts a 50 high child at y = 100 - 10 - 50 = 40.
  Engine::RectOffset padding;
  float spacing;
  Engine::TextAnchor alignment;
  bool control, expand;  // on the layout axis
  std::vector<Vector2> children;
  std::vector<Rect> expected;
};

TEST_F(LayoutTest, RowsAndColumnsPlaceTheirChildren) {
  using A = Engine::TextAnchor;
  // Y grows upwards while children are placed from the top. Centred row: the children take 3 * 100
  // + 2 * 10 = 320, leaving 500 - 20 - 320 = 160, half of which moves the start to 20 + 80 = 100.
  // Lower right column: 500 - 30 - 120 = 350 is left above the first child, so its bottom is at
  // 500 - 380 - 50 = 70 and the second child ends at 0.
  const RowCase cases[] = {
      {"row, upper left, spacing and padding",
       false,
       {500, 100},
       {20, 0, 10, 0},
       10,
       A::UpperLeft,
       false,
       false,
       {{100, 50}, {100, 50}, {100, 50}},
       {{20, 40, 100, 50}, {130, 40, 100, 50}, {240, 40, 100, 50}}},
      {"row, centred both ways",
       false,
       {500, 100},
       {20, 0, 10, 0},
       10,
       A::MiddleCenter,
       false,
       false,
       {{100, 50}, {100, 50}, {100, 50}},
       {{100, 20, 100, 50}, {210, 20, 100, 50}, {320, 20, 100, 50}}},
      {"row, children sized to share the width",
       false,
       {500, 100},
       {},
       0,
       A::UpperLeft,
       true,
       true,
       {{10, 50}, {10, 50}, {10, 50}},
       {{0, 50, 500 / 3.0f, 50}, {500 / 3.0f, 50, 500 / 3.0f, 50}, {1000 / 3.0f, 50, 500 / 3.0f, 50}}},
      {"column, lower right",
       true,
       {200, 500},
       {0, 0, 30, 0},
       20,
       A::LowerRight,
       false,
       false,
       {{100, 50}, {100, 50}},
       {{100, 70, 100, 50}, {100, 0, 100, 50}}},
      {"column, upper centre",
       true,
       {200, 500},
       {0, 0, 30, 0},
       20,
       A::UpperCenter,
       false,
       false,
       {{100, 50}, {60, 50}},
       {{50, 420, 100, 50}, {70, 350, 60, 50}}},
  };
  for (const RowCase& c : cases) {
    RectTransform* parent = Parent(c.parentSize);
    // The two branches create different classes, so one is cast to the shared base to give the
    // conditional a single type. The settings below then work for both.
    Engine::HorizontalOrVerticalLayoutGroup* g =
        c.vertical ? static_cast<Engine::HorizontalOrVerticalLayoutGroup*>(
                         parent->GetSceneObject()->AddComponent<Engine::VerticalLayoutGroup>())
                   : parent->GetSceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    g->SetPadding(c.padding);
    g->SetSpacing(c.spacing);
    g->SetChildAlignment(c.alignment);
    // Expand and control are turned on only along the layout axis and explicitly off across it, so
    // children keep their own cross size; the shared-width row still expects a height of 50.
    g->SetChildForceExpandWidth(c.vertical ? false : c.expand);
    g->SetChildForceExpandHeight(c.vertical ? c.expand : false);
    g->SetChildControlWidth(c.vertical ? false : c.control);
    g->SetChildControlHeight(c.vertical ? c.control : false);
    std::vector<RectTransform*> kids;
    for (Vector2 s : c.children) kids.push_back(Child(parent, s));
    // Lays out right away, without running a frame, once all the children are present.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    for (size_t i = 0; i < kids.size(); ++i)
      ExpectRect(WorldRect(kids[i]), c.expected[i], std::string(c.name) + " child " + std::to_string(i));
    // Each parent is placed at the same origin, so it is removed before the next case builds its
    // own.
    Engine::DestroyImmediate(parent->GetSceneObject());
  }
}

// The start corner sets the filling order within the block of cells, not where the block sits.
// Three columns and two rows take 320 x 210, held against the parent's upper left; starting at the
// lower right, the first cell is therefore at (220, 190) and the last two go to the upper row.
TEST_F(LayoutTest, GridFillsCellsFromItsStartCorner) {
  using G = Engine::GridLayoutGroup;
  struct Case {
    const char* name;
    G::Corner corner;
    G::Axis axis;
    G::Constraint constraint;
    int count;
    std::vector<Vector2> origins;  // bottom-left corner of each of the 5 cells
  };
  // 400 x 400 parent, 100 x 100 cells, spacing 10, five children.
  const Case cases[] = {
      {"three columns from the upper left",
       G::Corner::UpperLeft,
       G::Axis::Horizontal,
       G::Constraint::FixedColumnCount,
       3,
       {{0, 300}, {110, 300}, {220, 300}, {0, 190}, {110, 190}}},
      {"three columns from the lower right",
       G::Corner::LowerRight,
       G::Axis::Horizontal,
       G::Constraint::FixedColumnCount,
       3,
       {{220, 190}, {110, 190}, {0, 190}, {220, 300}, {110, 300}}},
      {"two rows, filled down first",
       G::Corner::UpperLeft,
       G::Axis::Vertical,
       G::Constraint::FixedRowCount,
       2,
       {{0, 300}, {0, 190}, {110, 300}, {110, 190}, {220, 300}}},
      {"flexible: as many as fit the width",
       G::Corner::UpperLeft,
       G::Axis::Horizontal,
       G::Constraint::Flexible,
       0,
       {{0, 300}, {110, 300}, {220, 300}, {0, 190}, {110, 190}}},
  };
  for (const Case& c : cases) {
    RectTransform* parent = Parent({400, 400});
    auto* g = parent->GetSceneObject()->AddComponent<G>();
    g->SetCellSize({100, 100});
    g->SetSpacing({10, 10});
    g->SetStartCorner(c.corner);
    g->SetStartAxis(c.axis);
    g->SetConstraint(c.constraint);
    // A count of 0 marks the flexible case, which leaves the constraint count alone. The column
    // number then comes from the width: three cells need 320 of the 400, four would need 430.
    if (c.count > 0) g->SetConstraintCount(c.count);
    std::vector<RectTransform*> kids;
    // The children are deliberately not cell sized, so the 100 x 100 checked below can only come
    // from the grid.
    for (int i = 0; i < 5; ++i) kids.push_back(Child(parent, {30, 30}));
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    for (size_t i = 0; i < kids.size(); ++i)
      ExpectRect(WorldRect(kids[i]), {c.origins[i], {100, 100}}, std::string(c.name) + " cell " + std::to_string(i));
    Engine::DestroyImmediate(parent->GetSceneObject());
  }
}

TEST_F(LayoutTest, FittersSizeToThePreferredSizeOfTheirLayout) {
  // A column of three 50-high rows: 5 + 50 + 10 + 50 + 10 + 50 + 5 = 180.
  RectTransform* column = Parent({300, 10});
  auto* v = column->GetSceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
  v->SetPadding({0, 0, 5, 5});
  v->SetSpacing(10);
  v->SetChildForceExpandHeight(false);
  auto* fit = column->GetSceneObject()->AddComponent<Engine::ContentSizeFitter>();
  // Only the vertical fit is switched on, which is why the width must stay at 300.
  fit->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 3; ++i) Child(column, {300, 50});
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  EXPECT_NEAR(column->GetRect().height, 180, 0.01f);
  EXPECT_NEAR(column->GetRect().width, 300, 0.01f) << "the unfitted axis keeps its size";

  // A grid of three columns: 3 x 100 + 2 x 10 = 320 wide, two rows = 210 high.
  RectTransform* grid = Parent({10, 10});
  auto* g = grid->GetSceneObject()->AddComponent<Engine::GridLayoutGroup>();
  // No cell size is set, so the expected 320 x 210 rests on the grid's default cells being 100 x
  // 100.
  g->SetSpacing({10, 10});
  g->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
  g->SetConstraintCount(3);
  auto* gfit = grid->GetSceneObject()->AddComponent<Engine::ContentSizeFitter>();
  gfit->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
  gfit->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
  // Five children in three columns need two rows, the second one partly filled: 2 * 100 + 10 =
  // 210. Their own size of 1 x 1 plays no part in that.
  for (int i = 0; i < 5; ++i) Child(grid, {1, 1});
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  EXPECT_NEAR(grid->GetRect().width, 320, 0.01f);
  EXPECT_NEAR(grid->GetRect().height, 210, 0.01f);
}

TEST_F(LayoutTest, ChangesAreLaidOutByTheEndOfTheFrame) {
  RectTransform* row = Parent({500, 100});
  auto* h = row->GetSceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  h->SetChildForceExpandWidth(false);
  h->SetSpacing(10);
  RectTransform* a = Child(row, {100, 100});
  // The row is settled with one child first, so the next step has to notice the added child by
  // itself; this test never forces a rebuild.
  Step();
  RectTransform* b = Child(row, {100, 100});
  Step();
  EXPECT_NEAR(WorldRect(b).x, 110, 0.01f) << "a new child is placed after the others";
  // Hiding one child and adding another fall in the same frame. With the hidden one still counted,
  // the new child would start at 220 instead of 110.
  b->GetSceneObject()->SetActive(false);
  RectTransform* c = Child(row, {100, 100});
  Step();
  EXPECT_NEAR(WorldRect(c).x, 110, 0.01f) << "inactive children take no room";
  EXPECT_NEAR(WorldRect(a).x, 0, 0.01f);
}

}  // namespace
