#include "apps/tinselle-tool/ToolCommand.h"

#include <algorithm>

namespace Tinselle {
namespace {
std::vector<ToolCommand>& Commands() {
  static std::vector<ToolCommand> commands;
  return commands;
}
}  // namespace

const std::vector<ToolCommand>& ToolCommand::All() { return Commands(); }

const ToolCommand* ToolCommand::Find(const std::string& name) {
  for (const auto& c : Commands())
    if (c.name == name) return &c;
  return nullptr;
}

ToolCommand::Registrar::Registrar(ToolCommand command) {
  auto& list = Commands();
  list.push_back(std::move(command));
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
}

}  // namespace Tinselle
