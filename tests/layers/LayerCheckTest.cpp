// The house rule on includes, checked over the whole source tree: a file includes only from its
// own room or from the floors below it, and no name of SDL appears outside the engine (the
// engine has its own key codes and events for what the game reads). The floors, bottom up, with
// the rooms of a floor separated by "|" (rooms of one floor do not include each other):
//
//   engine
//   core
//   input | widgets | model
//   save | undo
//   ads (the facade, its sources, listeners, locks and screens)
//   items (the catalogue item views and selection marks the creator and the main screen share)
//   creator
//   rewards (the parachute gifts and the suits) | composition
//   navigation
//   game: its facts and start-up (GameInfo, StartUp), the pieces several screens share
//         (game/shared) and the scenario commands (game/script), one room
//   game/splash | game/creator | game/main (a folder per screen)
//   game: the registration of every screen (GameScenes, ScenePictureLists, FrameworkServices)
//   apps
//
// Every source file lives on a floor of this table: a folder the table does not know fails the
// check rather than escaping it.
// A call up a floor needs a declaration from there, so the include rule covers calls too.
// tests, bench, fuzz and the build-time helpers in tools may include anything; nothing else may
// include them.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/layers/SourceText.h"
#include "tests/support/SourceTree.h"

namespace {

namespace fs = std::filesystem;

/// Where a file lives: its floor and its room on that floor.
struct Place {
  int floor;
  std::string room;
  bool free = false;  ///< may include anything (tests, benchmarks, fuzzing, tools)
};

/// The place of a path relative to the source root ("core/app/Log.h"), or nothing for a path in
/// no source folder.
std::optional<Place> PlaceOf(const std::string& path) {
  const std::string top = path.substr(0, path.find('/'));
  struct Room {
    const char* folder;
    int floor;
  };
  static const Room kRooms[] = {
      {"engine", 0}, {"core", 1},  {"input", 2},   {"widgets", 2}, {"model", 2},       {"save", 3},       {"undo", 3},
      {"ads", 4},    {"items", 5}, {"creator", 6}, {"rewards", 7}, {"composition", 7}, {"navigation", 8}, {"apps", 12},
  };
  if (top == "game") {
    for (const char* screen : {"game/splash/", "game/creator/", "game/main/"})
      if (path.starts_with(screen)) return Place{10, screen};
    for (const char* registration : {"game/GameScenes.", "game/ScenePictureLists.", "game/FrameworkServices."})
      if (path.starts_with(registration)) return Place{11, "game"};
    return Place{9, "game"};
  }
  for (const Room& r : kRooms)
    if (top == r.folder) return Place{r.floor, r.folder};
  if (top == "tests" || top == "bench" || top == "fuzz" || top == "tools") return Place{0, top, true};
  return std::nullopt;
}

struct Violation {
  int line;
  std::string text;
};

/// What is wrong with the includes and names of one file (path relative to the source root).
std::vector<Violation> CheckFile(const std::string& path, std::istream& in) {
  std::vector<Violation> found;
  const std::optional<Place> own = PlaceOf(path);
  if (!own) {
    found.push_back({0, "lives in a folder that is on no floor of the table"});
    return found;
  }
  if (own->free) return found;
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  static const std::regex sdlName(R"(\bSDL\w*)");
  const std::string folder = fs::path(path).parent_path().string();
  std::string text;
  bool inBlock = false;
  for (int line = 1; std::getline(in, text); ++line) {
    std::smatch m;
    if (!std::regex_search(text, m, include)) {
      const std::string code = Testing::CodeOf(text, inBlock);
      if (own->floor != 0 && std::regex_search(code, m, sdlName))
        found.push_back({line, "names SDL (" + m[0].str() + ") outside engine/"});
      continue;
    }
    const std::string target = m[2].str();
    const std::string file = fs::path(target).filename().string();
    if (file.starts_with("SDL") || target.starts_with("SDL2/")) {
      if (own->floor != 0) found.push_back({line, "includes SDL (" + target + ") outside engine/"});
      continue;
    }
    if (m[1] == "<") continue;  // system and library headers
    // A quoted include names a path from the source root, or one beside the file.
    std::optional<Place> theirs = PlaceOf(target);
    if (!theirs) theirs = PlaceOf((fs::path(folder) / target).lexically_normal().string());
    if (!theirs) continue;
    if (theirs->free)
      found.push_back({line, "includes " + target + ", which only tests, benchmarks and tools may use"});
    else if (theirs->floor > own->floor)
      found.push_back({line, "includes " + target + " from a floor above its own"});
    else if (theirs->floor == own->floor && theirs->room != own->room)
      found.push_back({line, "includes " + target + " from another room of its floor"});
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
      {"save/a.cpp", "#include \"undo/DURevocationMgr.h\"", false},  // another room of its floor
      {"undo/a.cpp", "#include \"input/NimTouch2D.h\"", true},
      {"undo/a.cpp", "#include \"model/character/CharacterSlots.h\"", true},
      {"model/character/a.cpp", "#include \"creator/character/DUSelectPlayer.h\"", false},
      {"model/character/a.cpp", "#include \"save/DUObject.h\"", false},  // the saver is above the model
      {"save/a.cpp", "#include \"model/transform/StoredTransform.h\"", true},
      {"undo/a.cpp", "#include \"save/DUObject.h\"", false},  // another room
      {"widgets/a.cpp", "#include \"input/NimTouch2D.h\"", false},
      {"ads/locks/a.cpp", "#include \"ads/source/Ads.h\"", true},
      {"ads/facade/a.cpp", "#include \"creator/x.h\"", false},
      {"ads/locks/a.cpp", "#include \"items/DUItemBase.h\"", false},  // items is above ads
      {"items/a.cpp", "#include \"ads/locks/DUAdsLock.h\"", true},
      {"items/a.cpp", "#include \"creator/screen/CreatorCommon.h\"", false},
      {"items/a.cpp", "#include \"composition/items/DUMainItems.h\"", false},
      {"creator/a.cpp", "#include \"items/DUItemBase.h\"", true},
      {"composition/a.cpp", "#include \"items/DUItemBase.h\"", true},
      {"creator/a.cpp", "#include \"composition/items/DUMainItems.h\"", false},
      {"creator/a.cpp", "#include \"rewards/gifts/x.h\"", false},
      {"rewards/suits/a.cpp", "#include \"rewards/gifts/x.h\"", true},  // one room
      {"rewards/gifts/a.cpp", "#include \"creator/character/DUSelectPlayer.h\"", true},
      {"rewards/gifts/a.cpp", "#include \"composition/x.h\"", false},  // another room of its floor
      {"composition/a.cpp", "#include \"rewards/gifts/x.h\"", false},
      {"navigation/a.cpp", "#include \"rewards/suits/x.h\"", true},
      {"composition/a.cpp", "#include \"navigation/x.h\"", false},
      {"game/a.cpp", "#include \"navigation/x.h\"", true},
      {"game/a.cpp", "#include \"apps/demo/DemoScenes.h\"", false},
      {"game/main/a.cpp", "#include \"game/shared/DURedoButton.h\"", true},
      {"game/main/a.cpp", "#include \"game/creator/CreatorScreen.h\"", false},  // another screen
      {"game/shared/a.cpp", "#include \"game/main/MainTemplates.h\"", false},   // a screen above
      {"game/shared/a.cpp", "#include \"game/script/AdsScriptCommands.h\"", true},
      {"game/creator/a.cpp", "#include \"game/StartUp.h\"", true},
      {"game/creator/a.cpp", "#include \"game/GameScenes.h\"", false},  // the registration sits on top
      {"game/GameScenes.cpp", "#include \"game/splash/SplashScenes.h\"", true},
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
  struct NameCase {
    const char* path;
    const char* line;
    bool allowed;
  };
  const NameCase names[] = {
      {"input/a.cpp", "  if (Input::GetKeyDown(SDLK_ESCAPE)) Back();", false},
      {"core/a.h", "static bool Down(SDL_Keycode key);", false},
      {"engine/input/a.cpp", "if (key == SDLK_ESCAPE) {}", true},
      {"core/a.cpp", "Log(\"renderer: SDL_Renderer\");  // text, not a name", true},
      {"core/a.cpp", "int x;  // SDL_Keycode in a comment", true},
      {"core/a.cpp", "/* SDL_Event */ int y;", true},
      {"tests/a.cpp", "Inject(SDLK_a);", true},
      {"game/a.cpp", "SdlEventsFor(x);", true},  // not SDL's own name
  };
  for (const NameCase& c : names)
    EXPECT_EQ(Check(c.path, std::string(c.line) + "\n").empty(), c.allowed) << c.path << ": " << c.line;
  EXPECT_FALSE(Check("core/a.cpp", "/* a comment\n over lines */ SDL_Quit();\n").empty());
  EXPECT_TRUE(Check("core/a.cpp", "/* a comment\n SDL_Quit(); */\n").empty());
  EXPECT_FALSE(Check("gifts/a.cpp", "int x;\n").empty()) << "a folder on no floor escapes the check";

  const auto found = Check("engine/a.cpp", "#include <vector>\n\n#include \"game/GameInfo.h\"\n");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].line, 3);
}

TEST(LayerCheck, EveryFileIncludesOnlyFromItsRoomOrBelowAndNamesSdlOnlyInTheEngine) {
  std::vector<std::string> problems;
  const int files = Testing::ForEachSourceFile("", [&](const std::string& path, std::istream& in) {
    for (const Violation& v : CheckFile(path, in))
      problems.push_back(path + ":" + std::to_string(v.line) + ": " + v.text);
  });
  EXPECT_GT(files, 100) << "the source tree was not found at " << Testing::SourcePath("");
  EXPECT_TRUE(problems.empty()) << Testing::ProblemReport(problems);
}

}  // namespace
