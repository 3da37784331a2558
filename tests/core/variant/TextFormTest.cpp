// The text forms and parsers read and write the same texts on a device whose language writes
// numbers with a decimal comma.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <sstream>

#include "core/variant/StringConverter.h"
#include "core/variant/StringExtension.h"
#include "tests/core/variant/DecimalCommaLocale.h"
#include "tests/support/EngineFixture.h"

namespace Probe {
enum class Quality { Low, High, Ultra = 7 };
// The argument is not read; its type selects the overload. Ultra has no entry here, so its text
// falls back to the number.
constexpr std::array<std::pair<Quality, std::string_view>, 2> EnumMembers(Quality) {
  return {{{Quality::Low, "Low"}, {Quality::High, "High"}}};
}
enum class Unnamed { A, B };
// One byte of storage, so numbers from 0 to 255 fit and anything else must be refused when
// parsing.
enum class Small : std::uint8_t { A };
}  // namespace Probe

namespace {

using namespace Nimbra::Extensions;
using Nimbra::Structs::DateTime;
using Nimbra::Structs::DateTimeKind;
using Nimbra::Structs::TimeSpan;
using Probe::Quality;

// The locale is a member, so each test gets a fresh one before SetUp, and the previous locale
// comes back when the fixture is destroyed, after TearDown.
class TextFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Debug::SetConsoleEnabled(false);
    // The C locale may be unavailable on a machine, so the test report notes whether printf-style
    // functions were covered too.
    RecordProperty("c_locale_with_decimal_comma", locale.CLocaleActive() ? "yes" : "no");
  }
  void TearDown() override { Engine::Debug::SetConsoleEnabled(true); }
  Testing::DecimalCommaLocale locale;
};

TEST_F(TextFormTest, TheLocaleReallyWritesDecimalCommas) {
  std::ostringstream stream;
  // A stream picks up the global C++ locale, which gets the comma facet in any case.
  // std::to_string follows the C locale instead, so its check depends on CLocaleActive.
  stream << 1.5;
  EXPECT_EQ(stream.str(), "1,5");  // so the checks below would see a locale-dependent form
  if (locale.CLocaleActive()) {
    EXPECT_EQ(std::to_string(1.5), "1,500000");
  }
}

TEST_F(TextFormTest, NumbersHaveOneInvariantText) {
  const float inf = std::numeric_limits<float>::infinity();
  // The text has the fewest digits that read back as the same float: 123456789 is stored as
  // 123456792, and 12345679 with a padding zero is enough. Very small and very large values switch
  // to an exponent of at least two digits, and negative zero keeps its sign.
  const struct {
    float value;
    const char* text;
  } floats[] = {
      {1.5f, "1.5"},          {0.1f, "0.1"},
      {-2.0f, "-2"},          {0.0f, "0"},
      {-0.0f, "-0"},          {0.0001f, "0.0001"},
      {1e-5f, "1E-05"},       {123456789.0f, "123456790"},
      {1e20f, "1E+20"},       {3.4028235e38f, "3.4028235E+38"},
      {inf, "Infinity"},      {-inf, "-Infinity"},
      {std::nanf(""), "NaN"},
  };
  for (const auto& c : floats) EXPECT_EQ(SaveToString(c.value), c.text) << c.text;

  EXPECT_EQ(SaveToString(0.1), "0.1");
  // The switch to an exponent for doubles lies between these two values.
  EXPECT_EQ(SaveToString(1e14), "100000000000000");
  EXPECT_EQ(SaveToString(1e15), "1E+15");
  EXPECT_EQ(SaveToString(-42), "-42");
  // This magnitude is 2^53 + 1, which a double cannot hold, so a detour through double would
  // change the last digit.
  EXPECT_EQ(SaveToString(-9007199254740993LL), "-9007199254740993");
  EXPECT_EQ(SaveToString(true), "True");
  EXPECT_EQ(SaveToString(false), "False");
}

