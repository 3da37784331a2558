#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

/// Languages a device can report. The numbers are fixed: saved preferences and CSV headers
/// may hold either the member name or its number.
enum class SystemLanguage : int {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

/// Every member with its name, in declaration order. Found by argument-dependent lookup, so
/// generic enumeration readers and writers know the names too.
std::span<const std::pair<SystemLanguage, std::string_view>> EnumMembers(SystemLanguage);
/// The member name ("English", "ChineseSimplified", ...).
std::string_view SystemLanguageName(SystemLanguage language);
/// Parses a member name or a decimal member number; nothing when it is neither.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view text);
/// Maps a POSIX locale such as "zh_CN.UTF-8" or "pt_BR" to a language; Unknown when unmapped.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

}  // namespace Engine
