/*
 * Turns a slider's value into text. Awake finds the text and slider and subscribes to changes,
 * Start shows the initial value, and both paths go through Show and FormatValue. FormatValue
 * copies literal characters and passes the specifier after the colon to FormatItem.
 */
#include "widgets/ProgressText.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

namespace Nimbra::UI {

namespace {

// Rounds half away from zero, as composite number formats do.
double RoundDecimals(double v, int decimals) {
  // Rounding happens here so that fmt just prints the digits: 0.125 with 2 decimals becomes 12.5,
  // then 13, then 0.13.
  const double scale = std::pow(10.0, decimals);
  return std::round(v * scale) / scale;
}

std::string FormatItem(const std::string& spec, float value) {
  const double v = static_cast<double>(value);
  if (spec.empty()) return fmt::format("{}", value);
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
  // A bare "P" or "F" means two decimals; digits after the letter replace this.
  int decimals = 2;
  if (spec.size() > 1) {
    decimals = 0;
    // Reads at most three digits, so "F12" gives 12; characters past the third are ignored.
    for (size_t i = 1; i < spec.size() && i < 4; ++i) {
      if (!std::isdigit(static_cast<unsigned char>(spec[i]))) return fmt::format("{}", value);
      decimals = decimals * 10 + (spec[i] - '0');
    }
  }
  if (kind == 'P') return fmt::format("{:.{}f}%", RoundDecimals(v * 100.0, decimals), decimals);
  if (kind == 'F') return fmt::format("{:.{}f}", RoundDecimals(v, decimals), decimals);
  return fmt::format("{}", value);
}

}  // namespace

std::string ProgressText::FormatValue(const std::string& format, float value) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    const size_t close = format.find('}', i);
    // An item without a closing brace is copied as it stands to the end of the format.
    if (close == std::string::npos) {
      out.append(format, i, std::string::npos);
      break;
    }
    const std::string item = format.substr(i + 1, close - i - 1);
    const size_t colon = item.find(':');
    const std::string argument = item.substr(0, colon);
    // Only argument 0 exists; items such as "{1}" are copied unchanged, braces included.
    if (argument == "0")
      out += FormatItem(colon == std::string::npos ? std::string() : item.substr(colon + 1), value);
    else
      out.append(format, i, close - i + 1);
    i = close;
  }
  return out;
}

void ProgressText::Awake() {
  _text = GetComponent<Engine::Text>();
  if (!slider) slider = GetComponentInParent<Engine::Slider>(true);
  if (slider) listener_ = slider->onValueChanged.AddListener(this, [this](float v) { Show(v); });
}

void ProgressText::Start() {
  // The listener reports changes only, so the starting value has to be shown here.
  if (slider) Show(slider->Value());
}

void ProgressText::OnDestroy() {
  if (slider) slider->onValueChanged.RemoveListener(listener_);
}

void ProgressText::Show(float value) {
  if (_text) _text->SetText(FormatValue(format, value));
}

}  // namespace Nimbra::UI
