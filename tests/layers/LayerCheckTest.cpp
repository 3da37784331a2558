// The house rule on includes, checked over the whole source tree: a file includes only from its
// own layer or the layers below it, and SDL only inside the engine. The layers, bottom up:
//
//   engine
//   core
//   input, widgets, save, model, undo
//   ads (all of ads/ but ads/gifts and ads/suits)
//   creator
//   ads/gifts, ads/suits, composition
//   navigation
//   game
//   apps
//
// tests, bench, fuzz and the build-time helpers in tools may include anything; nothing else may
// include them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/SourcePath.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFree = -1;  ///< may include anything

/// The layer of a path relative to the source root ("core/app/Log.h"), kFree for the folders
/// outside the order, or nothing for a path in no source folder.
std::optional<int> LayerOf(const std::string& path) {
  const std::string top = path.substr(0, path.find('/'));
  if (top == "engine") return 0;
  if (top == "core") return 1;
  if (top == "input" || top == "widgets" || top == "save" || top == "model" || top == "undo") return 2;
  if (top == "ads") {
    if (path.starts_with("ads/gifts/") || path.starts_with("ads/suits/")) return 5;
    return 3;
  }
  if (top == "creator") return 4;
  if (top == "composition") return 5;
  if (top == "navigation") return 6;
  if (top == "game") return 7;
  if (top == "apps") return 8;
  if (top == "tests" || top == "bench" || top == "fuzz" || top == "tools") return kFree;
  return std::nullopt;
}

struct Violation {
  int line;
  std::string text;
};

/// What is wrong with the includes of one file (path relative to the source root).
std::vector<Violation> CheckFile(const std::string& path, std::istream& in) {
  std::vector<Violation> found;
  const std::optional<int> own = LayerOf(path);
  if (!own || *own == kFree) return found;
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  const std::string folder = fs::path(path).parent_path().string();
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::smatch m;
    if (!std::regex_search(text, m, include)) continue;
    const std::string target = m[2].str();
    const std::string file = fs::path(target).filename().string();
    if (file.starts_with("SDL") || target.starts_with("SDL2/")) {
      if (*own != 0) found.push_back({line, "includes SDL (" + target + ") outside engine/"});
      continue;
    }
    if (m[1] == "<") continue;  // system and library headers
    // A quoted include names a path from the source root, or one beside the file.
    std::optional<int> theirs = LayerOf(target);
    if (!theirs) theirs = LayerOf((fs::path(folder) / target).lexically_normal().string());
    if (!theirs) continue;
    if (*theirs == kFree)
      found.push_back({line, "includes " + target + ", which only tests, benchmarks and tools may use"});
    else if (*theirs > *own)
      found.push_back({line, "includes " + target + " from a layer above its own"});
  }
  return found;
}

std::vector<Violation> Check(const std::string& path, const std::string& text) {
  std::istringstream in(text);
  return CheckFile(path, in);
}

TEST(LayerCheck, TheRuleItself) {
  struct Case {
    const char* path;
    const char* include;
    bool allowed;
  };
  const Case cases[] = {
      {"core/a.cpp", "#include \"engine/scene/Ref.h\"", true},
      {"engine/a.cpp", "#include \"core/app/Log.h\"", false},
      {"save/a.cpp", "#include \"undo/DURevocationMgr.h\"", true},  // one layer
      {"undo/a.cpp", "#include \"input/NimTouch2D.h\"", true},
      {"undo/a.cpp", "#include \"model/character/CharacterSlots.h\"", true},
      {"model/character/a.cpp", "#include \"creator/character/DUSelectPlayer.h\"", false},
      {"ads/facade/a.cpp", "#include \"creator/x.h\"", false},
      {"creator/a.cpp", "#include \"ads/facade/x.h\"", true},
      {"creator/a.cpp", "#include \"ads/gifts/x.h\"", false},
      {"ads/gifts/a.cpp", "#include \"composition/x.h\"", true},
      {"ads/suits/a.cpp", "#include \"creator/character/DUSelectPlayer.h\"", true},
      {"composition/a.cpp", "#include \"navigation/x.h\"", false},
      {"game/a.cpp", "#include \"navigation/x.h\"", true},
      {"game/a.cpp", "#include \"apps/demo/DemoScenes.h\"", false},
      {"apps/demo/a.cpp", "#include \"game/GameInfo.h\"", true},
      {"core/a.cpp", "#include \"tests/support/EngineFixture.h\"", false},
      {"tests/a.cpp", "#include \"apps/demo/DemoScenes.h\"", true},
      {"bench/a.cpp", "#include <SDL.h>", true},
      {"engine/render/a.cpp", "#include <SDL.h>", true},
      {"engine/render/a.cpp", "#include <SDL_image.h>", true},
      {"core/util/a.cpp", "#include <SDL.h>", false},
      {"apps/demo/a.cpp", "  #  include \"SDL_ttf.h\"", false},
      {"core/a.cpp", "#include <nlohmann/json.hpp>", true},
      {"widgets/kit/a.cpp", "#include \"GameUi.h\"", true},  // beside the file
      {"engine/ui/a.cpp", "#include \"../../core/app/Log.h\"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Check(c.path, std::string("// a file\n") + c.include + "\n").empty(), c.allowed)
        << c.path << ": " << c.include;
  const auto found = Check("engine/a.cpp", "#include <vector>\n\n#include \"game/GameInfo.h\"\n");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].line, 3);
}

TEST(LayerCheck, EveryFileIncludesOnlyFromItsLayerOrBelowAndSdlOnlyInTheEngine) {
  const fs::path root = Testing::SourcePath("");
  std::vector<std::string> problems;
  int files = 0;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& p = it->path();
    const std::string name = p.filename().string();
    if (it->is_directory() && (name == "build" || name.starts_with("."))) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string ext = p.extension().string();
    if (!it->is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".hpp" && ext != ".cc")) continue;
    const std::string relative = fs::relative(p, root).generic_string();
    std::ifstream in(p);
    ++files;
    for (const Violation& v : CheckFile(relative, in))
      problems.push_back(relative + ":" + std::to_string(v.line) + ": " + v.text);
  }
  EXPECT_GT(files, 100) << "the source tree was not found at " << root;
  std::string report;
  for (const std::string& p : problems) report += p + "\n";
  EXPECT_TRUE(problems.empty()) << report;
}

}  // namespace
