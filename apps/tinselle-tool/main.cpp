// tinselle-tool: authoring and support commands (see --help).
#include <cstdio>
#include <string>
#include <vector>

#include "apps/tinselle-tool/ToolCommand.h"
#include "core/app/Log.h"
#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "game/GameInfo.h"

namespace {

void PrintHelp() {
  std::puts("usage: tinselle-tool [--data-dir DIR] COMMAND [ARGS...]\n\ncommands:");
  for (const auto& c : Tinselle::ToolCommand::All()) std::printf("  %-36s %s\n", c.usage.c_str(), c.summary.c_str());
  std::puts("\n  --data-dir DIR  use DIR as the persistent data folder\n  --help          print this text");
}

}  // namespace

int main(int argc, char** argv) {
  Tinselle::ConfigureApplication();
  // An authoring and support tool shows every warning and error, in every build.
  if (!Nimbra::Log::Allows(Nimbra::Log::Level::Warning)) Nimbra::Log::level = Nimbra::Log::Level::Warning;
  std::vector<std::string> args(argv + 1, argv + argc);
  // Only options ahead of the command name are handled here. The loop ends at the first word
  // without a leading "--", so in "export ID OUT.png --scale 3" the --scale reaches the command
  // untouched.
  while (!args.empty() && args[0].starts_with("--")) {
    if (args[0] == "--help" || args[0] == "-h") {
      PrintHelp();
      return 0;
    }
    if (args[0] == "--data-dir") {
      // A following option is not taken as the folder: "--data-dir --help" ends with status 2.
      if (args.size() < 2 || args[1].empty() || args[1].starts_with("--")) {
        std::fprintf(stderr, "tinselle-tool: --data-dir needs a folder (--data-dir DIR)\n");
        return 2;
      }
      // Must happen before the command runs, since commands build their default file paths from
      // this folder. When the option is repeated, the last folder wins.
      Engine::Application::SetPersistentDataPath(args[1]);
      args.erase(args.begin(), args.begin() + 2);
      continue;
    }
    std::fprintf(stderr, "tinselle-tool: unknown option %s\n", args[0].c_str());
    return 2;
  }
  // A missing command prints the same help as --help but counts as a usage error, hence status 2.
  if (args.empty()) {
    PrintHelp();
    return 2;
  }
  const Tinselle::ToolCommand* command = Tinselle::ToolCommand::Find(args[0]);
  if (!command) {
    std::fprintf(stderr, "tinselle-tool: unknown command %s (see --help)\n", args[0].c_str());
    return 2;
  }
  // Drops the command name, so a command finds its own first argument at index 0.
  args.erase(args.begin());
  return command->run(args);
}
