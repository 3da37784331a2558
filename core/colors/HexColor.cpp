/*
 * Converts between typed text and colours by way of Color32 bytes. Parse narrows a view of the
 * caller's text, turns each character into a number with Digit and gives up at the first one that
 * does not fit.
 */
#include "core/colors/HexColor.h"

#include <fmt/format.h>

namespace Nimbra::HexColor {
namespace {

int Digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<Engine::Color> Parse(std::string_view text) {
  while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
  // One "#" at most is removed and blanks are not trimmed again, so "##fff" and "# fff" both fail
  // the length test.
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6) return std::nullopt;
  int digits[6];
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((digits[i] = Digit(text[i])) < 0) return std::nullopt;
  Engine::Color32 c;
  if (text.size() == 3) {
    // Times 17 doubles a hex digit: 8 gives 136, which is 0x88.
    c.r = static_cast<std::uint8_t>(digits[0] * 17);
    c.g = static_cast<std::uint8_t>(digits[1] * 17);
    c.b = static_cast<std::uint8_t>(digits[2] * 17);
  } else {
    c.r = static_cast<std::uint8_t>(digits[0] * 16 + digits[1]);
    c.g = static_cast<std::uint8_t>(digits[2] * 16 + digits[3]);
    c.b = static_cast<std::uint8_t>(digits[4] * 16 + digits[5]);
  }
  c.a = 255;
  return c.ToColor();
}

std::string Format(Engine::Color color) {
  const Engine::Color32 c = Engine::Color32::From(color);
  return fmt::format("#{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

}  // namespace Nimbra::HexColor
