/*
 * Holds two name-keyed tables: commands that can run, with their factories, and commands that are
 * only declared, with what they need. A caller looks a name up with Find and, on null, asks
 * MissingReason for an explanation.
 */
#include "engine/app/ScriptCommands.h"

#include <map>

namespace Engine {
namespace {

struct Registry {
  std::map<std::string, ScriptCommands::Entry> entries;
  std::map<std::string, std::string> declared;
};

Registry& Reg() {
  static Registry r;
  return r;
}

// Carries the outcome of work already done: the command runs when its factory is called, and the
// first Tick merely reports the result.
class InstantAction final : public ScriptAction {
 public:
  explicit InstantAction(std::string error) : error_(std::move(error)) {}
  ScriptResult Tick() override { return error_.empty() ? ScriptResult::Done() : ScriptResult::Fail(error_); }

 private:
  std::string error_;
};

}  // namespace

void ScriptCommands::Register(std::string name, std::string usage, Factory factory) {
  // The key is a separate copy because name is moved into the entry in the same statement.
  // Registering a name again replaces its entry.
  auto key = name;
  Reg().entries[key] = Entry{std::move(name), std::move(usage), std::move(factory)};
}

void ScriptCommands::RegisterInstant(std::string name, std::string usage,
                                     std::function<std::string(const std::vector<std::string>&)> run) {
  Register(std::move(name), std::move(usage),
           [run = std::move(run)](const std::vector<std::string>& args, std::string&) {
             return std::make_unique<InstantAction>(run(args));
           });
}

void ScriptCommands::Declare(std::string name, std::string needs) {
  Reg().declared[std::move(name)] = std::move(needs);
}

const ScriptCommands::Entry* ScriptCommands::Find(const std::string& name) {
  auto it = Reg().entries.find(name);
  // Map nodes do not move, so the pointer stays valid as other commands are registered.
  return it == Reg().entries.end() ? nullptr : &it->second;
}

std::string ScriptCommands::MissingReason(const std::string& name) {
  auto it = Reg().declared.find(name);
  return it == Reg().declared.end() ? std::string() : it->second;
}

std::vector<const ScriptCommands::Entry*> ScriptCommands::All() {
  std::vector<const Entry*> out;
  // The map yields the entries sorted by name.
  for (auto& [k, e] : Reg().entries) out.push_back(&e);
  return out;
}

}  // namespace Engine
