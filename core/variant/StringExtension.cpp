/*
 * Writes game values as text and reads them back. Colours, vectors and rectangles are put together
 * from Text::FormatFloat, so their numbers look like single floats. In the other direction a
 * LoadTo call goes to the ConvertTo overload for its type; numbers, dates and durations pass a
 * parser's optional through Assign there. A failure comes back as false, and the loader then
 * returns the caller's default.
 */
#include "core/variant/StringExtension.h"

#include <fmt/format.h>

#include "core/variant/NumberText.h"

namespace Nimbra::Extensions {

std::string SaveToString(bool value) { return value ? "True" : "False"; }
std::string SaveToString(int value) { return Text::FormatInt(value); }
std::string SaveToString(long value) { return Text::FormatInt(value); }
std::string SaveToString(long long value) { return Text::FormatInt(value); }
std::string SaveToString(float value) { return Text::FormatFloat(value); }
std::string SaveToString(double value) { return Text::FormatDouble(value); }

std::string SaveToString(const Engine::Color& value) {
  return fmt::format("{0},{1},{2},{3}", Text::FormatFloat(value.r), Text::FormatFloat(value.g),
                     Text::FormatFloat(value.b), Text::FormatFloat(value.a));
}
std::string SaveToString(const Engine::Vector2& value) {
  return fmt::format("{0},{1}", Text::FormatFloat(value.x), Text::FormatFloat(value.y));
}
std::string SaveToString(const Engine::Vector3& value) {
  return fmt::format("{0},{1},{2}", Text::FormatFloat(value.x), Text::FormatFloat(value.y), Text::FormatFloat(value.z));
}
// A centre of (2, 1) and a size of (4, 2) give "2,1:4,2"; the centre is written, not the x and y
// fields.
std::string SaveToString(const Engine::Rect& value) {
  return SaveToString(value.center()) + ":" + SaveToString(value.size());
}
std::string Vector3DisplayText(const Engine::Vector3& value) {
  // fmt without a locale argument always writes '.'.
  return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
}
// Unlike a rectangle, a box goes through the display text, which rounds to two decimals: 1.256 is
// written as 1.26.
std::string SaveToString(const Engine::Bounds& value) {
  return Vector3DisplayText(value.center) + ":" + Vector3DisplayText(value.size);
}
std::string SaveToString(const DateTime& value) { return value.ToRoundTripString(); }
std::string SaveToString(const TimeSpan& value) { return value.ToString(); }

bool ConvertTo(std::string_view from, bool& to) {
  const std::string_view t = Text::Trim(from);
  if (Text::EqualsIgnoreCase(t, "true")) {
    to = true;
    return true;
  }
  if (Text::EqualsIgnoreCase(t, "false")) {
    to = false;
    return true;
  }
  return false;
}

namespace {
template <class T, class P>
bool Assign(P parsed, T& to) {
  // The target keeps its old value when parsing failed, so a caller may preset it.
  if (!parsed) return false;
  to = static_cast<T>(*parsed);
  return true;
}
}  // namespace

bool ConvertTo(std::string_view from, int& to) { return Assign(Text::ParseInt32(from), to); }
bool ConvertTo(std::string_view from, long& to) { return Assign(Text::ParseInt64(from), to); }
bool ConvertTo(std::string_view from, long long& to) { return Assign(Text::ParseInt64(from), to); }
bool ConvertTo(std::string_view from, float& to) { return Assign(Text::ParseFloat(from), to); }
bool ConvertTo(std::string_view from, double& to) { return Assign(Text::ParseDouble(from), to); }
bool ConvertTo(std::string_view from, DateTime& to) { return Assign(DateTime::Parse(from), to); }
bool ConvertTo(std::string_view from, TimeSpan& to) { return Assign(TimeSpan::Parse(from), to); }

bool ConvertTo(std::string_view from, std::vector<std::string>& to, std::string_view separators) {
  // Returns before clear(), so an empty text leaves the caller's list as it was.
  if (from.empty()) return false;
  to.clear();
  std::size_t start = 0;
  // Runs one step past the last character so that the final piece is stored too; the size test
  // comes first because from[i] may not be read there. "a,,b" gives three pieces, the middle one
  // empty, and "," gives two empty ones.
  for (std::size_t i = 0; i <= from.size(); ++i) {
    if (i == from.size() || separators.find(from[i]) != std::string_view::npos) {
      to.emplace_back(from.substr(start, i - start));
      start = i + 1;
    }
  }
  return true;
}

bool LoadToBool(std::string_view from, bool defaultValue) {
  bool v = false;
  return ConvertTo(from, v) ? v : defaultValue;
}
int LoadToInt(std::string_view from, int defaultValue) {
  int v = 0;
  return ConvertTo(from, v) ? v : defaultValue;
}
float LoadToFloat(std::string_view from, float defaultValue) {
  float v = 0;
  return ConvertTo(from, v) ? v : defaultValue;
}
DateTime LoadToDateTime(std::string_view from, const DateTime& defaultValue) {
  DateTime v;
  return ConvertTo(from, v) ? v : defaultValue;
}
TimeSpan LoadToTimeSpan(std::string_view from, const TimeSpan& defaultValue) {
  TimeSpan v;
  return ConvertTo(from, v) ? v : defaultValue;
}
std::vector<std::string> LoadToStringArray(std::string_view from, const std::vector<std::string>& defaultValue,
                                           std::string_view separators) {
  // Only an empty text yields the default; one without separators becomes a single-piece list.
  std::vector<std::string> v;
  return ConvertTo(from, v, separators) ? v : defaultValue;
}

}  // namespace Nimbra::Extensions
