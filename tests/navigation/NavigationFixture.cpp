/*
 * Brackets each navigation test with a temporary data folder, freshly reset process-wide values
 * and three placeholder scenes. SetUp starts the engine fixture first, then configures the
 * application, clears shared state and reads the save file; TearDown clears the same state before
 * the engine fixture shuts down. Relaunch uses the same reset in mid-test, with a save before it
 * and a read after it, so progress crosses over through the file.
 */
#include "tests/navigation/NavigationFixture.h"

#include "core/app/Session.h"
#include "core/localization/Localization.h"
#include "core/remote/Analytics.h"
#include "core/remote/RemoteConfig.h"
#include "core/util/AudioPlayer.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/assets/AssetLoader.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Preferences.h"
#include "game/GameInfo.h"
#include "navigation/AppSettings.h"
#include "navigation/Services.h"
#include "navigation/flow/SplashVideo.h"
#include "navigation/promo/NewGamePanelABLoader.h"
#include "save/DUSerialization.h"

namespace Testing {
namespace {

void ResetProcessValues() {
  Nimbra::Session::Current().nextSceneName.clear();
  Nimbra::Session::Current().currentName.clear();
  Nimbra::Session::Current().appRatedTimes = 2;
  Nimbra::Utils::RemoteConfig::Reset();
  Nimbra::Utils::AudioPlayer::Reset();
  Corvane::Localization::ResetDefault();
  DUSerialization::ResetState();
  NewGamePanelABLoader::Reset();
  // A test that wants the loading panel registers its template itself, and has to do so again
  // after a Relaunch.
  Engine::Templates::Unregister("LoadingPanel");
  Engine::AssetLoader::Reset();
}

}  // namespace

void NavigationFixture::SetUp() {
  EngineFixture::SetUp();
  Tinselle::ConfigureApplication();
  dataDir = data_.emplace("tinselle-nav").Path();
  ResetProcessValues();
  DUSerialization::ReadFile();
  Nimbra::Navigation::ClearSettingOverrides();
  // The lambda copies the pointer, not the characters; that holds because string literals live as
  // long as the program.
  for (const char* name : {"Splash", "PlayerCreator", "Main"})
    Engine::SceneManager::Register(name, [name](Engine::Scene&) { Engine::SceneObject::Create(name); });
  // The listener captures this, so TearDown has to remove it before the fixture is destroyed.
  loadedListener_ = Engine::SceneManager::SceneLoaded().AddListener(
      [this](Engine::Scene* scene) { loaded_.push_back(scene->Name()); });
}

void NavigationFixture::TearDown() {
  Engine::SceneManager::SceneLoaded().RemoveListener(loadedListener_);
  ResetProcessValues();
  Nimbra::Navigation::ClearSettingOverrides();
  Nimbra::Navigation::AllowLoopbackHttpForTests(false);
  EngineFixture::TearDown();
  data_.reset();
}

std::string NavigationFixture::ActiveScene() { return Engine::SceneManager::GetActiveScene().Name(); }

void NavigationFixture::Relaunch() {
  Engine::SceneManager::UnloadAll();
  // Must come before the reset, which clears the in-memory save state. The list behind Loaded() is
  // not cleared, so it runs on across launches.
  DUSerialization::WriteFile();
  Engine::Preferences::Close();
  ResetProcessValues();
  DUSerialization::ReadFile();
}

void NavigationFixture::TapScreen(float x, float y) {
  Engine::Input::InjectMouseButton(0, true, {x, y});
  // Press and release each get a frame of their own, so code that checks input once per frame sees
  // both.
  Step();
  Engine::Input::InjectMouseButton(0, false, {x, y});
  Step();
}

}  // namespace Testing
