// Frame time of a headless render of 300 rotated, tinted sprites into a 540x960 and a
// 1080x1920 render texture, on the software renderer and on OpenGL (Mesa llvmpipe), both under
// SDL's offscreen video driver. Each iteration turns every sprite, draws the camera and reads
// one pixel back so the renderer has really finished.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneModel.h"

namespace {

using namespace Engine;

constexpr int kSprites = 300;

/// Opens the display on the asked renderer ("software" or "opengl"); false if it cannot.
bool UseRenderer(const char* driver) {
  static std::string current;
  if (current == driver && Display::IsOpen()) return true;
  SceneManager::UnloadAll();
  Display::Close();
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
  if (!Display::Open({64, 64, true, "bench"})) return false;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(Display::Renderer(), &info);
  if (std::string(info.name) != driver) return false;
  current = driver;
  return true;
}

TexturePtr Disc() {
  Image img = Image::Filled(128, 128, {0, 0, 0, 0});
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const float d = std::hypot(x - 63.5f, y - 63.5f);
      if (d < 60) img.Set(x, y, d > 54 ? Color32{74, 44, 79, 255} : Color32{255, 214, 107, 255});
    }
  return Texture::FromImage(img, "disc");
}

void RenderSprites(benchmark::State& state, const char* driver) {
  const int width = static_cast<int>(state.range(0)), height = width * 16 / 9;
  if (!UseRenderer(driver)) {
    // A machine without this renderer is not a failure (make bench fails on reported errors):
    // the row says it was skipped and times nothing.
    state.SetLabel("skipped: renderer not available here");
    for (auto _ : state) {
    }
    return;
  }
  auto target = RenderTexture::Create(width, height);
  auto sprite = Sprite::Create(Disc());
  auto* camObj = SceneObject::Create("Camera");
  camObj->GetTransform()->SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<Camera>();
  cam->SetOrthographicSize(9.6f);
  cam->SetTargetTexture(target);
  std::vector<Transform*> spins;
  for (int i = 0; i < kSprites; ++i) {
    auto* obj = SceneObject::Create("Sprite");
    obj->GetTransform()->SetPosition({-5.0f + (i % 15) * 0.7f, -9.0f + (i / 15) * 0.9f, 0});
    obj->GetTransform()->SetLocalScale({1.2f, 0.9f, 1});
    auto* r = obj->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetColor({0.6f + 0.4f * (i % 3) / 2.0f, 0.8f, 1.0f, 0.9f});
    spins.push_back(obj->GetTransform());
  }
  SDL_Renderer* sdl = Display::Renderer();
  Uint32 pixel = 0;
  float angle = 0;
  for (auto _ : state) {
    angle += 3;
    for (std::size_t i = 0; i < spins.size(); ++i) spins[i]->SetLocalEulerAngles({0, 0, angle + i * 7.0f});
    cam->Render();
    ScopedRenderTarget scope(target.get());
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
  }
  state.counters["sprites"] = kSprites;
  DestroyImmediate(camObj);
  for (Transform* t : spins) DestroyImmediate(t->GetSceneObject());
}

void BM_RenderSprites_Software(benchmark::State& state) { RenderSprites(state, "software"); }
void BM_RenderSprites_LlvmpipeGL(benchmark::State& state) { RenderSprites(state, "opengl"); }

BENCHMARK(BM_RenderSprites_Software)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderSprites_LlvmpipeGL)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

// Headless: the offscreen driver serves both renderers. Set before SDL starts.
struct Setup {
  Setup() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Debug::SetConsoleEnabled(false);
    SDL_Init(SDL_INIT_VIDEO);
  }
} setup;

}  // namespace
