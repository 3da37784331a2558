// tinselle-tool info: the application facts the game runs with.
#include <cstdio>

#include "apps/tinselle-tool/ToolCommand.h"
#include "engine/app/Application.h"

namespace Tinselle {
namespace {

// The arguments are ignored, so extra words after the command name change nothing.
int RunInfo(const std::vector<std::string>&) {
  using Engine::Application;
  std::printf("identifier:  %s\n", Application::Identifier().c_str());
  std::printf("version:     %s\n", Application::Version().c_str());
  std::printf("company:     %s\n", Application::CompanyName().c_str());
  std::printf("product:     %s\n", Application::ProductName().c_str());
  std::printf("data folder: %s\n", Application::DataPath().c_str());
  // Shows the folder given with --data-dir when there is one, because main applies that option
  // before it runs a command.
  std::printf("saves, pictures and logs: %s\n", Application::PersistentDataPath().c_str());
  // The name is copied into a std::string because %s needs terminated text; the temporary lives
  // until printf returns.
  std::printf("system language: %s\n",
              std::string(Engine::SystemLanguageName(Application::GetSystemLanguage())).c_str());
  return 0;
}

const ToolCommand::Registrar kInfo{{"info", "info", "print the application facts and data folders", RunInfo}};

}  // namespace
}  // namespace Tinselle
