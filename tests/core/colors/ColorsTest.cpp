// Typed colour codes and the recent colours kept in the preferences.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "core/colors/HexColor.h"
#include "core/colors/RecentColors.h"
#include "core/prefs/Prefs.h"
#include "engine/app/Application.h"
#include "engine/storage/Preferences.h"
#include "tests/core/crypto/TestIdentity.h"
#include "tests/support/DataFolder.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Color;
using Nimbra::RecentColors;
namespace HexColor = Nimbra::HexColor;

TEST(HexColorTest, ParsesSixAndThreeDigitCodesWithOrWithoutTheHashAndRefusesTheRest) {
  struct Case {
    const char* text;
    std::optional<std::string> code;  // as formatted back, or refused
  };
  // Three digits are doubled one by one, so f80 becomes FF8800. Space around a code is ignored but
  // space inside it is refused. "#-12345" has six characters after the hash and would pass a
  // parser that accepts signed numbers; eight digits with an alpha part are refused too.
  const Case cases[] = {
      {"#FF8800", "#FF8800"},      {"ff8800", "#FF8800"},     {"#a1B2c3", "#A1B2C3"},     {"  #4a2c4f \n", "#4A2C4F"},
      {"#f80", "#FF8800"},         {"F80", "#FF8800"},        {"#000", "#000000"},        {"#fff", "#FFFFFF"},
      {"", std::nullopt},          {"#", std::nullopt},       {"#ff88", std::nullopt},    {"#ff88001", std::nullopt},
      {"#ff880080", std::nullopt}, {"#gg0000", std::nullopt}, {"##ff8800", std::nullopt}, {"ff 880", std::nullopt},
      {"0xff8800", std::nullopt},  {"red", std::nullopt},     {"#-12345", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Color> parsed = HexColor::Parse(c.text);
    // Also guards the reading of c.code below: once both sides agree, a parsed colour implies an
    // expected code.
    ASSERT_EQ(parsed.has_value(), c.code.has_value()) << '"' << c.text << '"';
    if (parsed) {
      EXPECT_EQ(HexColor::Format(*parsed), *c.code) << c.text;
      EXPECT_EQ(parsed->a, 1.0f);
    }
  }
  EXPECT_EQ(HexColor::Parse("#4a2c4f")->r, 0x4a / 255.0f);
  // Out-of-range channels are clamped, 1.2 to FF and -0.1 to 00. Half gives 127.5, which rounds up
  // to 128, or 80 in hex. Alpha is left out of the code.
  EXPECT_EQ(HexColor::Format(Color(1.2f, -0.1f, 0.5f, 0.2f)), "#FF0080");
}

class RecentColorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Debug::SetConsoleEnabled(false);
    // Must come before anything is stored, because the stored list is enciphered and the key is
    // kept from its first use in the process.
    Testing::UseTestIdentity();
    data_.emplace("tinselle-colors");
  }
  void TearDown() override {
    data_.reset();
    Engine::Debug::SetConsoleEnabled(true);
  }
  static std::vector<std::string> Codes() {
    std::vector<std::string> codes;
    for (Color c : RecentColors::Get()) codes.push_back(HexColor::Format(c));
    return codes;
  }
  // Optional so that the folder is made in SetUp, after the identity is set, and removed in
  // TearDown before the console is turned back on.
  std::optional<Testing::DataFolder> data_;
};

TEST_F(RecentColorsTest, KeepsTheEightNewestFirstWithoutRepeatsAcrossRestarts) {
  EXPECT_TRUE(RecentColors::Get().empty());
  // Ten reds are added and eight are kept, so 1 and 2 fall off the end and the list runs from 0A
  // down to 03.
  for (int i = 1; i <= 10; ++i) RecentColors::Add(Color(i / 255.0f, 0, 0));
  EXPECT_EQ(Codes(), (std::vector<std::string>{"#0A0000", "#090000", "#080000", "#070000", "#060000", "#050000",
                                               "#040000", "#030000"}));
  // Alpha differs from the stored entry, yet it counts as the same colour. It moves from sixth
  // place to first, so the size stays at 8 and nothing is pushed out.
  RecentColors::Add(Color(5 / 255.0f, 0, 0, 0.5f));  // chosen again: moves to the front
  const std::vector<std::string> codes = Codes();
  EXPECT_EQ(codes.front(), "#050000");
  EXPECT_EQ(codes.size(), 8u);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "#050000"), 1);

  // After closing, the next read has to come from what was stored.
  Engine::Preferences::Close();  // as at the next start
  EXPECT_EQ(Codes().front(), "#050000");
  // Kept enciphered: the plain key is not in the store.
  EXPECT_EQ(Nimbra::Utils::Prefs::GetValue(RecentColors::kPrefsKey, "absent", false), "absent");
}

TEST_F(RecentColorsTest, ADamagedStoredListKeepsItsGoodEntriesAndLogsTheRest) {
  Testing::LogCapture log;
  // Holds an unreadable code, an empty entry and a repeat among the good ones. The good ones keep
  // their stored order, and the logged error quotes the unreadable text.
  Nimbra::Utils::Prefs::SetString(RecentColors::kPrefsKey, "#112233,banana,,#112233,#445566");
  EXPECT_EQ(Codes(), (std::vector<std::string>{"#112233", "#445566"}));
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "\"banana\""));
  // Adding works on the cleaned list, so the damaged entries don't return.
  RecentColors::Add(Color::white());
  EXPECT_EQ(Codes(), (std::vector<std::string>{"#FFFFFF", "#112233", "#445566"}));
}

}  // namespace
