// tinselle: the game. Opens a window (or runs headless), then plays.
#include <cstdio>

#include "apps/demo/DemoScenes.h"
#include "apps/tinselle/CommandLine.h"
#include "engine/app/Debug.h"
#include "engine/app/host/Host.h"
#include "engine/scene/SceneManager.h"
#include "game/FrameworkServices.h"
#include "game/GameInfo.h"
#include "game/scenes/GameScenes.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = Tinselle::ParseCommandLine(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "tinselle: %s\n%s", error.c_str(), Tinselle::UsageText());
    return 2;
  }
  if (options->help) {
    std::fputs(Tinselle::UsageText(), stdout);
    return 0;
  }
  Tinselle::ConfigureApplication();
  Tinselle::InstallFrameworkServices();

  return Engine::Host::Run(options->host, [&] {
    Demo::RegisterDemoScenes();
    Tinselle::RegisterGameScenes();
    const std::string first = options->firstScene.empty() ? Demo::kFirstDemoScene : options->firstScene;
    if (!Engine::SceneManager::LoadScene(first)) Engine::Application::Quit();
  });
}
