// Ray casts and point queries against 2D colliders, by layer and in order.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneModel.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::BoxCollider2D;
using Engine::CircleCollider2D;
using Engine::LayerMask;
using Engine::Physics2D;
using Engine::PolygonCollider2D;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

// Places colliders in an empty scene and asks for them by ray, by point and through a camera. Make
// builds a named object on a layer and returns its collider, and Names turns a list of hits back
// into object names in the order found, so one comparison covers both which were hit and in what
// order. Layer names and the trigger setting are static and outlive a test, so they are set once
// for the suite or put back.
class PhysicsTest : public Testing::EngineFixture {
 protected:
  static void SetUpTestSuite() { LayerMask::SetLayerName(8, "Items"); }
  template <class C>
  C* Make(const std::string& name, Vector3 at, int layer = 0) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform()->SetPosition(at);
    o->SetLayer(layer);
    return o->AddComponent<C>();
  }
  static std::vector<std::string> Names(const std::vector<Engine::RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.collider->GetSceneObject()->Name());
    return out;
  }
};

TEST_F(PhysicsTest, LayersAreFoundByNameAndNumber) {
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Items"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::LayerToName(5), "UI");
  // Each known name sets the bit of its layer, 1 + 256 = 257 here; an unknown name adds nothing.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Items", "Nope"}), (1 << 0) | (1 << 8));
  // A mask is an int with one bit per layer, so the numbers run from 0 to 31 and 32 is refused.
  EXPECT_FALSE(LayerMask::SetLayerName(32, "x"));
}

TEST_F(PhysicsTest, RayCastsRespectLayersDistanceAndOrder) {
  // A new box is one unit wide and centred on its object, so along the ray "near" starts at 1.5,
  // "item" at 5.5 and "far" at 9.5.
  Make<BoxCollider2D>("near", {2, 0});
  Make<BoxCollider2D>("ignored", {4, 0}, LayerMask::kIgnoreRaycast);
  Make<CircleCollider2D>("item", {6, 0}, 8);
  Make<BoxCollider2D>("far", {10, 0});
  // Spans y 2.5 to 3.5, so a ray along y 0 passes below it.
  Make<BoxCollider2D>("off the line", {4, 3});
  struct Case {
    const char* name;
    float distance;
    int mask;
    std::vector<std::string> hits;
  };
  // The limit of 5.6 lies just beyond where the circle starts, at 5.5, and well short of 9.5.
  const Case cases[] = {
      {"default mask leaves out Ignore Raycast",
       Physics2D::kInfinity,
       Physics2D::kDefaultRaycastLayers,
       {"near", "item", "far"}},
      {"distance cuts the far ones", 5.6f, Physics2D::kDefaultRaycastLayers, {"near", "item"}},
      {"a mask of one layer", Physics2D::kInfinity, LayerMask::GetMask({"Items"}), {"item"}},
      {"asking for layer 2 finds it", Physics2D::kInfinity, 1 << LayerMask::kIgnoreRaycast, {"ignored"}},
      {"no layers", Physics2D::kInfinity, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, c.distance, c.mask)), c.hits);
  }
  const auto first = Physics2D::Raycast({0, 0}, {3, 0});  // direction need not be unit length
  ASSERT_TRUE(first);
  // Distances are in world units and not in multiples of the direction: with (3, 0) the answer is
  // 1.5, where an unscaled one would give 0.5.
  EXPECT_FLOAT_EQ(first.distance, 1.5f);
  EXPECT_EQ(first.point, (Vector2{1.5f, 0}));
  EXPECT_EQ(first.normal, (Vector2{-1, 0}));
  EXPECT_FLOAT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0})[1].distance, 5.5f);  // circle of radius 0.5
  // A direction of zero length hits nothing, and neither does a ray that points away from all the
  // colliders.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
}

TEST_F(PhysicsTest, OnlyEnabledCollidersOnActiveObjectsAreFound) {
  // All three lie on the same spot, so which one is found depends only on which may be found.
  auto* a = Make<BoxCollider2D>("a", {0, 0});
  auto* b = Make<BoxCollider2D>("b", {0, 0});
  auto* c = Make<BoxCollider2D>("c", {0, 0});
  a->SetEnabled(false);
  b->GetSceneObject()->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), c);
  // Takes effect at once, without a frame in between. With "a" disabled and "b" inactive, nothing
  // is left to find.
  Engine::DestroyImmediate(c->GetSceneObject());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  b->GetSceneObject()->SetActive(true);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), b);
  b->SetIsTrigger(true);
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  // The setting is shared by all queries, so it is put back for the tests that follow.
  Physics2D::SetQueriesHitTriggers(true);
}

