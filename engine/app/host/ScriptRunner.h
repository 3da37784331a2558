#pragma once
// Runs an automation script: one command per line, '#' starts a comment. Commands run one
// after another; each takes at least one frame. See ScriptCommands.h for the registry.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/ScriptCommands.h"

namespace Engine {

struct ScriptLine {
  int number = 0;
  std::string text;
  std::vector<std::string> words;  ///< command name first
};

/// Splits a line into words; double quotes group words ("a b"), '#' outside quotes ends the line.
std::vector<std::string> SplitScriptWords(const std::string& line);

class ScriptRunner {
 public:
  /// Reads the script; false (with error set) when it cannot be read.
  bool Load(const std::string& path, std::string& error);
  void LoadText(const std::string& text, const std::string& name = "script");

  /// Advances by one frame. Returns false once the script has finished or failed.
  bool Tick();
  bool Failed() const { return failed_; }
  bool Finished() const { return finished_; }
  const std::string& FailureMessage() const { return failure_; }

 private:
  void Fail(const ScriptLine& line, const std::string& why);

  std::string name_;
  std::vector<ScriptLine> lines_;
  size_t next_ = 0;
  const ScriptLine* currentLine_ = nullptr;
  std::unique_ptr<ScriptAction> current_;
  bool failed_ = false;
  bool finished_ = false;
  std::string failure_;
};

/// Registers wait, frames, expect-scene, load-scene, shot and quit, and declares the commands that
/// engine modules provide.
void RegisterBasicScriptCommands(const std::string& shotsDir);

}  // namespace Engine
