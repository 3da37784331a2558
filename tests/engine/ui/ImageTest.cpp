// Filled images and group faders: how much of an image shows and how opaque it is drawn.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::Rect;
using Engine::UiImage;

class ImageTest : public Testing::UiFixture {};

// The image runs from -100 to 100 across and from -50 to 50 up. A quarter of 200 is 50 wide: Start
// keeps x -100 to -50 and End keeps 50 to 100. Vertically Start is the bottom edge. An amount of
// -1 clamps to 0, leaving an empty strip at the start edge.
TEST_F(ImageTest, FilledImagesShowTheirFractionFromTheirOrigin) {
  struct Case {
    UiImage::FillMethod method;
    UiImage::FillOrigin origin;
    float amount;
    Rect expected;  // local rectangle of a 200 x 100 image centred on its pivot
  };
  using M = UiImage::FillMethod;
  using O = UiImage::FillOrigin;
  const Case cases[] = {
      {M::Horizontal, O::Start, 0.25f, {-100, -50, 50, 100}}, {M::Horizontal, O::End, 0.25f, {50, -50, 50, 100}},
      {M::Vertical, O::Start, 0.5f, {-100, -50, 200, 50}},    {M::Vertical, O::End, 0.5f, {-100, 0, 200, 50}},
      {M::Horizontal, O::Start, 1.5f, {-100, -50, 200, 100}},  // clamped to the whole image
      {M::Horizontal, O::Start, -1.0f, {-100, -50, 0, 100}},
  };
  // One image serves all the cases; method, origin and amount are set on each pass, so nothing
  // carries over from the case before.
  auto* img = Box("Bar", {500, 500}, {200, 100})->GetComponent<UiImage>();
  img->SetType(UiImage::Type::Filled);
  for (const Case& c : cases) {
    img->SetFillMethod(c.method);
    img->SetFillOrigin(c.origin);
    img->SetFillAmount(c.amount);
    EXPECT_EQ(img->FilledRect(), c.expected) << "amount " << c.amount;
  }
}

TEST_F(ImageTest, GroupFadersMultiplyDownTheTreeUnlessOneIgnoresItsParents) {
  auto* outer = Box("Outer", {500, 500}, {400, 400});
  auto* inner = Box("Inner", {500, 500}, {200, 200}, outer->GetTransform());
  auto* leaf = Box("Leaf", {500, 500}, {100, 100}, inner->GetTransform())->GetComponent<UiImage>();
  leaf->SetColor({1, 1, 1, 0.8f});
  auto* a = outer->AddComponent<Engine::CanvasGroup>();
  auto* b = inner->AddComponent<Engine::CanvasGroup>();
  a->SetAlpha(0.5f);
  b->SetAlpha(0.5f);
  // The leaf's own alpha counts as well: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(leaf->EffectiveColor().a, 0.2f);
  // The inner group still applies its own 0.5 and cuts off only the outer one: 0.8 * 0.5 = 0.4.
  b->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(leaf->EffectiveColor().a, 0.4f);
  // Disabling the inner group drops its alpha and its ignore flag together, so the outer group
  // reaches the leaf again. The result is 0.4 once more, by the other route: 0.8 times the outer
  // 0.5.
  b->SetEnabled(false);
  EXPECT_FLOAT_EQ(leaf->EffectiveColor().a, 0.4f) << "a disabled group takes no part";
  a->SetAlpha(3.0f);
  EXPECT_FLOAT_EQ(a->Alpha(), 1.0f) << "alpha is clamped";
}

}  // namespace
