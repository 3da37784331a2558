#pragma once
// Reading C++ source as code: the checks of the house rules look at what the code says, not at
// its comments or texts.
#include <string>

namespace Testing {

/// The code of a line with its comments and string and character literals blanked out, so that
/// a name is only found where the code uses it; inBlock carries a /* comment across lines.
inline std::string CodeOf(const std::string& line, bool& inBlock) {
  std::string code;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (inBlock) {
      if (line.compare(i, 2, "*/") == 0) {
        inBlock = false;
        ++i;
      }
      continue;
    }
    if (line.compare(i, 2, "//") == 0) break;
    if (line.compare(i, 2, "/*") == 0) {
      inBlock = true;
      ++i;
      continue;
    }
    if (line[i] == '"' || line[i] == '\'') {
      const char quote = line[i];
      for (++i; i < line.size() && line[i] != quote; ++i)
        if (line[i] == '\\') ++i;
      code += ' ';
      continue;
    }
    code += line[i];
  }
  return code;
}

}  // namespace Testing
