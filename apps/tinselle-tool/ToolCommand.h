#pragma once
// Subcommands of `tinselle-tool`. Each lives in its own file and registers itself with a
// static ToolCommand::Registrar.
#include <functional>
#include <string>
#include <vector>

namespace Tinselle {

struct ToolCommand {
  std::string name;
  std::string usage;                                             ///< e.g. "save dump FILE"
  std::string summary;                                           ///< one line for --help
  std::function<int(const std::vector<std::string>& args)> run;  ///< returns the exit status

  static const std::vector<ToolCommand>& All();
  static const ToolCommand* Find(const std::string& name);

  /// True (and says so on stderr) when path names a folder where a file is wanted.
  static bool IsFolder(const std::string& path);

  struct Registrar {
    explicit Registrar(ToolCommand command);
  };
};

}  // namespace Tinselle
