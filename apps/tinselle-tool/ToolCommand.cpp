/*
 * Holds the program's one list of subcommands, which Registrar objects fill during static
 * initialisation and which main then searches by name or prints as help.
 */
#include "apps/tinselle-tool/ToolCommand.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace Tinselle {
namespace {
// Built on first use, so a Registrar in another source file can run before this file's own statics
// exist.
std::vector<ToolCommand>& Commands() {
  static std::vector<ToolCommand> commands;
  return commands;
}
}  // namespace

const std::vector<ToolCommand>& ToolCommand::All() { return Commands(); }

// The pointer refers into the list, so a later registration can invalidate it.
const ToolCommand* ToolCommand::Find(const std::string& name) {
  for (const auto& c : Commands())
    if (c.name == name) return &c;
  return nullptr;
}

bool ToolCommand::IsFolder(const std::string& path) {
  std::error_code ec;
  // With the error code overload, a missing or unreadable path gives false instead of throwing.
  if (!std::filesystem::is_directory(path, ec)) return false;
  std::fprintf(stderr, "tinselle-tool: %s is a folder; give the path of a file\n", path.c_str());
  return true;
}

ToolCommand::Registrar::Registrar(ToolCommand command) {
  auto& list = Commands();
  list.push_back(std::move(command));
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
}

}  // namespace Tinselle
