// tinselle: the game. Opens a window (or runs headless), then plays from the video splash; the
// engine's showcase scenes stay reachable with --scene.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "apps/demo/DemoScenes.h"
#include "apps/tinselle/CommandLine.h"
#include "engine/app/Debug.h"
#include "engine/app/host/Host.h"
#include "engine/scene/SceneManager.h"
#include "game/FrameworkServices.h"
#include "game/GameInfo.h"
#include "game/GameScenes.h"
#include "game/StartUp.h"

namespace {

void RegisterEveryScene() {
  Demo::RegisterDemoScenes();
  Tinselle::RegisterGameScenes();
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = Tinselle::ParseCommandLine(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "tinselle: %s\n%s", error.c_str(), Tinselle::UsageText());
    return 2;
  }
  // Scenes are plain registrations, so the list is known before anything starts.
  RegisterEveryScene();
  const std::vector<std::string> scenes = Engine::SceneManager::RegisteredNames();
  if (options->help) {
    std::fputs(Tinselle::UsageText(), stdout);
    std::fputs(Tinselle::SceneListText(scenes).c_str(), stdout);
    return 0;
  }
  if (!options->firstScene.empty() && std::find(scenes.begin(), scenes.end(), options->firstScene) == scenes.end()) {
    std::fprintf(stderr, "tinselle: unknown scene \"%s\"\n%s", options->firstScene.c_str(),
                 Tinselle::SceneListText(scenes).c_str());
    return 2;
  }
  Tinselle::ConfigureApplication();
  Tinselle::InstallFrameworkServices();

  return Engine::Host::Run(options->host, [&] {
    RegisterEveryScene();
    const std::string first = options->firstScene.empty() ? Tinselle::kVideoSplashScene : options->firstScene;
    // A screen opened straight from the command line starts what the splash would have.
    if (Tinselle::OpensWithoutTheSplash(first)) Tinselle::EnsureStarted();
    if (!Engine::SceneManager::LoadScene(first)) Engine::Application::Quit();
  });
}