TEST_F(PhysicsTest, ShapesFollowTheirTransform) {
  auto* box = Make<BoxCollider2D>("box", {10, 0});
  box->SetSize({4, 1});
  box->GetTransform()->SetLocalEulerAngles({0, 0, 90});  // now 1 wide, 4 tall
  auto* circle = Make<CircleCollider2D>("circle", {20, 0});
  circle->GetTransform()->SetLocalScale({1, 3, 1});  // radius 0.5 x 3
  // The offset of 1 is stretched to 3 and the radius to 1.5, so the circle covers y 1.5 to 4.5:
  // (20, 4.4) is inside, and (21.6, 3) is 1.6 from the centre and outside.
  circle->SetOffset({0, 1});                         // local offset, scaled too: centre at y 3
  auto* poly = Make<PolygonCollider2D>("poly", {30, 0});
  // The notch makes the shape concave. Its lowest point is (31, 1) in the world, so (31, 1.5) is
  // outside, though a test against the outer hull would take it in.
  poly->SetPoints({{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}});  // a notch at the top
  struct Probe {
    Vector2 point;
    const Engine::Collider2D* expected;
  };
  const Probe probes[] = {
      {{10, 1.9f}, box},     {{11, 0}, nullptr},     // rotated box
      {{20, 4.4f}, circle},  {{21.6f, 3}, nullptr},  // circles scale by the larger axis
      {{30.5f, 0.5f}, poly}, {{31, 1.5f}, nullptr},  // in the notch
      {{31.9f, 1.9f}, poly}, {{30, 0}, poly},        // corner counts as inside
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(::testing::Message() << p.point.x << "," << p.point.y);
    EXPECT_EQ(Physics2D::OverlapPoint(p.point), p.expected);
  }
  const auto down = Physics2D::Raycast({31, 5}, {0, -1});  // into the notch, meets its slopes
  ASSERT_TRUE(down);
  // From y 5 down to the bottom of the notch at y 1.
  EXPECT_NEAR(down.distance, 4.0f, 1e-5f);
  const auto inside = Physics2D::Raycast({10, 0}, {1, 0});
  // A ray that starts within a collider reports it at distance 0 and not at the side where it
  // would leave.
  EXPECT_EQ(inside.distance, 0.0f);  // starts inside the box
  EXPECT_EQ(inside.collider, box);
}

TEST_F(PhysicsTest, TheCameraRayFindsTheColliderNearestTheCamera) {
  if (!Engine::Display::IsOpen()) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_TRUE(Engine::Display::Open({100, 200, true, "physics tests"}));
  }
  SceneObject* camObject = SceneObject::Create("camera");
  // Looks along positive z, so a collider at z is z + 10 away: "back" at 10, "front" at 9, "glass"
  // at 8.
  camObject->GetTransform()->SetPosition({0, 0, -10});
  auto* camera = camObject->AddComponent<Engine::Camera>();
  // The size is half the visible height, so 20 units cover 200 pixels, 10 pixels to a unit. Screen
  // x 60 is (60 - 50) / 10 = 1 in the world.
  camera->SetOrthographicSize(10);  // 10 x 20 world units on 100 x 200 pixels
  auto* back = Make<BoxCollider2D>("back", {0, 0, 0});
  back->SetSize({4, 4});
  auto* front = Make<BoxCollider2D>("front", {1, 0, -1});
  // Covers x 0 to 2, while "back" covers -2 to 2; they overlap at x 1 but not at x -0.5. Screen x
  // 90 is world x 4, beyond both.
  front->SetSize({2, 2});
  Make<BoxCollider2D>("behind the camera", {0, 0, -20});
  // Covers the whole view and is nearer than "front", so it would win every case if the default
  // mask did not leave out its layer.
  Make<BoxCollider2D>("glass", {0, 0, -2}, LayerMask::kIgnoreRaycast)->SetSize({100, 100});
  struct Case {
    Vector2 screen;
    const Engine::Collider2D* expected;
  };
  const Case cases[] = {
      {{60, 100}, front},  // world (1, 0): both; front is nearer
      {{45, 100}, back},   // world (-0.5, 0): only the back one
      {{90, 100}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.x);
    const auto hit = Physics2D::GetRayIntersection(*camera, c.screen);
    EXPECT_EQ(hit.collider, c.expected);
  }
  const auto hit = Physics2D::GetRayIntersection(*camera, {60, 100});
  EXPECT_FLOAT_EQ(hit.distance, 9.0f);
  // 9.5 reaches "front" at 9 but not "back" at 10; the 8.5 below stops short of both.
  EXPECT_EQ(Physics2D::GetRayIntersection(*camera, {60, 100}, 9.5f, 1 << 0).collider, front);
  EXPECT_EQ(Physics2D::GetRayIntersection(*camera, {60, 100}, 8.5f).collider, nullptr);
  // Hits come nearest first, although "back" was made before "front".
  EXPECT_EQ(Names(Physics2D::GetRayIntersectionAll(Engine::ScreenPointToRay(*camera, {60, 100, 0}))),
            (std::vector<std::string>{"front", "back"}));
}

}  // namespace
