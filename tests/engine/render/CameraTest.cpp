// Camera conversions between world, viewport and screen (bottom-left origin) round-trip and
// put known points where they belong, for plain, offset, narrowed and target-texture cameras.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/SceneModel.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace Engine;

// Converts known points between world, viewport, screen and target pixels and back, for cameras
// that differ in position, size, viewport and rotation. The cases share one target texture of 540
// x 960, and each makes its own camera and destroys it again. A last test checks which camera
// counts as the main one and the order in which cameras are listed.
class CameraTest : public Testing::RenderFixture {};

// Compares z as well, since the conversions carry the distance from the camera there.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, ConversionsRoundTripAndHitKnownPoints) {
  auto target = RenderTexture::Create(540, 960);
  struct Case {
    const char* name;
    Vector2 position;
    float size;
    Rect viewport;
    float rotation;
  } cases[] = {
      {"centred", {0, 0}, 9.6f, {0, 0, 1, 1}, 0},
      {"moved", {3, -2}, 5, {0, 0, 1, 1}, 0},
      {"in the upper half", {0, 0}, 4.8f, {0, 0.5f, 1, 0.5f}, 0},
      {"turned", {1, 1}, 6, {0, 0, 1, 1}, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Camera* cam = MakeCamera(target, c.size, c.position);
    cam->SetViewportRect(c.viewport);
    cam->GetTransform()->SetEulerAngles({0, 0, c.rotation});
    // For the upper half this starts at y 480 and is 480 high, so the expected centre is (270,
    // 720).
    const Rect px = cam->PixelRect();
    // The camera's own position is the centre of its viewport, at distance 10 from it.
    ExpectNear(cam->WorldToScreenPoint({c.position.x, c.position.y, 0}),
               {px.x + px.width / 2, px.y + px.height / 2, 10});
    // The size is half the visible height, so position.y + size is the top edge, viewport y 1.
    // That holds only while world up is also the camera's up, so the turned camera is left out.
    if (c.rotation == 0) {
      ExpectNear(cam->WorldToViewportPoint({c.position.x, c.position.y + c.size, 0}), {0.5f, 1, 10});
      ExpectNear(cam->WorldToViewportPoint({c.position.x - c.size * cam->Aspect(), c.position.y, 0}), {0, 0.5f, 10});
    }
    // The last point has z 2 and so a distance of 12; the way back to the world needs that
    // distance to restore z.
    for (Vector3 w : {Vector3{0, 0, 0}, Vector3{1.25f, -3.5f, 0}, Vector3{-7, 4, 2}}) {
      const Vector3 s = cam->WorldToScreenPoint(w);
      ExpectNear(cam->ScreenToWorldPoint(s), w);
      ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(w)), w);
      ExpectNear(cam->ScreenToViewportPoint(cam->ViewportToScreenPoint({0.25f, 0.75f, 3})), {0.25f, 0.75f, 3});
      // Drawing uses the same mapping with a top-left origin.
      const Vector2 drawn = cam->WorldToTargetPixels().Apply({w.x, w.y});
      EXPECT_NEAR(drawn.x, s.x, 1e-2f);
      // 960 is the height of the target; subtracting from it turns a height above the bottom into
      // one below the top.
      EXPECT_NEAR(drawn.y, 960 - s.y, 1e-2f);
    }
    DestroyImmediate(cam->GetSceneObject());
  }
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledOneTaggedMain) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* other = MakeCamera(nullptr, 5);
  Camera* tagged = MakeCamera(nullptr, 5);
  tagged->GetSceneObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), tagged);
  tagged->SetEnabled(false);
  // No fallback: an enabled camera without the tag does not step in for a disabled one with it.
  EXPECT_EQ(Camera::main(), nullptr);
  other->GetSceneObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), other);
  other->SetDepth(2);
  tagged->SetEnabled(true);
  // "tagged" comes first by its lower depth, although "other" was made before it.
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{tagged, other})) << "by depth";
}

}  // namespace
