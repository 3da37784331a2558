/*
 * Returns the source root that the build supplies as TINSELLE_SOURCE_TREE.
 */
#include "tests/support/SourceTree.h"

namespace Testing {

std::filesystem::path SourceTree() { return TINSELLE_SOURCE_TREE; }

}  // namespace Testing