TEST_F(TextFormTest, CompoundValuesHaveOneInvariantText) {
  EXPECT_EQ(SaveToString(Engine::Color(0.5f, 1.0f, 0.0f, 0.25f)), "0.5,1,0,0.25");
  EXPECT_EQ(SaveToString(Engine::Vector2(1.5f, -2.0f)), "1.5,-2");
  EXPECT_EQ(SaveToString(Engine::Vector3(0.5f, 0.0f, 3.0f)), "0.5,0,3");
  EXPECT_EQ(SaveToString(Engine::Rect(0.0f, 1.0f, 2.0f, 4.5f)), "1,3.25:2,4.5");  // centre, then size
  // Bounds are rounded to two decimals (6.126 becomes 6.13), so unlike the other number texts this
  // one may lose precision.
  EXPECT_EQ(SaveToString(Engine::Bounds{{1.0f, 2.5f, -3.0f}, {4.0f, 5.0f, 6.126f}}),
            "(1.00, 2.50, -3.00):(4.00, 5.00, 6.13)");
  EXPECT_EQ(SaveToString(*DateTime::FromParts(2024, 5, 1, 12, 34, 56, 1234567, DateTimeKind::Utc)),
            "2024-05-01T12:34:56.1234567Z");
  // The offset is given in minutes: -150 is two and a half hours behind, written -02:30.
  EXPECT_EQ(SaveToString(*DateTime::FromParts(2024, 5, 1, 8, 0, 0, 0, DateTimeKind::Offset, -150)),
            "2024-05-01T08:00:00.0000000-02:30");
  EXPECT_EQ(SaveToString(*DateTime::FromParts(1, 1, 1)), "0001-01-01T00:00:00.0000000");
  // Multiplying before dividing keeps 4.5 seconds exact in whole ticks.
  EXPECT_EQ(SaveToString(TimeSpan(TimeSpan::TicksPerDay + 2 * TimeSpan::TicksPerHour + 3 * TimeSpan::TicksPerMinute +
                                  45 * TimeSpan::TicksPerSecond / 10)),
            "1.02:03:04.5000000");
  EXPECT_EQ(SaveToString(TimeSpan(-90 * TimeSpan::TicksPerSecond)), "-00:01:30");
  EXPECT_EQ(SaveToString(TimeSpan()), "00:00:00");
  EXPECT_EQ(SaveToString(Quality::High), "High");
  EXPECT_EQ(SaveToString(Quality::Ultra), "7");  // no name declared for it
  EXPECT_EQ(SaveToString(Probe::Unnamed::B), "1");
}

TEST_F(TextFormTest, FloatsReadBackBitForBit) {
  // Includes the extremes: the smallest subnormal, the smallest normal and the largest float.
  // 16777217 is 2^24 + 1, which already rounds to 16777216 in the literal. The comparison is
  // exact, with no tolerance.
  const float values[] = {1.5f, 0.1f, 1.0f / 3.0f, -1e-45f, 1.17549435e-38f, 3.4028235e38f, 16777217.0f, 0.3f, 100.0f};
  for (float v : values) {
    float back = 0;
    ASSERT_TRUE(ConvertTo(SaveToString(v), back)) << SaveToString(v);
    EXPECT_EQ(back, v) << SaveToString(v);
  }
  double d = 0;
  // The sum differs from 0.3 in its last bits and needs 17 digits, 0.30000000000000004, to read
  // back unchanged.
  ASSERT_TRUE(ConvertTo(SaveToString(0.1 + 0.2), d));
  EXPECT_EQ(d, 0.1 + 0.2);
}

TEST_F(TextFormTest, BoolAndIntParsing) {
  // In the first two checks the default is the opposite of the expected value, so falling back
  // would fail them. The other three expect the default itself.
  EXPECT_TRUE(LoadToBool("  TRUE  ", false));
  EXPECT_FALSE(LoadToBool("False", true));
  EXPECT_FALSE(LoadToBool("yes", false));
  EXPECT_TRUE(LoadToBool("", true));
  EXPECT_TRUE(LoadToBool("1", true));

  // 7 is the default and marks a refused text. Blanks and a sign are accepted; a fraction, a group
  // comma, a hex prefix or a value one past the int range, such as 2147483648, is not.
  const struct {
    const char* text;
    int expected;
  } ints[] = {
      {"12.5", 7}, {" -42 ", -42}, {"+3", 3},   {"2147483647", 2147483647},       {"2147483648", 7}, {"1,000", 7},
      {"", 7},     {"-", 7},       {"0x10", 7}, {"-2147483648", -2147483647 - 1},
  };
  for (const auto& c : ints) EXPECT_EQ(LoadToInt(c.text, 7), c.expected) << '"' << c.text << '"';
}

