#pragma once
// Number texts that do not depend on the process locale: the game writes and reads numbers the
// same way on every device ('.' as decimal separator, no group separators on output), so a
// value stored on a phone set to German reads back the same on one set to English.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Nimbra::Text {

/// Shortest text that reads back to the same float: fixed notation for decimal exponents from
/// -5 (exclusive) to 15 (exclusive), otherwise "1.5E+20" / "1E-05"; "NaN", "Infinity", "-Infinity".
std::string FormatFloat(float value);
std::string FormatDouble(double value);
std::string FormatInt(std::int64_t value);

/// A decimal integer: optional blanks around, an optional leading sign; fails on overflow.
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::int32_t> ParseInt32(std::string_view text);
/// Any number style: blanks, a leading or trailing sign or parentheses, ',' group separators
/// before the '.', an exponent, and "NaN"/"Infinity"/"-Infinity" in any letter case. Values
/// too large for the type give an infinity.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// The text without surrounding blanks (space, tab, line breaks).
std::string_view Trim(std::string_view text);
/// ASCII case-insensitive equality.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace Nimbra::Text
