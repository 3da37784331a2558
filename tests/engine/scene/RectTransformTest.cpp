// Rectangle placement: anchors, pivots, offsets and parent resizing.
#include <gtest/gtest.h>

#include "engine/scene/SceneModel.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vector2;

// The expected numbers follow one rule. The size is the anchor span times the parent's size plus
// the size delta, and the pivot lies at the anchor point moved by the anchored position. Local
// rectangles are measured from the pivot.
class RectTransformTest : public Testing::EngineFixture {
 protected:
  // With the pivot in the middle and the parent at the origin, its edges lie at x = -540 and 540
  // and at y = -960 and 960. The expected values in the tests build on these.
  RectTransform* MakeParent() {
    auto* p = SceneObject::CreateRect("parent")->GetRectTransform();
    p->SetSizeDelta({1080, 1920});
    p->SetPivot({0.5f, 0.5f});
    return p;
  }
};

TEST_F(RectTransformTest, PlacementTable) {
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Engine::Rect expectedRect;           // own space
    Engine::Vector3 expectedBottomLeft;  // world corner 0 (the parent sits at the origin)
  };
  const Case cases[] = {
      {"centred 100x50",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 50},
       {-50, -25, 100, 50},
       {-50, -25, 0}},
      {"bottom-left corner, pivot bottom-left",
       {0, 0},
       {0, 0},
       {0, 0},
       {10, 20},
       {100, 50},
       {0, 0, 100, 50},
       {-530, -940, 0}},
      {"stretched full size", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-540, -960, 1080, 1920}, {-540, -960, 0}},
      {"stretched with 20 inset",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -40},
       {-520, -940, 1040, 1880},
       {-520, -940, 0}},
      {"top strip 200 high", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {-540, -200, 1080, 200}, {-540, 760, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* parent = MakeParent();
    auto* r = SceneObject::CreateRect("r", parent)->GetRectTransform();
    r->SetAnchors(c.anchorMin, c.anchorMax);
    r->SetPivot(c.pivot);
    r->SetSizeDelta(c.sizeDelta);
    r->SetAnchoredPosition(c.anchoredPosition);
    // The rectangle is relative to the pivot, so the anchored position does not show in it. In the
    // bottom-left case it starts at (0, 0), while the world corner is (-540 + 10, -960 + 20) =
    // (-530, -940).
    const Engine::Rect rect = r->GetRect();
    EXPECT_FLOAT_EQ(rect.x, c.expectedRect.x);
    EXPECT_FLOAT_EQ(rect.y, c.expectedRect.y);
    EXPECT_FLOAT_EQ(rect.width, c.expectedRect.width);
    EXPECT_FLOAT_EQ(rect.height, c.expectedRect.height);
    Engine::Vector3 corners[4];
    r->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, c.expectedBottomLeft.x, 1e-3f);
    EXPECT_NEAR(corners[0].y, c.expectedBottomLeft.y, 1e-3f);
    // Destroying the parent takes the child with it, so each case starts from a new pair.
    Engine::DestroyImmediate(parent->GetSceneObject());
  }
}

TEST_F(RectTransformTest, OffsetsAndSizeDeltaAgree) {
  auto* parent = MakeParent();
  auto* r = SceneObject::CreateRect("r", parent)->GetRectTransform();
  r->SetAnchors({0, 0}, {1, 1});
  r->SetOffsetMin({10, 20});
  r->SetOffsetMax({-30, -40});
  // The size delta is the upper offset minus the lower one: -30 - 10 = -40 and -40 - 20 = -60. The
  // width is then 1080 - 40 = 1040.
  EXPECT_EQ(r->SizeDelta(), (Vector2{-40, -60}));
  EXPECT_EQ(r->OffsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(r->OffsetMax(), (Vector2{-30, -40}));
  EXPECT_FLOAT_EQ(r->GetRect().width, 1040);
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentResizes) {
  auto* parent = MakeParent();
  auto* r = SceneObject::CreateRect("r", parent)->GetRectTransform();
  r->SetAnchors({1, 1}, {1, 1});  // pinned to the top-right corner
  r->SetSizeDelta({100, 100});
  r->SetAnchoredPosition({-50, -50});
  // The parent's right edge at 540 minus 50 gives 490. After the resize the corner is at (270,
  // 480), which gives (220, 430) without another call on the child.
  EXPECT_NEAR(r->Position().x, 490, 1e-3f);
  parent->SetSizeDelta({540, 960});
  EXPECT_NEAR(r->Position().x, 220, 1e-3f);
  EXPECT_NEAR(r->Position().y, 430, 1e-3f);
}

TEST_F(RectTransformTest, SettingLocalPositionMovesTheAnchoredPosition) {
  auto* parent = MakeParent();
  auto* r = SceneObject::CreateRect("r", parent)->GetRectTransform();
  r->SetAnchors({0, 0}, {0, 0});
  r->SetLocalPosition({-500, -900, 0});
  // The anchor is the parent's corner at (-540, -960), so the anchored position is (-500 + 540,
  // -900 + 960) = (40, 60).
  EXPECT_EQ(r->AnchoredPosition(), (Vector2{40, 60}));
}

TEST_F(RectTransformTest, InsetFromParentEdge) {
  auto* parent = MakeParent();
  auto* r = SceneObject::CreateRect("r", parent)->GetRectTransform();
  // With the pivot on the left edge, the inset has to be turned into a pivot position 10 + 200 in
  // from the right: 540 - 210 = 330.
  r->SetPivot({0, 0});
  r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 10, 200);
  Engine::Vector3 corners[4];
  r->GetWorldCorners(corners);
  EXPECT_NEAR(corners[2].x, 530, 1e-3f);  // 10 in from the right edge at 540
  EXPECT_NEAR(corners[0].x, 330, 1e-3f);
}

}  // namespace
