#pragma once
// Runs the built tinselle-tool with a command line, as a user at a shell would.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace Testing {

struct ToolRun {
  int status = -1;     ///< the exit status, -1 when the tool did not exit normally
  std::string output;  ///< stdout and stderr together
};

inline ToolRun Tool(const std::string& arguments) {
  ToolRun run;
  const std::string command = std::string(TINSELLE_TOOL) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace Testing
