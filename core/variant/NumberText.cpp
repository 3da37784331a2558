/*
 * Formats and parses numbers with std::to_chars and std::from_chars, which ignore the locale.
 * Floating values go out as shortest scientific text that Layout rearranges into fixed or exponent
 * notation. On the way in, ParseDouble handles signs, currency symbols and group separators itself
 * and gives from_chars a cleaned copy. The narrower parsers build on the wider ones, and a text
 * that does not match gives nullopt.
 */
#include "core/variant/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Nimbra::Text {
namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Lays out the shortest round-trip digits of a finite value, given to_chars' scientific text.
std::string Layout(std::string_view scientific) {
  // Splits the text into bare digits and an exponent, then places the point itself: "1.234e+02"
  // gives digits 1234 and exponent 2, so three integer digits and "123.4"; "5e-03" gives "0.005".
  std::string out;
  std::size_t i = 0;
  if (scientific[i] == '-') {
    out += '-';
    ++i;
  }
  std::string digits;
  for (; i < scientific.size() && scientific[i] != 'e'; ++i)
    if (scientific[i] != '.') digits += scientific[i];
  int exponent = 0;
  // from_chars rejects a leading '+', so that sign is stepped over; a '-' is left for it to read.
  std::from_chars(scientific.data() + i + 1 + (scientific[i + 1] == '+'), scientific.data() + scientific.size(),
                  exponent);
  if (digits == "0") return out + "0";
  if (exponent > -5 && exponent < 15) {
    if (exponent < 0) return out + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto intDigits = static_cast<std::size_t>(exponent + 1);
    if (digits.size() <= intDigits) return out + digits + std::string(intDigits - digits.size(), '0');
    return out + digits.substr(0, intDigits) + "." + digits.substr(intDigits);
  }
  out += digits[0];
  if (digits.size() > 1) out += "." + digits.substr(1);
  out += exponent < 0 ? "E-" : "E+";
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) out += '0';
  return out + std::to_string(magnitude);
}

template <class F>
std::string FormatFloating(F value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // The longest shortest-form double, such as -1.7976931348623157e+308, takes 24 characters, so
  // the call cannot run out of room and its error code is not tested.
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return Layout(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

// Strips a sign (and the invariant currency symbol) from one end; returns false on a second sign.
bool TakeSign(std::string_view& text, bool fromFront, bool& negative, bool& sawSign) {
  static constexpr std::string_view kCurrency = "\xC2\xA4";  // ¤
  // Trimming on each round lets blanks stand between sign, symbol and digits. sawSign outlives the
  // call, so after the front pass has taken a '-', the back pass fails on "-5-".
  for (;;) {
    text = Trim(text);
    if (text.empty()) return true;
    const char c = fromFront ? text.front() : text.back();
    if (c == '+' || c == '-') {
      if (sawSign) return false;
      sawSign = true;
      negative = c == '-';
      text = fromFront ? text.substr(1) : text.substr(0, text.size() - 1);
    } else if (fromFront ? text.starts_with(kCurrency) : text.ends_with(kCurrency)) {
      text = fromFront ? text.substr(kCurrency.size()) : text.substr(0, text.size() - kCurrency.size());
    } else {
      return true;
    }
  }
}

}  // namespace

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string FormatFloat(float value) { return FormatFloating(value); }
std::string FormatDouble(double value) { return FormatFloating(value); }

std::string FormatInt(std::int64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !IsDigit(text.front())) return std::nullopt;
  // The magnitude is read unsigned because the lowest value, -9223372036854775808, has no positive
  // counterpart in int64_t; limit therefore allows one more for negatives.
  std::uint64_t magnitude = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
  if (magnitude > limit) return std::nullopt;
  return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
  auto wide = ParseInt64(text);
  if (!wide || *wide < std::numeric_limits<std::int32_t>::min() || *wide > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(*wide);
}

std::optional<double> ParseDouble(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  constexpr double kInf = std::numeric_limits<double>::infinity();
  if (EqualsIgnoreCase(text, "NaN")) return std::numeric_limits<double>::quiet_NaN();
  if (EqualsIgnoreCase(text, "Infinity") || EqualsIgnoreCase(text, "+Infinity") || text == "\xE2\x88\x9E" ||
      text == "+\xE2\x88\x9E")
    return kInf;
  if (EqualsIgnoreCase(text, "-Infinity") || text == "-\xE2\x88\x9E") return -kInf;

  bool negative = false, sawSign = false;
  // Parentheses count as the minus sign, so "(5)" is -5 and "(-5)" fails in TakeSign as a second
  // sign.
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    negative = sawSign = true;
    text = text.substr(1, text.size() - 2);
  }
  if (!TakeSign(text, true, negative, sawSign) || !TakeSign(text, false, negative, sawSign)) return std::nullopt;

  // Mantissa: digits with group separators, an optional '.', digits; then an optional exponent.
  std::string clean;
  // integerDigits leaves out leading zeros, so "0012" counts 2; it serves only the out-of-range
  // decision further down.
  std::size_t i = 0, mantissaDigits = 0, integerDigits = 0;
  bool seenPoint = false, leading = true;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      ++mantissaDigits;
      if (!seenPoint && !(leading && c == '0')) ++integerDigits;
      if (c != '0') leading = false;
      clean += c;
    } else if (c == ',' && !seenPoint && mantissaDigits > 0) {
      continue;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
      clean += c;
    } else {
      break;
    }
  }
  if (mantissaDigits == 0) return std::nullopt;
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool expNegative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) expNegative = text[j++] == '-';
    if (j >= text.size() || !IsDigit(text[j])) return std::nullopt;
    // Digits past the cap are still consumed but no longer added, so a very long exponent stays at
    // or below 999999 instead of overflowing.
    for (; j < text.size() && IsDigit(text[j]); ++j)
      if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
    if (expNegative) exponent = -exponent;
    clean += 'e' + std::to_string(exponent);
    i = j;
  }
  if (i != text.size()) return std::nullopt;

  double value = 0.0;
  auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value, std::chars_format::general);
  // from_chars leaves value untouched when out of range, so the result is chosen here: "1e400"
  // gives 1 + 400 > 0 and infinity, "1e-400" gives 1 - 400 and zero.
  if (result.ec == std::errc::result_out_of_range) {
    value = static_cast<long>(integerDigits) + exponent > 0 ? kInf : 0.0;  // overflow or underflow
  } else if (result.ec != std::errc() || result.ptr != clean.data() + clean.size()) {
    return std::nullopt;
  }
  // The sign goes on last, so "-0" gives a negative zero and "-1e400" negative infinity.
  return negative ? -value : value;
}

std::optional<float> ParseFloat(std::string_view text) {
  // ParseDouble decides what is valid: from_chars alone would also take "inf", which is refused
  // here.
  auto wide = ParseDouble(text);
  if (!wide) return std::nullopt;
  // Rounded once, from the exact decimal, where the double is not itself a rounding.
  text = Trim(text);
  float narrow = 0.0f;
  auto result = std::from_chars(text.data(), text.data() + text.size(), narrow, std::chars_format::general);
  if (result.ec == std::errc() && result.ptr == text.data() + text.size()) return narrow;
  // Reached for texts from_chars cannot read whole, such as "+1.5" or "1,234", or that overflow
  // float, such as "1e39". A finite double beyond float's range is turned into infinity
  // explicitly, as casting it is undefined.
  if (std::isfinite(*wide) && std::fabs(*wide) > std::numeric_limits<float>::max())
    return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(*wide > 0 ? 1 : -1));
  return static_cast<float>(*wide);
}

}  // namespace Nimbra::Text
