// The regions a frame draws again over the last one: apart from each other, inside the screen,
// widened over a draw they would cut that the renderer cannot draw cut exactly.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/FrameRegions.h"

namespace {

using Engine::FrameRegions;
using Engine::FrameFingerprint::DrawNote;

// SDL_Rect is a plain C struct without operator==, so the four fields are compared one by one.
bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(FrameRegionsTest, RegionsStayApartInsideTheScreenAndTakeWholeTheDrawsTheyWouldCutInexactly) {
  struct Case {
    const char* what;
    std::vector<SDL_Rect> added;
    std::vector<DrawNote> later;  // draws drawn clipped to the regions
    std::vector<SDL_Rect> regions;
    bool worthAlone;
  };
  // Both notes cover 30 to 50 on each axis and differ only in the last flag, so a different result
  // for the same added region comes from that flag alone. Against a region from 25 to 35, the
  // scaled draw gives the union 25 to 50, a side of 25, while the unscaled one leaves the side at
  // 10.
  const DrawNote scaled{0, 0, {30, 30, 20, 20}, false}, unscaled{0, 0, {30, 30, 20, 20}, true};
  const Case cases[] = {
      {"two apart stay two", {{0, 0, 10, 10}, {50, 50, 10, 10}}, {}, {{0, 0, 10, 10}, {50, 50, 10, 10}}, true},
      {"overlapping ones become one", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {}, {{0, 0, 15, 15}}, true},
      {"one that joins two makes them one",
       {{0, 0, 10, 10}, {20, 0, 10, 10}, {5, 5, 20, 2}},
       {},
       {{0, 0, 30, 10}},
       true},
      {"cut to the screen", {{-5, 90, 20, 20}}, {}, {{0, 90, 15, 10}}, true},
      {"off the screen: nothing", {{-30, 0, 20, 20}, {10, 10, 0, 5}}, {}, {}, true},
      {"a scaled draw a region cuts is taken whole", {{25, 25, 10, 10}}, {scaled}, {{25, 25, 25, 25}}, true},
      {"an unscaled one is cut", {{25, 25, 10, 10}}, {unscaled}, {{25, 25, 10, 10}}, true},
      {"a scaled draw the region holds whole changes nothing", {{20, 20, 40, 40}}, {scaled}, {{20, 20, 40, 40}}, true},
      {"a scaled draw apart from the regions changes nothing", {{0, 0, 10, 10}}, {scaled}, {{0, 0, 10, 10}}, true},
      {"widening joins regions", {{25, 25, 10, 10}, {45, 45, 10, 10}}, {scaled}, {{25, 25, 30, 30}}, true},
      {"more than half the screen is drawn whole", {{0, 0, 100, 51}}, {}, {{0, 0, 100, 51}}, false},
  };
  for (const Case& c : cases) {
    FrameRegions regions({0, 0, 100, 100});
    for (const SDL_Rect& r : c.added) regions.Add(r);
    // Widening comes after all the adds because it can bring separate regions together. Regions 25
    // to 35 and 45 to 55 are apart, but the scaled draw from 30 to 50 is cut by both, so the
    // result is one region from 25 to 55.
    regions.WidenOverCuts(c.later, 0);
    // The size check is fatal because the loop below indexes both lists. Regions are matched by
    // position, so their order is part of the expectation.
    ASSERT_EQ(regions.Rects().size(), c.regions.size()) << c.what;
    for (std::size_t i = 0; i < c.regions.size(); ++i) EXPECT_TRUE(Same(regions.Rects()[i], c.regions[i])) << c.what;
    EXPECT_EQ(regions.WorthDrawingAlone(), c.worthAlone) << c.what;
  }
}

TEST(FrameRegionsTest, ManySmallChangesBecomeOneRegionRoundThemAll) {
  FrameRegions regions({0, 0, 100, 100});
  // The squares are 5 wide and start 10 apart, so none touch and the joining cannot come from
  // overlap. The last one spans 80 to 85, which gives the expected 85 x 85 box.
  for (int i = 0; i < 9; ++i) regions.Add({i * 10, i * 10, 5, 5});
  ASSERT_EQ(regions.Rects().size(), 1u);
  EXPECT_TRUE(Same(regions.Rects()[0], {0, 0, 85, 85}));
}

}  // namespace
