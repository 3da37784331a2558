// The kept picture of a frame's still beginning: a frame that starts with the draws of the last
// one copies their pixels instead of drawing them again, and the screen shows, byte for byte,
// what drawing every draw shows.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/Draw2D.h"
#include "engine/render/FrameCache.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace Engine;

// Changes a pile of stickers step by step, runs a frame after each change, and checks both how
// much the cache reused and that the screen matches a frame drawn without it. FrameCache and the
// Display setting are static, so SetUp starts from a clean cache with skipping on and TearDown
// undoes both. The statistics and the screen have to be read before DrawnDirectly is called,
// because that runs a frame of its own.
class FrameCacheTest : public Testing::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    FrameCache::Reset();
    Display::SetSkipStillFrames(true);
    camera = MakeCamera(nullptr, 0.32f);
    // Overlapping, half-transparent, turned and mirrored pictures: every pixel is a blend.
    for (int i = 0; i < 6; ++i) {
      auto* object = SceneObject::Create("Sticker" + std::to_string(i));
      object->GetTransform()->SetPosition({-0.2f + 0.08f * i, 0.1f - 0.04f * i, 0});
      object->GetTransform()->SetLocalEulerAngles({0, 0, 17.0f * i});
      auto* sprite = object->AddComponent<SpriteRenderer>();
      // The red part rises from 0 to 200 over the pile, so each sticker has its own colour and a
      // wrong order or a missing one shows in the pixels.
      sprite->SetSprite(Sprite::Create(MarkerTexture(24, 16, {static_cast<Uint8>(40 * i), 160, 90, 150})));
      // Sorting follows the index, so sprites[0] lies at the bottom and sprites.back() on top.
      sprite->SetSortingOrder(i);
      sprite->SetFlipX(i % 2 == 1);
      sprites.push_back(sprite);
    }
  }
  void TearDown() override {
    // Off again for the other render tests, which share the display.
    Display::SetSkipStillFrames(false);
    FrameCache::Reset();
    RenderFixture::TearDown();
  }
  static Image Screen() {
    Image img = Image::Filled(Display::Width(), Display::Height(), {0, 0, 0, 0});
    // The last argument is the length of a row in bytes, four to a pixel in RGBA32.
    SDL_RenderReadPixels(Display::Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4);
    return img;
  }
  /// The same frame with every draw drawn.
  static Image DrawnDirectly() {
    // With skipping off the tick draws all of the frame even though nothing changed. It is turned
    // on again before returning, since the next step of a test counts on it.
    Display::SetSkipStillFrames(false);
    FrameLoop::Tick();
    const Image img = Screen();
    Display::SetSkipStillFrames(true);
    return img;
  }

  Camera* camera = nullptr;
  std::vector<SpriteRenderer*> sprites;
};

TEST_F(FrameCacheTest, AFrameCopiesItsStillBeginningAndShowsWhatDrawingItAllShows) {
  FrameLoop::Tick();
  // Both ticks come before the cases, so the first change meets a screen that has stood still.
  FrameLoop::Tick();  // nothing changed: not drawn at all
  Transform* top = sprites.back()->GetTransform();
  struct Case {
    const char* change;
    std::function<void()> apply;
    int copied;  // draws whose pixels came from the kept picture
  };
  // The rows form one sequence: each count depends on the pictures the rows before it left, so
  // moving or adding a row changes later numbers. A full count is the stickers below the change
  // plus one draw ahead of them, so 6 when the top of six moves and 3 when sprites[2] is the
  // lowest to change.
  const Case cases[] = {
      {"the top one moves: the still ones below are kept",
       [&] {
         top->SetPosition({0.05f, 0.05f, 0});
       },
       0},
      {"it moves again: everything below it is copied",
       [&] {
         top->SetPosition({0.08f, 0.02f, 0});
       },
       6},
      {"it is tinted",
       [&] {
         sprites.back()->SetColor({1, 0.5f, 1, 0.7f});
       },
       6},
      {"one below changes: what lies under that one is kept", [&] { sprites[2]->SetFlipY(true); }, 0},
      {"the top one moves: the kept part grows back",
       [&] {
         top->SetPosition({0.0f, 0.0f, 0});
       },
       3},
      {"and again",
       [&] {
         top->SetPosition({0.11f, -0.01f, 0});
       },
       6},
      {"a lower one blinks: the picture starts again from the last one started below it",
       [&] {
         // Four draws below it are unchanged, but the kept picture has already grown past it. The
         // one that still fits was started below sprites[2] and holds 3.
         sprites[3]->SetColor({1, 1, 1, 0.4f});
       },
       3},
      {"it is back and the top one moves",
       [&] {
         // Two changes in one frame: the lower one decides, and below sprites[3] lie three
         // stickers and the draw ahead of them, 4.
         sprites[3]->SetColor(Color::white());
         top->SetPosition({0.1f, 0.1f, 0});
       },
       4},
      {"the top one moves: the kept part grows over the blinking one",
       [&] {
         top->SetPosition({0.1f, 0.12f, 0});
       },
       4},
      {"it blinks again: the picture starts again from just below it",
       [&] {
         // This time a picture was started just below sprites[3], so all 4 unchanged draws are
         // copied, where its first blink got 3.
         sprites[3]->SetColor({1, 1, 1, 0.4f});
       },
       4},
      {"the top one moves: the kept part grows again",
       [&] {
         top->SetPosition({0.1f, 0.14f, 0});
       },
       4},
      {"the one above the blinking one changes", [&] { sprites[4]->SetFlipY(true); }, 4},
      {"the blinking one changes again: the lower of the pictures started last still fits",
       [&] { sprites[3]->SetColor(Color::white()); }, 4},
      {"the lowest is hidden", [&] { sprites[0]->GetSceneObject()->SetActive(false); }, 0},
      {"the camera's background changes: nothing is kept",
       [&] {
         // The background lies under everything, so no draw after it can be copied.
         camera->SetBackgroundColor({0.6f, 0.5f, 0.2f, 1});
       },
       0},
      {"the top one moves",
       [&] {
         top->SetPosition({0.0f, 0.1f, 0});
       },
       0},
      {"and again, over one sticker fewer",
       [&] {
         // With the lowest sticker hidden, four lie below the top one; with the draw ahead of them
         // that makes 5.
         top->SetPosition({0.0f, 0.12f, 0});
       },
       5},
  };
  for (const Case& c : cases) {
    c.apply();
    FrameLoop::Tick();
    const FrameCache::Stats stats = FrameCache::LastFrame();
    EXPECT_EQ(stats.copied, c.copied) << c.change;
    const Image shown = Screen();
    // Compares whole pictures byte for byte, so even a rounding difference in a blend between
    // copied and drawn pixels would fail.
    EXPECT_EQ(shown.rgba, DrawnDirectly().rgba) << c.change;
  }
}

