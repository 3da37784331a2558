// The house rule on where the game's screens keep their numbers: a call that places or sizes a
// piece (the kit's builders, the rectangle, position and layout setters) takes its numbers
// from the kit's geometry or from the layout table of its file, never bare. 0, 0.5 and 1 are
// the anchors and pivots every call uses, and 2 halves or doubles. A table is the place to read
// a screen's layout from and to change it in. A number handed to a screen's own helper (a
// row's y, say) is not seen here: it belongs in the table all the same.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/layers/SourceText.h"
#include "tests/support/SourceTree.h"

namespace {

struct Bare {
  int line;
  std::string number;
};

/// The bare numbers in the arguments of the layout calls of a source file.
std::vector<Bare> BareLayoutNumbers(std::istream& in) {
  // The file's code in one string, and the line each character came from.
  std::string code;
  std::vector<int> lineOf;
  bool inBlock = false;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    for (char c : Testing::CodeOf(text, inBlock) + "\n") {
      code += c;
      lineOf.push_back(line);
    }
  }
  static const std::regex call(
      R"(\b(Node|Fill|RoundButton|PillButton|IconButton|Label|LocalizedLabel|ScreenCanvas|SetAnchoredPosition|)"
      R"(SetSizeDelta|SetOffsetMin|SetOffsetMax|SetSpacing|SetPadding|SetCellSize|SetFontSize|SetConstraintCount|)"
      R"(SetScrollSensitivity|SetPosition|SetLocalPosition)\s*\()");
  static const std::regex number(R"((^|[^\w.])(\d+(\.\d+)?)f?\b)");
  std::vector<Bare> found;
  for (auto it = std::sregex_iterator(code.begin(), code.end(), call); it != std::sregex_iterator(); ++it) {
    // The arguments: up to the parenthesis that closes the call.
    const std::size_t open = static_cast<std::size_t>(it->position() + it->length()) - 1;
    std::size_t close = open;
    for (int depth = 0; close < code.size(); ++close) {
      if (code[close] == '(') ++depth;
      if (code[close] == ')' && --depth == 0) break;
    }
    const std::string args = code.substr(open, close - open);
    for (auto n = std::sregex_iterator(args.begin(), args.end(), number); n != std::sregex_iterator(); ++n) {
      const std::string value = (*n)[2].str();
      if (value == "0" || value == "1" || value == "2" || value == "0.5" || value == "1.0" || value == "0.0") continue;
      found.push_back({lineOf[open + static_cast<std::size_t>(n->position(2))], value});
    }
  }
  return found;
}

std::vector<Bare> Scan(const std::string& code) {
  std::istringstream in(code);
  return BareLayoutNumbers(in);
}

TEST(LayoutNumbers, TheScannerFindsNumbersInLayoutCallsOnly) {
  struct Case {
    const char* what;
    const char* code;
    std::vector<std::string> bare;
  };
  const Case cases[] = {
      {"a position and a size",
       "Kit::Node(\"Card\", dim, {0.5f, 0.5f}, {0, -40}, {940, 1320});",
       {"40", "940", "1320"}},
      {"names from a table", "Kit::Node(\"Card\", dim, {0.5f, 0.5f}, kLayout.cardAt, kLayout.cardSize);", {}},
      {"anchors, pivots and halves", "rt->SetSizeDelta({kWidth / 2, 0}); Kit::Fill(\"A\", rt, 0, 1.0f);", {}},
      {"across lines", "Kit::RoundButton(\"Close\", card,\n    {1, 1}, {30, 30}, \"btn_close\");", {"30", "30"}},
      {"in a text or a comment", "Kit::Label(rt, \"12 cakes\", kSize);  // Label(rt, 7)", {}},
      {"a table", "struct Layout {\n  Vector2 cardAt{0, -40};\n};\nconstexpr int kCount = 5;", {}},
      {"another call", "clip->AddEvent(0.2f, \"RandCloth\"); r->SetSortingOrder(-100);", {}},
      {"a name with digits", "Kit::Node(\"Page\", rt, {0, 0}, kPage2At, {kW, kH});", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> bare;
    for (const Bare& b : Scan(c.code)) bare.push_back(b.number);
    EXPECT_EQ(bare, c.bare) << c.what;
  }
  const auto lines = Scan("int a;\nKit::Node(\"N\", p,\n  {0, 0}, {7, 0});\n");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].line, 3);
}

TEST(LayoutNumbers, TheGameScreensTakeTheirLayoutFromTheThemeAndTheirTables) {
  std::vector<std::string> problems;
  const int files = Testing::ForEachSourceFile("game", [&](const std::string& path, std::istream& in) {
    for (const Bare& b : BareLayoutNumbers(in))
      problems.push_back(path + ":" + std::to_string(b.line) + ": the bare number " + b.number + " in a layout call");
  });
  EXPECT_GT(files, 20) << "the game folder was not found at " << Testing::SourcePath("game");
  EXPECT_TRUE(problems.empty()) << Testing::ProblemReport(problems);
}

}  // namespace
