#pragma once
// The one text form of every value type the game stores as text, and the parsers that read
// those forms back. Every form is the same on every device whatever its language settings:
// numbers always use '.' as the decimal separator.
//
//   bool           "True" / "False"
//   int, long      decimal digits, '-' when negative
//   float, double  shortest text that reads back to the same value (see Text::FormatFloat)
//   colour         "r,g,b,a"     2D vector "x,y"     3D vector "x,y,z"
//   rectangle      centre ":" size, each as a 2D vector
//   box            centre ":" size, each as "(x.xx, y.yy, z.zz)"
//   date and time  "yyyy-MM-ddTHH:mm:ss.fffffff" + zone designator
//   duration       [-][d.]hh:mm:ss[.fffffff]
//   enumeration    the member's name (see EnumExtension.h)
//
// Parsers: ConvertTo(from, to) returns true and writes to on success; LoadTo…(from, default)
// returns the parsed value or the default. An empty text never parses.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/variant/DateTime.h"
#include "core/variant/EnumExtension.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Nimbra::Extensions {

using Structs::DateTime;
using Structs::TimeSpan;

std::string SaveToString(bool value);
std::string SaveToString(int value);
std::string SaveToString(long value);
std::string SaveToString(long long value);
std::string SaveToString(float value);
std::string SaveToString(double value);
std::string SaveToString(const Engine::Color& value);
std::string SaveToString(const Engine::Vector2& value);
std::string SaveToString(const Engine::Vector3& value);
std::string SaveToString(const Engine::Rect& value);
std::string SaveToString(const Engine::Bounds& value);
std::string SaveToString(const DateTime& value);
std::string SaveToString(const TimeSpan& value);
template <Enumeration E>
std::string SaveToString(E value) {
  return EnumExtension::SaveToString(value);
}
/// The engine's display text of a 3D vector: "(x, y, z)" with two decimals each.
std::string Vector3DisplayText(const Engine::Vector3& value);

/// "true"/"false" in any letter case, blanks around allowed.
bool ConvertTo(std::string_view from, bool& to);
/// A decimal integer (blanks around and a leading sign allowed).
bool ConvertTo(std::string_view from, int& to);
bool ConvertTo(std::string_view from, long& to);
bool ConvertTo(std::string_view from, long long& to);
/// Any number style with '.' as decimal separator.
bool ConvertTo(std::string_view from, float& to);
bool ConvertTo(std::string_view from, double& to);
bool ConvertTo(std::string_view from, DateTime& to);
bool ConvertTo(std::string_view from, TimeSpan& to);
/// Splits at every character of separators; empty pieces are kept.
bool ConvertTo(std::string_view from, std::vector<std::string>& to, std::string_view separators = ",");
/// Member name in any letter case, or a number; a failed parse is logged as an error.
template <Enumeration E>
bool ConvertTo(std::string_view from, E& to) {
  if (from.empty()) return false;
  return EnumExtension::Parse(from, true, to);
}

bool LoadToBool(std::string_view from, bool defaultValue);
int LoadToInt(std::string_view from, int defaultValue);
float LoadToFloat(std::string_view from, float defaultValue);
DateTime LoadToDateTime(std::string_view from, const DateTime& defaultValue);
TimeSpan LoadToTimeSpan(std::string_view from, const TimeSpan& defaultValue);
std::vector<std::string> LoadToStringArray(std::string_view from, const std::vector<std::string>& defaultValue,
                                           std::string_view separators = ",");
template <Enumeration E>
E LoadToEnum(std::string_view from, E defaultValue) {
  E value{};
  return ConvertTo(from, value) ? value : defaultValue;
}

}  // namespace Nimbra::Extensions
