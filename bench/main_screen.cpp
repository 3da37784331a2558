// The main composition screen as the player feels it: frame time (median and 99th percentile)
// with 10, 100 and 300 placed stickers, on the software renderer and on OpenGL (Mesa llvmpipe),
// both headless under SDL's offscreen video driver; and what one placement costs to save (the
// object's record, the "objectDictionary" list and the file write) at the 10th and at the 300th
// object. Prints one table; run it from `make bench`. The last frame of every row is saved in
// build/bench/shots and checked to show the placed stickers (a blank picture voids the row).
#include <SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchScreens.h"
#include "composition/main/MainCatalogue.h"
#include "composition/main/MainScene.h"
#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/assets/AssetLoader.h"
#include "engine/render/Display.h"
#include "engine/render/Draw2D.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "game/GameInfo.h"
#include "game/main/MainSceneBuilder.h"
#include "save/DUSerialization.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesMeasured = 240;
const int kCounts[] = {10, 100, 300};

bool UseRenderer(const char* driver) {
  Engine::SceneManager::UnloadAll();
  Engine::Display::Close();
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
  if (!Engine::Display::Open({540, 960, true, "bench"})) return false;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(Engine::Display::Renderer(), &info);
  return std::string(info.name) == driver;
}

std::string FreshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tinselle-bench-main-XXXXXX").string();
  return mkdtemp(pattern.data());
}

/// A fresh data folder and an empty main screen.
void OpenEmptyScreen(const std::string& folder) {
  Engine::SceneManager::UnloadAll();
  Engine::Preferences::Close();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Engine::Application::SetPersistentDataPath(folder);
  DUSerialization::ResetState();
  DUSerialization::ReadFile();
  Engine::SceneManager::LoadScene(MainScene::kSceneName);
  for (int i = 0; i < 5; ++i) Engine::FrameLoop::Tick();
}

DUMainScrollView* StickerList() {
  for (auto* list : MainScene::instance()->mainPanel->GetComponentsInChildren<DUMainScrollView>(true))
    if (list->dataName == "StickerItems") return list;
  return nullptr;
}

/// Places one sticker as a press on the catalogue does (record, list, file write); returns the
/// seconds the placement took.
double PlaceOne(int i) {
  DUMainScrollView* list = StickerList();
  DUMainItem* tile = list ? list->GetComponentInChildren<DUMainItem>(true) : nullptr;
  if (!tile) return 0;
  const std::string key = "sticker_" + std::to_string(1 + i % 10);
  auto objectTemplate = std::make_shared<Engine::ObjectTemplate>(Engine::ObjectTemplate{key});
  const auto start = Clock::now();
  list->OnClick(*tile, objectTemplate);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return seconds;
}

struct FrameStats {
  double median = 0, p99 = 0;
};

FrameStats MeasureFrames() {
  std::vector<double> ms;
  for (int i = 0; i < kFramesMeasured; ++i) {
    const auto start = Clock::now();
    Engine::FrameLoop::Tick();
    // One pixel read back, so the renderer has really finished the frame.
    std::uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(Engine::Display::Renderer(), &one, SDL_PIXELFORMAT_RGBA8888, &pixel, 4);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)]};
}

}  // namespace

int main() {
  // Headless: the offscreen driver serves both renderers (the dummy one has no OpenGL).
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Engine::Debug::SetConsoleEnabled(false);
  SDL_Init(SDL_INIT_VIDEO);
  Tinselle::ConfigureApplication();
  Tinselle::RegisterMainScene();
  Engine::FrameLoop::SetClock(std::make_shared<Engine::SteppingClock>(1.0 / 60.0));
  const std::string folder = FreshFolder();

  std::printf("main screen, 540x960, %d frames per row\n", kFramesMeasured);
  std::printf("%-10s %8s %12s %12s %8s  %s\n", "renderer", "objects", "median ms", "p99 ms", "draws", "picture");
  // Save cost: the median placement of objects 6..15 against that of objects 291..300.
  std::vector<double> early, late;
  for (const char* renderer : {"software", "opengl"}) {
    if (!UseRenderer(renderer)) {
      std::printf("%-10s (not available)\n", renderer);
      continue;
    }
    OpenEmptyScreen(folder);
    int placed = 0;
    for (int count : kCounts) {
      while (placed < count) {
        const double seconds = PlaceOne(placed);
        ++placed;
        if (placed >= 6 && placed <= 15) early.push_back(seconds);
        if (placed >= 291 && placed <= 300) late.push_back(seconds);
        Engine::FrameLoop::Tick();
      }
      for (int i = 0; i < 10; ++i) Engine::FrameLoop::Tick();  // let the objects start and settle
      BenchScreens::SpreadPlaced();
      const FrameStats stats = MeasureFrames();
      Engine::Draw2D::ResetStats();
      Engine::FrameLoop::Tick();
      const auto draws = Engine::Draw2D::GetStats();
      const bool picture = BenchScreens::ShotIsAPicture(
          std::string("main_screen-") + renderer + "-" + std::to_string(count), [] { Engine::FrameLoop::Tick(); });
      std::printf("%-10s %8d %12.2f %12.2f %8d  %s\n", renderer, count, stats.median, stats.p99,
                  draws.copies + draws.geometries, picture ? "shown" : "BLANK: the row is void");
    }
  }
  const auto list = DUSerialization::LoadDictionary(DUSerialization::kObjectDictionary);
  auto median = [](std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  const double saveAt10 = median(early), saveAt300 = median(late);
  std::printf("\nsaving one placement (record, \"objectDictionary\", file write), median of 10\n");
  std::printf("%-22s %12s\n", "placement", "ms");
  std::printf("%-22s %12.3f\n", "around the 10th", saveAt10 * 1000);
  std::printf("%-22s %12.3f\n", "around the 300th", saveAt300 * 1000);
  std::printf("%-22s %12.1f  (\"objectDictionary\" grew %dx: 10 -> %zu entries)\n", "300th / 10th",
              saveAt10 > 0 ? saveAt300 / saveAt10 : 0.0, 30, list ? list->Count() : 0);
  Engine::SceneManager::UnloadAll();
  Engine::Display::Close();
  Engine::Preferences::Close();
  std::filesystem::remove_all(folder);
  return 0;
}
