// Draw order: sorting layer order, then order in layer, then distance to the camera (farther
// first), then the order renderers were enabled.
#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace Engine;

// Builds scenes of sprite renderers and compares the list RenderSystem::VisibleSorted returns for
// a camera with the expected one. No frame is drawn: the first test checks the order of that list,
// before and after the layers are rearranged, and the second checks which renderers are left out
// of it.
class SortingTest : public Testing::RenderFixture {};

TEST_F(SortingTest, DrawOrderFollowsLayerThenOrderThenDistance) {
  SortingLayers::Add("Dragging");
  SortingLayers::Add("Top");
  auto* cam = MakeCamera(RenderTexture::Create(16, 16), 5);
  auto sprite = Sprite::Create(MarkerTexture(8, 8, {255, 255, 255, 255}));
  struct Row {
    const char* name;
    const char* layer;
    int order;
    float z;
  } rows[] = {
      // listed in scrambled order; expected draw order is by the comment number
      {"top", "Top", -100, 0},                  // 7
      {"drag far", "Dragging", 0, 5},           // 5
      {"drag near", "Dragging", 0, -5},         // 6
      {"default high order", "Default", 3, 0},  // 4
      {"default far", "Default", 0, 2},         // 1
      {"default tie first", "Default", 0, 0},   // 2
      {"default tie second", "Default", 0, 0},  // 3
      {"unknown layer", "Nope", -1, 0},         // 0 ("Default", order -1)
  };
  // Maps each renderer back to its row name, so a failed comparison prints readable names instead
  // of pointers.
  std::map<IRenderable*, std::string> names;
  // Has to exist before the loop, since the warning about the unknown layer is raised while the
  // rows are set up.
  Testing::LogCapture log;
  for (const auto& r : rows) {
    auto* obj = SceneObject::Create(r.name);
    // A larger z is farther from the camera: with equal layer and order, "drag far" at 5 comes
    // before "drag near" at -5.
    obj->GetTransform()->SetPosition({0, 0, r.z});
    auto* sr = obj->AddComponent<SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->SetSortingLayerName(r.layer);
    sr->SetSortingOrder(r.order);
    names[sr] = r.name;
  }
  EXPECT_TRUE(log.Contains(LogType::Warning, "\"Nope\""));
  std::vector<std::string> order;
  for (IRenderable* r : RenderSystem::VisibleSorted(*cam)) order.push_back(names[r]);
  EXPECT_EQ(order, (std::vector<std::string>{"unknown layer", "default far", "default tie first", "default tie second",
                                             "default high order", "drag far", "drag near", "top"}));

  // Moving a layer below "Default" changes the order without touching the renderers.
  SortingLayers::SetOrder({"Top", "Default", "Dragging"});
  order.clear();
  for (IRenderable* r : RenderSystem::VisibleSorted(*cam)) order.push_back(names[r]);
  // "top" moves from last to first because its layer now leads; its order of -100 did not help
  // while the layer was last, as layers are compared before orders.
  EXPECT_EQ(order.front(), "top");
}

TEST_F(SortingTest, OffscreenAndSpritelessRenderersAreNotDrawn) {
  auto* cam = MakeCamera(RenderTexture::Create(16, 16), 1);
  auto sprite = Sprite::Create(MarkerTexture(8, 8, {255, 255, 255, 255}));
  auto* far = SceneObject::Create("far away")->AddComponent<SpriteRenderer>();
  far->SetSprite(sprite);
  far->GetTransform()->SetPosition({50, 0, 0});
  SceneObject::Create("no sprite")->AddComponent<SpriteRenderer>();
  auto* edge = SceneObject::Create("overlapping the edge")->AddComponent<SpriteRenderer>();
  edge->SetSprite(sprite);
  edge->GetTransform()->SetPosition({1.02f, 0, 0});
  // The whole list is compared, so the renderer at x = 50 and the one without a sprite must both
  // be absent, while the one at 1.02 counts as visible because part of its sprite still reaches
  // into the view.
  EXPECT_EQ(RenderSystem::VisibleSorted(*cam), (std::vector<IRenderable*>{edge}));
}

}  // namespace