TEST_F(TextFormTest, FloatParsingAcceptsEveryNumberStyleWithADecimalPoint) {
  // Parentheses or a trailing minus make a number negative. A value too large becomes infinity and
  // one too small becomes zero; neither counts as a failure, so the default is not returned for
  // them.
  const struct {
    const char* text;
    float expected;
  } cases[] = {
      {"1.5", 1.5f},
      {" 1.5 ", 1.5f},
      {"1,234.5", 1234.5f},
      {"-1.5e3", -1500.0f},
      {"1.5E-2", 0.015f},
      {"(2)", -2.0f},
      {"2-", -2.0f},
      {"+.5", 0.5f},
      {"5.", 5.0f},
      {"1e50", INFINITY},
      {"-1e50", -INFINITY},
      {"1e-50", 0.0f},
      {"Infinity", INFINITY},
      {"-infinity", -INFINITY},
      // Rejected: the default comes back.
      {"", -1.0f},
      {"abc", -1.0f},
      {"1.5.5", -1.0f},
      {"1e", -1.0f},
      {",5", -1.0f},
      {"--1", -1.0f},
      {"1.5 2", -1.0f},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadToFloat(c.text, -1.0f), c.expected) << '"' << c.text << '"';
  // NaN is not equal to itself, so it cannot go through the table's comparison.
  EXPECT_TRUE(std::isnan(LoadToFloat("NaN", 0.0f)));
  // A comma is a group separator, never a decimal one: the comma text of a locale-dependent
  // form reads as a different number rather than silently as the intended one.
  EXPECT_EQ(LoadToFloat("0,5", -1.0f), 5.0f);
}

