#pragma once
// The checks of the house rules read the source tree one way: every C++ file below a folder of
// the tree the tests were configured from, named by its path from the source root and handed
// over open, so that each check is only its scanner and its table. Build folders and hidden
// ones (.git, .ci) hold no sources of the game.
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/SourcePath.h"

namespace Testing {

/// Calls read(path, in) for every C++ file (.h, .cpp, .hpp, .cc) below folder ("game"; "" for
/// the whole tree), path from the source root ("game/main/MainScene.cpp"), in the file opened for
/// reading and valid during the call; returns how many files it read.
inline int ForEachSourceFile(std::string_view folder,
                             const std::function<void(const std::string& path, std::istream& in)>& read) {
  namespace fs = std::filesystem;
  const fs::path root = SourcePath("");
  int files = 0;
  for (auto it = fs::recursive_directory_iterator(SourcePath(folder)); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& p = it->path();
    const std::string name = p.filename().string();
    if (it->is_directory() && (name == "build" || name.starts_with("."))) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string ext = p.extension().string();
    if (!it->is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".hpp" && ext != ".cc")) continue;
    std::ifstream in(p);
    ++files;
    read(fs::relative(p, root).generic_string(), in);
  }
  return files;
}

/// The problems a check found, one a line, for its failure message.
inline std::string ProblemReport(const std::vector<std::string>& problems) {
  std::string report;
  for (const std::string& p : problems) report += p + "\n";
  return report;
}

}  // namespace Testing
