// Localization::ToJsonText: the asset's JSON text written straight from its tables, byte for
// byte what ToJson().dump(2) gives (the order of ToJson: languages and fonts by language, texts
// by key, per-key fonts in the map's order).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/localization/JsonTextWriter.h"
#include "core/localization/Localization.h"

namespace Corvane {

using Engine::SystemLanguage;

namespace {

template <class Dict>
void WriteLanguageMap(JsonTextWriter& writer, const Dict& dict) {
  std::vector<std::pair<SystemLanguage, std::string>> entries(dict.begin(), dict.end());
  std::sort(entries.begin(), entries.end());
  writer.BeginObject();
  for (const auto& [language, font] : entries) {
    writer.Key(Engine::SystemLanguageName(language));
    writer.String(font);
  }
  writer.EndObject();
}

// {key: {language: font}}, keys in the map's own order (as the JSON tree has them).
template <class Dict>
void WritePerKeyMaps(JsonTextWriter& writer, const Dict& perKey) {
  writer.BeginObject();
  for (const auto& [key, perLanguage] : perKey) {
    writer.Key(key);
    WriteLanguageMap(writer, perLanguage);
  }
  writer.EndObject();
}

using TextEntry = std::pair<const std::string, std::string>;

// The table's entries sorted by key. The tables of one import share their keys: when this one
// has exactly the keys of the table written before it (previous, sorted), it takes that order
// over by look-ups instead of sorting again.
std::vector<const TextEntry*> SortedByKey(const StringDictionary& table,
                                          const std::vector<const TextEntry*>& previous) {
  std::vector<const TextEntry*> entries;
  entries.reserve(table.Dict().size());
  if (!previous.empty() && previous.size() == table.Dict().size()) {
    for (const TextEntry* entry : previous) {
      auto found = table.Dict().find(entry->first);
      if (found == table.Dict().end()) break;
      entries.push_back(&*found);
    }
    if (entries.size() == previous.size()) return entries;  // same size, keys unique: the same keys
    entries.clear();
  }
  for (const auto& entry : table) entries.push_back(&entry);
  std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
  return entries;
}

// The entries, in key order, lie scattered over the heap: asking for the ones a few steps ahead
// early (the entry, then its texts) keeps the writing from waiting on memory at every one.
void PrefetchAhead(const std::vector<const TextEntry*>& entries, size_t i) {
  constexpr size_t kTexts = 8, kEntries = 16;
  if (i + kEntries < entries.size()) __builtin_prefetch(entries[i + kEntries]);
  if (i + kTexts < entries.size()) {
    __builtin_prefetch(entries[i + kTexts]->first.data());
    __builtin_prefetch(entries[i + kTexts]->second.data());
  }
}

}  // namespace

std::string Localization::ToJsonText() const {
  std::string text;
  JsonTextWriter writer(text);
  writer.BeginObject();
  writer.Key("defaultLanguage");
  writer.String(Engine::SystemLanguageName(defaultLanguage));
  writer.Key("importCSVPath");
  writer.String(importCSVPath);
  writer.Key("dictionary");
  writer.BeginObject();
  std::vector<SystemLanguage> languages = dictionary.Keys();
  std::sort(languages.begin(), languages.end());
  std::vector<const TextEntry*> entries;
  const size_t tablesFrom = text.size();
  for (size_t n = 0; n < languages.size(); ++n) {
    const SystemLanguage language = languages[n];
    // Room for the other tables at once, taking the first for a measure (one import's tables
    // are alike), rather than growing the text again and again.
    if (n == 1) text.reserve(text.size() + (text.size() - tablesFrom) * (languages.size() - 1) * 9 / 8);
    entries = SortedByKey(*dictionary.Find(language), entries);
    writer.Key(Engine::SystemLanguageName(language));
    writer.BeginObject();
    for (size_t i = 0; i < entries.size(); ++i) {
      PrefetchAhead(entries, i);
      writer.Key(entries[i]->first);
      writer.String(entries[i]->second);
    }
    writer.EndObject();
  }
  writer.EndObject();
  writer.Key("languageFonts");
  WriteLanguageMap(writer, languageFonts);
  writer.Key("languageRichFonts");
  WriteLanguageMap(writer, languageRichFonts);
  writer.Key("fonts");
  WritePerKeyMaps(writer, fonts);
  writer.Key("richFonts");
  WritePerKeyMaps(writer, richFonts);
  writer.EndObject();
  return text;
}

}  // namespace Corvane