TEST_F(TextFormTest, DatesAndDurationsParse) {
  const DateTime zero;
  const DateTime may = *DateTime::FromParts(2024, 5, 1, 12, 34, 56);
  EXPECT_EQ(LoadToDateTime("2024-05-01T12:34:56", zero), may);
  EXPECT_EQ(LoadToDateTime("2024-05-01 12:34:56", zero), may);
  // With slashes and the year last, the month comes first: 05/01 is the first of May.
  EXPECT_EQ(LoadToDateTime("05/01/2024 12:34:56", zero), may);
  EXPECT_EQ(LoadToDateTime("2024/05/01", zero), *DateTime::FromParts(2024, 5, 1));

  // A leap day one tick before midnight: rounding the fraction would move the date to March. The
  // offset has to survive as written and not be converted to UTC.
  const std::string roundTrip = "2024-02-29T23:59:59.9999999+05:45";
  const DateTime parsed = LoadToDateTime(roundTrip, zero);
  EXPECT_EQ(parsed.Kind(), DateTimeKind::Offset);
  EXPECT_EQ(SaveToString(parsed), roundTrip);
  EXPECT_EQ(LoadToDateTime("2024-05-01T00:00:00Z", zero).Kind(), DateTimeKind::Utc);

  // Each text breaks one rule, among them a 29 February outside a leap year, month 13, hour 24,
  // minute 60, an unknown zone letter and a five-digit year. Nothing is wrapped into the next
  // unit; the default comes back.
  for (const char* bad : {"", "2023-02-29", "2024-13-01", "2024-05-01T24:00", "2024-05-01T12:60", "yesterday",
                          "2024-05-01T12:00:00Q", "10000-01-01"})
    EXPECT_EQ(LoadToDateTime(bad, zero), zero) << '"' << bad << '"';

  // A default of -1 tick keeps a refused text apart from a duration that really is zero.
  const TimeSpan none(-1);
  // A lone number means days, and two parts mean hours and minutes. Hours stop at 23 and minutes
  // at 59, the fraction has at most seven digits, and days must be set off by a dot, so 1:2:3:4 is
  // refused.
  const struct {
    const char* text;
    std::int64_t ticks;
  } spans[] = {
      {"1.02:03:04.5", TimeSpan::TicksPerDay + 2 * TimeSpan::TicksPerHour + 3 * TimeSpan::TicksPerMinute +
                           4 * TimeSpan::TicksPerSecond + 5'000'000},
      {"3", 3 * TimeSpan::TicksPerDay},
      {" -00:01:30 ", -90 * TimeSpan::TicksPerSecond},
      {"10:20", 10 * TimeSpan::TicksPerHour + 20 * TimeSpan::TicksPerMinute},
      {"00:00:00.0000001", 1},
      {"24:00", -1},
      {"10:60", -1},
      {"00:00:00.12345678", -1},
      {"1.", -1},
      {"", -1},
      {"1:2:3:4", -1},
      // Beyond the range of a duration: refused like any other bad text.
      {"10675199.23:59:59", -1},
      {"10675199.02:48:05.4775808", -1},
      {"-10675199.02:48:05.4775809", -1},
      {"99999999", -1},
  };
  for (const auto& c : spans) EXPECT_EQ(LoadToTimeSpan(c.text, none).Ticks(), c.ticks) << '"' << c.text << '"';
  EXPECT_EQ(LoadToTimeSpan("-10675199.02:48:05.4775807", none).Ticks(), -std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(LoadToTimeSpan("10675199.02:48:05.4775807", none).Ticks(), std::numeric_limits<std::int64_t>::max());
  // The negative side reaches one tick further than the positive one. The parser therefore cannot
  // build the positive value first and negate it, since that value does not fit in 64 bits.
  EXPECT_EQ(LoadToTimeSpan("-10675199.02:48:05.4775808", none).Ticks(), std::numeric_limits<std::int64_t>::min());
}

TEST_F(TextFormTest, StringArraysSplitAtEverySeparatorCharacter) {
  using V = std::vector<std::string>;
  const V fallback{"default"};
  EXPECT_EQ(LoadToStringArray("a,b,,c", fallback), (V{"a", "b", "", "c"}));
  // The third argument is a set of characters, not one separator string: the semicolon and the
  // blank each split on their own.
  EXPECT_EQ(LoadToStringArray("a;b c", fallback, "; "), (V{"a", "b", "c"}));
  EXPECT_EQ(LoadToStringArray("solo", fallback), (V{"solo"}));
  // Empty text gives the fallback, not a list holding one empty string, although an empty piece
  // between two commas is kept.
  EXPECT_EQ(LoadToStringArray("", fallback), fallback);
}

TEST_F(TextFormTest, EnumsParseByNameInAnyCaseOrByNumber) {
  Testing::LogCapture log;
  EXPECT_EQ(LoadToEnum("high", Quality::Low), Quality::High);
  EXPECT_EQ(LoadToEnum(" Low ", Quality::High), Quality::Low);
  EXPECT_EQ(LoadToEnum("7", Quality::Low), Quality::Ultra);
  // An undeclared number is accepted as long as the storage can hold it, so callers may receive a
  // value with no name.
  EXPECT_EQ(static_cast<int>(LoadToEnum("-1", Quality::Low)), -1);
  EXPECT_EQ(LoadToEnum("255", Probe::Small::A), static_cast<Probe::Small>(255));
  EXPECT_EQ(LoadToEnum("", Quality::High), Quality::High);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0);  // empty text fails before parsing
  EXPECT_EQ(LoadToEnum("Medium", Quality::High), Quality::High);
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Medium"));
  // A number outside the enumeration's storage fails too.
  for (const char* bad : {"-1", "256"}) {
    EXPECT_EQ(LoadToEnum(bad, Probe::Small::A), Probe::Small::A) << bad;
    // The capture gathers messages for the whole test. No errors had been logged before "Medium",
    // so the accepted "-1" above cannot satisfy this check.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, bad)) << bad;
  }
}

TEST_F(TextFormTest, DefaultConvertersFollowTheTextForms) {
  using Nimbra::Utils::StringConverter;
  EXPECT_EQ(StringConverter<float>::Default()->ToString(1.5f), "1.5");
  EXPECT_EQ(StringConverter<float>::Default(), StringConverter<float>::Default());  // chosen once
  EXPECT_EQ(StringConverter<bool>::Default()->ToString(true), "True");
  EXPECT_EQ(StringConverter<long>::Default()->ToString(-5L), "-5");
  EXPECT_EQ(StringConverter<std::string>::Default()->ToString("as is"), "as is");
  EXPECT_EQ(StringConverter<Engine::Vector2>::Default()->ToString({0.5f, 2}), "0.5,2");
  EXPECT_EQ(StringConverter<Quality>::Default()->ToString(Quality::High), "High");
  EXPECT_EQ(StringConverter<TimeSpan>::Default()->ToString(TimeSpan(TimeSpan::TicksPerHour)), "01:00:00");
  struct NoTextForm {};
  // A type with no text form yields a null converter, and so does short, although int and long are
  // covered. Callers need to check before calling ToString.
  EXPECT_EQ(StringConverter<NoTextForm>::Default(), nullptr);
  EXPECT_EQ(StringConverter<short>::Default(), nullptr);
}

}  // namespace
