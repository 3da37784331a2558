// The music of the screens as a player hears it and as the process holds it: the editing loop
// runs on from the creator into the main screen, and the title's theme, megabytes of samples,
// is let go once the loop has taken over.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/util/AudioPlayer.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "game/GameInfo.h"
#include "game/GameScenes.h"
#include "game/shared/GameTemplates.h"
#include "save/DUSerialization.h"
#include "tests/support/EngineFixture.h"

namespace {

using Nimbra::Utils::AudioPlayer;

class SceneMusicTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    if (!Engine::Display::IsOpen()) {
      ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
      ASSERT_TRUE(Engine::Display::Open({540, 960, true, "scene music tests"}));
    }
    Tinselle::ConfigureApplication();
    dataDir = std::filesystem::temp_directory_path() / "tinselle-scene-music";
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    Engine::Application::SetPersistentDataPath(dataDir.string());
    Engine::Preferences::Close();
    DUSerialization::ResetState();
    DUSerialization::ReadFile();
    Tinselle::RegisterGameScenes();
    Tinselle::RegisterGameTemplates();
  }
  void TearDown() override {
    Engine::SceneManager::UnloadAll();
    DUSerialization::ResetState();
    EngineFixture::TearDown();
    Engine::Preferences::Close();
    Engine::Display::Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  /// Opens scene and lets its music fade in; the clip the music source plays then.
  std::weak_ptr<Engine::AudioClip> Open(const char* scene) {
    Engine::SceneManager::LoadScene(scene);
    StepSeconds(2.0);  // the music fades over 1.5 s
    return AudioPlayer::musicSource()->Clip();
  }

  std::filesystem::path dataDir;
};

TEST_F(SceneMusicTest, TheEditingLoopRunsOnBetweenTheEditingScreensAndTheTitleThemeIsLetGo) {
  const std::weak_ptr<Engine::AudioClip> theme = Open(Tinselle::kTitleScene);
  ASSERT_FALSE(theme.expired());
  const std::weak_ptr<Engine::AudioClip> loop = Open(Tinselle::kCreatorScene);
  ASSERT_FALSE(loop.expired());
  EXPECT_NE(loop.lock(), theme.lock());
  EXPECT_TRUE(theme.expired()) << "nothing plays the title's theme any more, so nothing holds it";

  const std::weak_ptr<Engine::AudioClip> mainLoop = Open(Tinselle::kMainScene);
  EXPECT_EQ(mainLoop.lock(), loop.lock()) << "the same clip, so the loop runs on";

  // Back on the title, its theme is read again and plays.
  const std::weak_ptr<Engine::AudioClip> again = Open(Tinselle::kTitleScene);
  ASSERT_FALSE(again.expired());
  EXPECT_EQ(again.lock()->Name(), "title-theme");
}

}  // namespace
