/*
 * Converts between SystemLanguage values, their names and locale strings, using two constant
 * tables searched from front to back. Names and numbers go through kNames in both directions,
 * while locale strings are cut down to a language code and looked up in kCodes. Chinese is settled
 * before that lookup, because its script depends on the rest of the locale.
 */
#include "engine/app/SystemLanguage.h"

#include <array>
#include <charconv>
#include <utility>

namespace Engine {
namespace {

// The array size must be raised with each new language: too many entries fail to compile, while
// too few leave value-initialised pairs with empty names at the end. A language absent here is
// reported as "Unknown" and cannot be parsed.
constexpr std::array<std::pair<SystemLanguage, std::string_view>, 43> kNames{{
    {SystemLanguage::Afrikaans, "Afrikaans"},
    {SystemLanguage::Arabic, "Arabic"},
    {SystemLanguage::Basque, "Basque"},
    {SystemLanguage::Belarusian, "Belarusian"},
    {SystemLanguage::Bulgarian, "Bulgarian"},
    {SystemLanguage::Catalan, "Catalan"},
    {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::Czech, "Czech"},
    {SystemLanguage::Danish, "Danish"},
    {SystemLanguage::Dutch, "Dutch"},
    {SystemLanguage::English, "English"},
    {SystemLanguage::Estonian, "Estonian"},
    {SystemLanguage::Faroese, "Faroese"},
    {SystemLanguage::Finnish, "Finnish"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},
    {SystemLanguage::Greek, "Greek"},
    {SystemLanguage::Hebrew, "Hebrew"},
    {SystemLanguage::Hungarian, "Hungarian"},
    {SystemLanguage::Icelandic, "Icelandic"},
    {SystemLanguage::Indonesian, "Indonesian"},
    {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Latvian, "Latvian"},
    {SystemLanguage::Lithuanian, "Lithuanian"},
    {SystemLanguage::Norwegian, "Norwegian"},
    {SystemLanguage::Polish, "Polish"},
    {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Romanian, "Romanian"},
    {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::SerboCroatian, "SerboCroatian"},
    {SystemLanguage::Slovak, "Slovak"},
    {SystemLanguage::Slovenian, "Slovenian"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Swedish, "Swedish"},
    {SystemLanguage::Thai, "Thai"},
    {SystemLanguage::Turkish, "Turkish"},
    {SystemLanguage::Ukrainian, "Ukrainian"},
    {SystemLanguage::Vietnamese, "Vietnamese"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::Unknown, "Unknown"},
}};

// ISO 639-1 codes of the languages above.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 40> kCodes{{
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
}};

}  // namespace

// The unnamed parameter only selects the overload for this enum; its value is ignored. The span
// views a constant table, so it stays valid for the whole run.
std::span<const std::pair<SystemLanguage, std::string_view>> EnumMembers(SystemLanguage) { return kNames; }

std::string_view SystemLanguageName(SystemLanguage language) {
  for (const auto& [value, name] : kNames)
    if (value == language) return name;
  return "Unknown";
}

// Accepts an exact, case-sensitive name or the decimal number of a listed value. The text
// "Unknown" is a successful parse that returns Unknown, whereas unrecognised text returns nullopt.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view text) {
  for (const auto& [value, name] : kNames)
    if (name == text) return value;
  int number = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be consumed, so "12x" is rejected although from_chars reads 12 from it. A
  // number too large for int sets ec and is rejected as well.
  if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) {
    // Only numbers found in the table are turned into a value, so an arbitrary integer is never
    // cast to the enum.
    for (const auto& [value, name] : kNames)
      if (static_cast<int>(value) == number) return value;
  }
  return std::nullopt;
}

// Takes forms such as "pt_BR.UTF-8", "de" or "zh-Hant". Unknown means that no language could be
// derived, and GetSystemLanguage then tries its next variable.
SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  if (locale.empty() || locale == "C" || locale == "POSIX") return SystemLanguage::Unknown;
  // Cuts at the first territory, encoding or modifier separator: "pt_BR.UTF-8" becomes "pt". With
  // no separator, find_first_of returns npos and substr keeps the whole text.
  std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
  if (code == "zh") {
    // Traditional script for Taiwan, Hong Kong and Macau, or an explicit Hant tag.
    if (locale.find("TW") != std::string_view::npos || locale.find("HK") != std::string_view::npos ||
        locale.find("MO") != std::string_view::npos || locale.find("Hant") != std::string_view::npos)
      return SystemLanguage::ChineseTraditional;
    // Any other Chinese locale, such as "zh_CN.UTF-8" or a bare "zh", counts as simplified, so the
    // general Chinese value is never returned here.
    return SystemLanguage::ChineseSimplified;
  }
  // The whole code must match, so "fil" is not mistaken for "fi". Several codes may share a
  // language, as "nb" and "no" do for Norwegian.
  for (const auto& [c, value] : kCodes)
    if (c == code) return value;
  // Also reached by "C.UTF-8", which passes the check at the top but leaves the code "C", absent
  // from the table.
  return SystemLanguage::Unknown;
}

}  // namespace Engine
