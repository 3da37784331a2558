// The house rule on the size of the game's screen code: no function in game/ runs longer than 60
// lines (from the line of its opening brace to the line of its closing one). A screen builder
// that grows past it is split by what each part builds. Lambdas count towards the function that
// holds them.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/layers/SourceText.h"
#include "tests/support/SourceTree.h"

namespace {

constexpr int kMostLines = 60;

/// A function body: the lines of its opening and closing braces.
struct Body {
  int first;
  int last;
  int Lines() const { return last - first + 1; }
};

/// What a brace opens at namespace or class level.
enum class Opens { Scope, Function, Other };

/// The kind of the brace that follows head (the code since the last ";", "{" or "}").
Opens Classify(const std::string& head) {
  static const std::regex scope(R"((\bnamespace\b[^;{}()]*|\bextern\s*|\b(class|struct|union|enum)\b[^;{}()]*)$)");
  static const std::regex function(R"(\)\s*((const|override|final|noexcept|mutable)\s*|->\s*[\w:<>,*&\s]+)*$)");
  static const std::regex initialised(R"(\)\s*:\s*\w.*[)}]\s*$)");  // a constructor's initialisers
  static const std::regex trailing(R"(\s+$)");
  const std::string h = std::regex_replace(head, trailing, "");
  if (std::regex_search(h, scope)) return Opens::Scope;
  if (!h.empty() && h.back() == '=') return Opens::Other;
  if (std::regex_search(h, function) || std::regex_search(h, initialised)) return Opens::Function;
  return Opens::Other;
}

/// Every function body of a source file, with its comments and texts set aside.
std::vector<Body> BodiesOf(std::istream& in) {
  struct Open {
    Opens kind;
    int line;
    std::string head;  // the code before it, taken up again after a brace of a declaration
  };
  std::vector<Body> bodies;
  std::vector<Open> open;
  std::string head;
  bool inBlock = false;
  std::string text;
  auto atScopeLevel = [&] {
    for (const Open& o : open)
      if (o.kind != Opens::Scope) return false;
    return true;
  };
  for (int line = 1; std::getline(in, text); ++line) {
    for (char c : Testing::CodeOf(text, inBlock)) {
      if (c == '{') {
        const Opens kind = atScopeLevel() ? Classify(head) : Opens::Other;
        open.push_back({kind, line, head});
        head.clear();
      } else if (c == '}') {
        if (open.empty()) continue;
        const Open o = open.back();
        open.pop_back();
        if (o.kind == Opens::Function) bodies.push_back({o.line, line});
        // A brace-initialised member or initialiser belongs to the declaration around it.
        head = (o.kind == Opens::Other && atScopeLevel()) ? o.head + "{}" : std::string();
      } else if (c == ';') {
        head.clear();
      } else {
        head += c;
      }
    }
    head += ' ';
  }
  return bodies;
}

std::vector<Body> Bodies(const std::string& code) {
  std::istringstream in(code);
  return BodiesOf(in);
}

/// count lines of body between an opening and a closing line.
std::string Lines(int count) {
  std::string body;
  for (int i = 0; i < count; ++i) body += "  Step();\n";
  return body;
}

TEST(FunctionLength, TheScannerFindsEachFunctionBodyAndOnlyThose) {
  struct Case {
    const char* what;
    std::string code;
    std::vector<int> lines;  // of each body found, in the order they close
  };
  const Case cases[] = {
      {"a function in a namespace", "namespace A {\nvoid F() {\n" + Lines(3) + "}\n}  // namespace A\n", {5}},
      {"a lambda counts towards its function", "void F() {\n  auto f = [](int x) {\n    return x;\n  };\n}\n", {5}},
      {"methods in a class body",
       "class C {\n public:\n  int G() const { return 1; }\n  void H() override {\n  }\n};\n",
       {1, 2}},
      {"a constructor with initialisers", "C::C() : a_(1), b_{2} {\n" + Lines(2) + "}\n", {4}},
      {"a table is not a function", "const int kTable[] = {\n  1,\n  2,\n};\nstruct S {\n  int x{0};\n};\n", {}},
      {"braces in texts and comments", "void F() {\n  Log(\"}\");  // }\n  /* { */\n}\n", {4}},
      {"a namespace-level lambda", "auto kMake = [](int) {\n  return 0;\n};\n", {3}},
  };
  for (const Case& c : cases) {
    std::vector<int> found;
    for (const Body& b : Bodies(c.code)) found.push_back(b.Lines());
    EXPECT_EQ(found, c.lines) << c.what;
  }
}

TEST(FunctionLength, NoFunctionInTheGameFolderIsLongerThanSixtyLines) {
  std::vector<std::string> problems;
  const int files = Testing::ForEachSourceFile("game", [&](const std::string& path, std::istream& in) {
    for (const Body& b : BodiesOf(in))
      if (b.Lines() > kMostLines)
        problems.push_back(path + ":" + std::to_string(b.first) + ": a function of " + std::to_string(b.Lines()) +
                           " lines");
  });
  EXPECT_GT(files, 20) << "the game folder was not found at " << Testing::SourcePath("game");
  EXPECT_TRUE(problems.empty()) << Testing::ProblemReport(problems);
}

}  // namespace
