#pragma once
// Files checked in beside the tests (goldens, shipped content), found from the source tree
// the build was configured from. __FILE__ cannot be trusted for this: a compiler cache may
// rewrite it relative to the build folder.
#include <filesystem>
#include <string_view>

namespace Testing {

/// The path of a file of the source tree, given relative to its root ("tests/engine/...").
inline std::filesystem::path SourcePath(std::string_view relative) {
  return std::filesystem::path(TINSELLE_SOURCE_DIR) / relative;
}

}  // namespace Testing
