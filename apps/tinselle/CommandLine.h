#pragma once
// Flags of the `tinselle` binary.
#include <optional>
#include <string>
#include <vector>

#include "engine/app/host/Host.h"

namespace Tinselle {

struct GameOptions {
  Engine::HostOptions host;
  std::string firstScene;  ///< --scene: open this scene instead of the first one
  bool help = false;
};

/// Parses argv; on a bad flag sets error and returns nothing.
std::optional<GameOptions> ParseCommandLine(int argc, char** argv, std::string& error);
/// The --help text.
const char* UsageText();
/// The list of scenes --scene accepts, for --help and for an unknown name.
std::string SceneListText(const std::vector<std::string>& scenes);

}  // namespace Tinselle
