#pragma once
// Headless drawing for tests: the display opened once per process on SDL's dummy video driver
// with the software renderer (goldens belong to that renderer), plus helpers to build
// textures, sprites and cameras, and to compare pictures with a checked-in golden PNG.
#include <SDL.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

class RenderFixture : public EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// A camera on a new object at (x, y, -10) drawing into target, showing size * 2 units high.
  Engine::Camera* MakeCamera(const Engine::RenderTexturePtr& target, float orthoSize, Engine::Vector2 at = {});
  /// A w x h texture: a coloured fill with a 1-pixel dark outline and a marker in the top-left
  /// corner, so that rotation and flips are visible.
  static Engine::TexturePtr MarkerTexture(int w, int h, Engine::Color32 fill);
};

/// Compares image with the golden PNG tests/engine/render/golden/<goldenName>. Each channel may
/// differ by tolerance. On a mismatch writes "<name>.actual.png" and "<name>.diff.png" (magenta
/// = differing pixel) to $TMPDIR/tinselle-goldens and fails. With TINSELLE_UPDATE_GOLDENS=1 the
/// golden is rewritten instead.
::testing::AssertionResult MatchesGolden(const Engine::Image& image, const std::string& goldenName, int tolerance = 2);

}  // namespace Testing
