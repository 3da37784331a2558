#pragma once
// Commands of the automation scripts run by `tinselle --script FILE`. The host owns the basic
// commands (wait, frames, expect-scene, shot, quit); engine modules register the ones that need
// them (tap and drag need input, tap-object needs the UI and physics ray casts, ...).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// What one frame of a running command reports.
struct ScriptResult {
  enum class Kind { Running, Done, Failed };
  Kind kind = Kind::Done;
  std::string message;

  static ScriptResult Running() { return {Kind::Running, {}}; }
  static ScriptResult Done() { return {Kind::Done, {}}; }
  static ScriptResult Fail(std::string why) { return {Kind::Failed, std::move(why)}; }
};

/// One running command. Tick is called once per frame, before the frame's input, until it
/// reports Done or Failed.
class ScriptAction {
 public:
  virtual ~ScriptAction() = default;
  virtual ScriptResult Tick() = 0;
};

class ScriptCommands {
 public:
  /// Makes an action from the command's arguments, or sets error and returns null.
  using Factory =
      std::function<std::unique_ptr<ScriptAction>(const std::vector<std::string>& args, std::string& error)>;

  struct Entry {
    std::string name;
    std::string usage;
    Factory factory;
  };

  static void Register(std::string name, std::string usage, Factory factory);
  /// A command that finishes within the frame it starts: run returns an error text or "".
  static void RegisterInstant(std::string name, std::string usage,
                              std::function<std::string(const std::vector<std::string>&)> run);
  /// Names a command the script language has but whose engine part is not built in; using
  /// it fails with a message saying so.
  static void Declare(std::string name, std::string needs);
  static const Entry* Find(const std::string& name);
  /// Why a declared but unregistered command is missing, or "".
  static std::string MissingReason(const std::string& name);
  static std::vector<const Entry*> All();
};

}  // namespace Engine
