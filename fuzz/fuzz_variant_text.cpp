// Feeds arbitrary text to the variant text parsers: durations, dates and times, enumerations,
// numbers, and the colour and vector text forms. Nothing may crash or overflow, and whatever a
// parser accepts must come back unchanged through its own text form. The first byte picks the
// parser; the rest is the text (for colours and vectors, the raw bits of the components).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Log.h"
#include "core/variant/NumberText.h"
#include "core/variant/StringExtension.h"
#include "engine/app/Debug.h"

namespace Probe {
enum class Named { Low, High, Ultra = 7 };
constexpr std::array<std::pair<Named, std::string_view>, 2> EnumMembers(Named) {
  return {{{Named::Low, "Low"}, {Named::High, "High"}}};
}
enum class Small : std::uint8_t { A };
}  // namespace Probe

namespace {

using namespace Nimbra::Extensions;
namespace Text = Nimbra::Text;

bool SameFloat(float a, float b) { return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0; }
bool SameDouble(double a, double b) { return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0; }

void Durations(std::string_view text) {
  auto span = TimeSpan::Parse(text);
  if (!span) return;
  auto again = TimeSpan::Parse(span->ToString());
  if (!again || *again != *span) __builtin_trap();
}

void Dates(std::string_view text) {
  auto date = DateTime::Parse(text);
  if (!date) return;
  auto again = DateTime::Parse(date->ToRoundTripString());
  if (!again || again->Ticks() != date->Ticks() || again->Kind() != date->Kind()) __builtin_trap();
}

template <class E>
void Enums(std::string_view text) {
  E value{};
  if (!ConvertTo(text, value)) return;
  E again{};
  if (!ConvertTo(SaveToString(value), again) || again != value) __builtin_trap();
}

void Numbers(std::string_view text) {
  if (auto f = Text::ParseFloat(text)) {
    auto again = Text::ParseFloat(Text::FormatFloat(*f));
    if (!again || !SameFloat(*again, *f)) __builtin_trap();
  }
  if (auto d = Text::ParseDouble(text)) {
    auto again = Text::ParseDouble(Text::FormatDouble(*d));
    if (!again || !SameDouble(*again, *d)) __builtin_trap();
  }
  if (auto i = Text::ParseInt64(text))
    if (Text::ParseInt64(Text::FormatInt(*i)) != i) __builtin_trap();
  if (auto i = Text::ParseInt32(text))
    if (Text::ParseInt32(Text::FormatInt(*i)) != i) __builtin_trap();
  bool b = false;
  if (ConvertTo(text, b)) {
    bool again = !b;
    if (!ConvertTo(SaveToString(b), again) || again != b) __builtin_trap();
  }
  (void)LoadToStringArray(text, {}, ",;");
}

/// Every component of a colour or vector text reads back to the bits it was written from.
void Components(const std::uint8_t* data, std::size_t size) {
  float f[4] = {0, 0, 0, 0};
  std::memcpy(f, data, std::min(size, sizeof f));
  const std::string texts[] = {SaveToString(Engine::Color{f[0], f[1], f[2], f[3]}),
                               SaveToString(Engine::Vector2{f[0], f[1]}),
                               SaveToString(Engine::Vector3{f[0], f[1], f[2]})};
  for (const std::string& text : texts) {
    std::vector<std::string> parts;
    if (!ConvertTo(text, parts)) __builtin_trap();
    for (std::size_t i = 0; i < parts.size(); ++i) {
      auto value = Text::ParseFloat(parts[i]);
      if (!value || !SameFloat(*value, f[i])) __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Nimbra::Log::level = Nimbra::Log::Level::None;
  Engine::Debug::SetConsoleEnabled(false);
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 6) {
    case 0:
      Durations(text);
      break;
    case 1:
      Dates(text);
      break;
    case 2:
      Enums<Probe::Named>(text);
      Enums<Probe::Small>(text);
      break;
    case 3:
      Numbers(text);
      break;
    case 4:
      Components(data + 1, size - 1);
      break;
    default:  // every parser on the same text
      Durations(text);
      Dates(text);
      Enums<Probe::Named>(text);
      Numbers(text);
      break;
  }
  return 0;
}
