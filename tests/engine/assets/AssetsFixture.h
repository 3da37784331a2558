#pragma once
// A headless engine with the display open (software renderer, dummy video driver) so that
// pictures can become textures, and the loaders, resources and libraries reset per test.
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/render/Display.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

class AssetsFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    if (!Engine::Display::IsOpen()) {
      ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
      ASSERT_TRUE(Engine::Display::Open({32, 32, true, "asset tests"}));
    }
    Engine::AssetLoader::Reset();
    Engine::Resources::Reset();
    Engine::SpriteLibraryAsset::ResetDefault();
    dir = std::filesystem::temp_directory_path() /
          ("tinselle-assets-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    Engine::AssetLoader::Reset();
    Engine::Resources::Reset();
    Engine::SpriteLibraryAsset::ResetDefault();
    std::filesystem::remove_all(dir);
    EngineFixture::TearDown();
  }

  std::filesystem::path dir;  ///< a fresh folder per test
};

}  // namespace Testing
