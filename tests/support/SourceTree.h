#pragma once
// Where the repository's files are, for tests that read goldens or shipped content. __FILE__
// cannot say: a compiler cache may hand the compiler relative paths.
#include <filesystem>

namespace Testing {

/// The repository root, absolute.
std::filesystem::path SourceTree();

}  // namespace Testing