TEST_F(FrameCacheTest, ASmallChangeRedrawsOnlyItsRegionsAndShowsWhatDrawingItAllShows) {
  // Over the pile: two unscaled panels in the corners (cut exactly where a region cuts them), a
  // scaled one over the pile (taken whole by any region that touches it) and a bar along the top
  // that no change touches (drawn again only when the frame is drawn whole).
  auto panel = [&](const char* name, Vector3 at, float scale, int order, int w = 10, int h = 8) {
    auto* object = SceneObject::Create(name);
    object->GetTransform()->SetPosition(at);
    object->GetTransform()->SetLocalScale({scale, scale, 1});
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create(MarkerTexture(w, h, {200, 120, 60, 180})));
    // The panels use 10 and up, above the stickers' 0 to 5.
    sprite->SetSortingOrder(order);
    return sprite;
  };
  SpriteRenderer* left = panel("Left", {-0.25f, 0.15f, 0}, 1, 10);
  SpriteRenderer* right = panel("Right", {0.25f, -0.15f, 0}, 1, 11);
  SpriteRenderer* scaled = panel("Scaled", {0.06f, -0.02f, 0}, 1.5f, 12);
  panel("Bar", {0, 0.29f, 0}, 1, 13, 64, 6);
  Transform* top = sprites.back()->GetTransform();
  // Each pass moves the top sticker, because a frame without a change would not be drawn and would
  // not bring the cache forward.
  for (int i = 0; i < 3; ++i) {
    top->SetPosition({0.1f + 0.01f * i, 0.1f, 0});
    FrameLoop::Tick();
  }
  struct Case {
    const char* change;
    std::function<void()> apply;
    int regions;       // -1: drawn whole
    // A panel of 10 x 8 that moves one pixel covers 11 x 8, and two pixels of margin on each side
    // make 15 x 12. One that stays in place needs 14 x 12.
    long long pixels;  // at most, in all regions
  };
  // Returns a function to run later, so x and y are captured by value; by reference they would be
  // gone when the case is applied.
  auto moveLeft = [&](float x, float y) { return [=] { left->GetTransform()->SetPosition({x, y, 0}); }; };
  // These rows also build on each other. A frame drawn whole without a picture to start from costs
  // the next change a whole frame too, which is why some moves appear twice, first with -1 and
  // then with 1.
  const Case cases[] = {
      {"after frames drawn whole a change is drawn whole once more, into a picture kept for the next",
       moveLeft(-0.24f, 0.15f), -1, 0},
      {"a corner panel moves a pixel: only where it was and is", moveLeft(-0.25f, 0.15f), 1, 15 * 12},
      {"both corner panels move: two regions",
       [&] {
         // moveLeft only builds the change; the second pair of brackets carries it out.
         moveLeft(-0.24f, 0.15f)();
         // The panels sit in opposite corners, so their regions stay apart and the limit is simply
         // doubled.
         right->GetTransform()->SetPosition({0.24f, -0.15f, 0});
       },
       2, 2 * 15 * 12},
      {"one is tinted",
       [&] {
         right->SetColor({1, 1, 1, 0.5f});
       },
       1, 14 * 12},
      {"a corner panel is hidden", [&] { left->GetSceneObject()->SetActive(false); }, 1, 14 * 12},
      {"and shown again", [&] { left->GetSceneObject()->SetActive(true); }, 1, 14 * 12},
      {"nothing changes but the screen asks to be drawn: the last frame as it was", [] { Display::Invalidate(); }, 0,
       0},
      {"the top sticker moves under the scaled panel: a region taking it and the turned ones whole would spare "
       "less than it costs, so the frame is drawn whole",
       [&] {
         top->SetPosition({0.08f, 0.0f, 0});
       },
       -1, 0},
      {"a corner panel moves: whole once more", moveLeft(-0.25f, 0.14f), -1, 0},
      {"and again: only its region", moveLeft(-0.24f, 0.14f), 1, 15 * 12},
      {"the scaled panel grows over most of the screen: drawn whole",
       [&] {
         // At six times its size the panel of 10 x 8 covers 60 x 48 pixels.
         scaled->GetTransform()->SetLocalScale({6, 6, 1});
       },
       -1, 0},
      {"the camera's background changes: drawn whole",
       [&] {
         camera->SetBackgroundColor({0.6f, 0.5f, 0.2f, 1});
       },
       -1, 0},
  };
  for (const Case& c : cases) {
    c.apply();
    FrameLoop::Tick();
    const FrameCache::Stats stats = FrameCache::LastFrame();
    EXPECT_EQ(stats.regions, c.regions) << c.change;
    // With -1 the frame was drawn whole and with 0 nothing was redrawn, so there is no area to
    // limit.
    if (c.regions > 0) {
      EXPECT_LE(stats.regionPixels, c.pixels) << c.change;
    }
    const Image shown = Screen();
    EXPECT_EQ(shown.rgba, DrawnDirectly().rgba) << c.change;
  }
}

TEST_F(FrameCacheTest, FramesItCannotCopyExactlyAreDrawnDirectly) {
  struct Case {
    const char* why;
    std::function<void()> apply;
    std::function<void()> undo;
  };
  // Declared outside the cases because one function makes the camera and another destroys it, both
  // by reference.
  RenderTexturePtr offscreen;
  Camera* second = nullptr;
  const Case cases[] = {
      {"a clear colour that is not opaque",
       [] {
         // With a clear colour that lets something through, the result is no longer set by the
         // draws alone.
         Display::SetClearColor({0, 0, 0, 0.5f});
       },
       [] {
         Display::SetClearColor({0, 0, 0, 1});
       }},
      {"a camera drawing into a texture of its own",
       [&] {
         offscreen = RenderTexture::Create(16, 16);
         second = MakeCamera(offscreen, 0.32f);
       },
       [&] { DestroyImmediate(second->GetSceneObject()); }},
  };
  Transform* top = sprites.back()->GetTransform();
  for (const Case& c : cases) {
    c.apply();
    // Three moves in a row are enough for 6 copied draws in an ordinary frame, as the next test
    // asserts, so zeros here show that the cache holds back.
    for (int i = 0; i < 3; ++i) {
      top->SetPosition({0.01f * i, 0, 0});
      FrameLoop::Tick();
      EXPECT_EQ(FrameCache::LastFrame().copied, 0) << c.why;
      EXPECT_EQ(FrameCache::LastFrame().kept, 0) << c.why;
    }
    EXPECT_EQ(Screen().rgba, DrawnDirectly().rgba) << c.why;
    // Undone before the next case, so each one is tested with a single obstacle.
    c.undo();
  }
}

TEST_F(FrameCacheTest, TheKeptPictureIsMadeAgainAfterTheRendererLosesItsTextures) {
  Transform* top = sprites.back()->GetTransform();
  for (int i = 0; i < 3; ++i) {
    top->SetPosition({0.01f * i, 0, 0});
    FrameLoop::Tick();
  }
  // Makes sure there is a kept picture to lose; without it the counts after the reset would prove
  // nothing.
  ASSERT_EQ(FrameCache::LastFrame().copied, 6);
  Display::OnDeviceReset();
  // The first frame after the reset remakes every texture (new content versions), so the
  // picture is started again over two frames.
  for (int copied : {0, 0, 1, 6}) {
    // Moves on from the current position, so each frame differs from the last and is really drawn.
    top->SetPosition(top->Position() + Vector3{0.01f, 0, 0});
    FrameLoop::Tick();
    EXPECT_EQ(FrameCache::LastFrame().copied, copied);
    EXPECT_EQ(Screen().rgba, DrawnDirectly().rgba);
  }
}

}  // namespace
