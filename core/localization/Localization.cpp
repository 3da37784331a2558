/*
 * Keeps texts and font names per language, answers lookups for the current language and tells
 * bound components when it changes. The choice itself lives in a preference that each lookup reads
 * again, with defaultLanguage standing in when the chosen language has no table. Tables are filled
 * from CSV through CSVLoader and ImportRecords, or from JSON through FromJson, which reads the
 * members ToJson writes. Default builds one shared instance on first use, trying JSON before CSV.
 */
#include "core/localization/Localization.h"

#include <algorithm>
#include <filesystem>

#include "core/app/Log.h"
#include "core/localization/CSVLoader.h"
#include "core/localization/LocalizationEvent.h"
#include "core/prefs/Prefs.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"

namespace Corvane {

using Engine::SystemLanguage;
using Nimbra::Log;

namespace {

// The search resumes after the inserted text, so a replacement is not scanned again. from must not
// be empty, or the loop would never end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    pos += to.size();
  }
  return text;
}

// Table texts spell a line break as backslash and n, and a tab as backslash and t; both become the
// real character here.
std::string Unescape(std::string text) { return ReplaceAll(ReplaceAll(std::move(text), "\\n", "\n"), "\\t", "\t"); }

// Exact match only; the callers decide which language to fall back to.
template <class Dict>
std::optional<std::string> FontOf(const Dict& fonts, SystemLanguage language) {
  if (const auto* found = fonts.Find(language)) return *found;
  return std::nullopt;
}

template <class Dict>
nlohmann::ordered_json LanguageMapJson(const Dict& dict) {
  // Sorted by enum value, not by name, so the output does not depend on the dictionary's own
  // order; ordered_json then keeps the order of insertion.
  std::vector<std::pair<SystemLanguage, std::string>> entries(dict.begin(), dict.end());
  std::sort(entries.begin(), entries.end());
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [language, font] : entries) json[std::string(Engine::SystemLanguageName(language))] = font;
  return json;
}

// Merges into what the map already holds: a bad entry is skipped with a warning and the rest still
// load. A value that is not an object changes nothing.
template <class Dict>
void ReadLanguageMap(const nlohmann::json& json, Dict& into, std::string_view what) {
  if (!json.is_object()) return;
  for (const auto& [name, value] : json.items()) {
    auto language = Engine::ParseSystemLanguage(name);
    if (!language || !value.is_string()) {
      Log::WarningFormat("Localization: skipped the {0} entry {1}", what, name);
      continue;
    }
    into[*language] = value.template get<std::string>();
  }
}

// Returns a reference so that Default can fill the slot and ResetDefault can empty it.
std::shared_ptr<Localization>& DefaultSlot() {
  static std::shared_ptr<Localization> slot;
  return slot;
}

}  // namespace

SystemLanguage Localization::StoredLanguage() const {
  // The preference reader takes a member name in any letter case or a number; anything else is
  // logged and the device's language used, as for an unset preference.
  return Nimbra::Utils::Prefs::GetEnum(kLanguagePrefKey, Engine::Application::GetSystemLanguage());
}

SystemLanguage Localization::currentLanguage() const {
  const SystemLanguage stored = StoredLanguage();
  // defaultLanguage is returned without checking that it has a table, so lookups must still cope
  // with none.
  return HasTable(stored) ? stored : defaultLanguage;
}

void Localization::SetCurrentLanguage(SystemLanguage value) {
  // Compares with the stored choice, not with currentLanguage. If French is stored without a table
  // and English is the default, currentLanguage already gives English, yet choosing English still
  // writes the preference and notifies.
  if (value == StoredLanguage()) return;
  if (!HasTable(value)) return;
  Nimbra::Utils::Prefs::SetString(kLanguagePrefKey, Engine::SystemLanguageName(value));
  // Must follow the write, because the notification reads the language back from the preference.
  NotifyLanguageChanged();
}

void Localization::NotifyLanguageChanged() {
  // Read once, so every component hears the same language even if a handler changes it meanwhile.
  const SystemLanguage language = currentLanguage();
  const auto bound = events;  // a refresh may bind or unbind texts
  for (const auto& evt : bound)
    if (evt) evt->OnChangeLanguage(language);
  // Listeners are objects whose LocalizationEvent is looked up at each change. A component that is
  // bound itself and also sits on a listener is told twice.
  const auto objects = listeners;
  for (const auto& object : objects) {
    if (!object) continue;
    if (auto* evt = object->GetComponent<LocalizationEvent>()) evt->OnChangeLanguage(language);
  }
}

// value is cleared first, so a false result leaves it empty. The fallback works by table, not by
// key: a key missing from the current table gives false even if the default language has it.
bool Localization::GetLocalizedString(const std::string& key, std::string& value) const {
  value.clear();
  const StringDictionary* table = dictionary.Find(currentLanguage());
  if (!table) table = dictionary.Find(defaultLanguage);
  if (!table) return false;
  const std::string* text = table->Find(key);
  if (!text) return false;
  value = *text;
  return true;
}

std::optional<Font> Localization::GetLanguageFont(SystemLanguage language) const {
  if (auto font = FontOf(languageFonts, language)) return font;
  return FontOf(languageFonts, defaultLanguage);
}

std::optional<RichFont> Localization::GetLanguageRichFont(SystemLanguage language) const {
  if (auto font = FontOf(languageRichFonts, language)) return font;
  return FontOf(languageRichFonts, defaultLanguage);
}

// Tries the key's own font for the current language, then that language's general font, then the
// default language's general font. The key's font for the default language is not tried.
std::optional<Font> Localization::GetLocalizedFont(const std::string& key) const {
  const SystemLanguage language = currentLanguage();
  if (const auto* perKey = fonts.Find(key))
    if (auto font = FontOf(*perKey, language)) return font;
  return GetLanguageFont(language);
}

std::optional<RichFont> Localization::GetLocalizedRichFont(const std::string& key) const {
  const SystemLanguage language = currentLanguage();
  if (const auto* perKey = richFonts.Find(key))
    if (auto font = FontOf(*perKey, language)) return font;
  return GetLanguageRichFont(language);
}

// Binding twice makes two entries, hence two notifications; each removal takes out one.
void Localization::AddLocalizationEvent(LocalizationEvent* evt) {
  if (evt) events.emplace_back(evt);
}

void Localization::RemoveLocalizationEvent(LocalizationEvent* evt) {
  auto it = std::find_if(events.begin(), events.end(), [evt](const auto& e) { return e.Get() == evt; });
  if (it != events.end()) events.erase(it);
  // Also sweeps out references that have become empty, whichever component is being removed.
  std::erase_if(events, [](const auto& e) { return !e; });
}

void Localization::AddListener(Engine::SceneObject* listener) {
  if (listener) listeners.emplace_back(listener);
}

void Localization::RemoveListener(Engine::SceneObject* listener) {
  auto it = std::find_if(listeners.begin(), listeners.end(), [listener](const auto& l) { return l.Get() == listener; });
  if (it != listeners.end()) listeners.erase(it);
}

// A file that cannot be opened throws from the loader before any table is touched. An absolute
// importCSVPath replaces the data path, as path joining does.
bool Localization::ImportCSVFile() {
  const std::string path = (std::filesystem::path(Engine::Application::DataPath()) / importCSVPath).string();
  CSVLoader loader;
  loader.ReadUTF8File(path);
  ImportRecords(loader.TakeTable());
  // TakeTable leaves the error text in place. False means that reading stopped at an unclosed
  // record; the records before it have been imported all the same.
  return loader.Error().empty();
}

bool Localization::ImportCSVText(std::string_view csvText) {
  CSVLoader loader;
  loader.ReadText(csvText);
  ImportRecords(loader.TakeTable());
  return loader.Error().empty();
}

// Column by column: a header that names a language replaces that language's whole map. A
// record shorter than the header (a blank line, or a trailing empty translation) gives empty
// texts for the fields it lacks, with one warning per record; a record with no fields at all has
// no key and is skipped.
void Localization::ImportRecords(std::vector<std::vector<std::string>> records) {
  if (records.empty()) {
    Log::Warning("Localization: the CSV file has no records; nothing imported");
    return;
  }
  // The header sets the width: fields beyond it in longer records are ignored. Column 0 holds the
  // keys, so fewer than two columns means no texts.
  const size_t columns = records.front().size();
  if (columns < 2) return;
  std::vector<bool> warned(records.size(), false);
  for (size_t c = 1; c < columns; ++c) {
    const auto language = Engine::ParseSystemLanguage(records.front()[c]);
    if (!language) continue;
    StringDictionary table;
    table.Dict().reserve(records.size());
    for (size_t r = 1; r < records.size(); ++r) {
      auto& record = records[r];
      if (record.empty()) continue;
      // Every language column reads the key again, so it must not be moved out as the text below
      // is.
      const std::string& key = record[0];
      std::string text;
      if (c < record.size()) {
        text = std::move(record[c]);  // each field is read by one column only
      } else if (!warned[r]) {
        warned[r] = true;
        // r + 1 counts records from 1 with the header as the first, so records[1] is reported as
        // 2. It can differ from the file's line number, since comments are not records and a
        // record may span lines.
        Log::WarningFormat(kMissingTextWarning, key, r + 1);
      }
      auto [at, added] = table.Dict().try_emplace(key);
      // The first record with a key wins; a later one is dropped with a warning, repeated for each
      // language column.
      if (!added) {
        Log::WarningFormat(kDuplicateKeyWarning, key, r + 1);
        continue;
      }
      at->second = Unescape(std::move(text));
    }
    // Assigned only once complete, so keys from an earlier import do not linger. If two headers
    // name the same language, the later column wins; languages without a column keep their tables.
    dictionary[*language] = std::move(table);
  }
}

nlohmann::ordered_json Localization::ToJson() const {
  nlohmann::ordered_json json;
  json["defaultLanguage"] = std::string(Engine::SystemLanguageName(defaultLanguage));
  json["importCSVPath"] = importCSVPath;
  nlohmann::ordered_json tables = nlohmann::ordered_json::object();
  std::vector<SystemLanguage> languages = dictionary.Keys();
  std::sort(languages.begin(), languages.end());
  for (SystemLanguage language : languages) {
    // Sorted by key through pointers (the texts are copied once, into the JSON). Keys are
    // unique: append them (a keyed insert into an ordered object looks through every key
    // already there).
    const auto* table = dictionary.Find(language);
    // These pointers refer to entries inside the table, which must not change until the texts are
    // copied below.
    std::vector<decltype(&*table->begin())> entries;
    entries.reserve(table->Count());
    for (const auto& entry : *table) entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    nlohmann::ordered_json texts = nlohmann::ordered_json::object();
    auto& object = texts.get_ref<nlohmann::ordered_json::object_t&>();
    object.reserve(entries.size());
    for (const auto* entry : entries) object.emplace_back(entry->first, entry->second);
    tables[std::string(Engine::SystemLanguageName(language))] = std::move(texts);
  }
  json["dictionary"] = std::move(tables);
  json["languageFonts"] = LanguageMapJson(languageFonts);
  json["languageRichFonts"] = LanguageMapJson(languageRichFonts);
  nlohmann::ordered_json keyFonts = nlohmann::ordered_json::object();
  for (const auto& [key, perLanguage] : fonts) keyFonts[key] = LanguageMapJson(perLanguage);
  json["fonts"] = std::move(keyFonts);
  nlohmann::ordered_json keyRichFonts = nlohmann::ordered_json::object();
  for (const auto& [key, perLanguage] : richFonts) keyRichFonts[key] = LanguageMapJson(perLanguage);
  json["richFonts"] = std::move(keyRichFonts);
  return json;
}

// Does not return null: a missing or wrongly typed member leaves the default value, and unusable
// entries are skipped.
std::shared_ptr<Localization> Localization::FromJson(const nlohmann::json& json) {
  auto asset = std::make_shared<Localization>();
  asset->name = "Localization";
  if (!json.is_object()) {
    Log::Error("Localization: the asset is not a JSON object; the table is empty");
    return asset;
  }
  if (auto it = json.find("defaultLanguage"); it != json.end() && it->is_string()) {
    if (auto language = Engine::ParseSystemLanguage(it->get<std::string>())) asset->defaultLanguage = *language;
  }
  if (auto it = json.find("importCSVPath"); it != json.end() && it->is_string())
    asset->importCSVPath = it->get<std::string>();
  if (auto it = json.find("dictionary"); it != json.end() && it->is_object()) {
    for (const auto& [name, texts] : it->items()) {
      auto language = Engine::ParseSystemLanguage(name);
      if (!language || !texts.is_object()) {
        Log::WarningFormat("Localization: skipped the table {0}", name);
        continue;
      }
      StringDictionary table;
      for (const auto& [key, text] : texts.items())
        if (text.is_string()) table[key] = text.get<std::string>();
      asset->dictionary[*language] = std::move(table);
    }
  }
  if (auto it = json.find("languageFonts"); it != json.end()) ReadLanguageMap(*it, asset->languageFonts, "font");
  if (auto it = json.find("languageRichFonts"); it != json.end())
    ReadLanguageMap(*it, asset->languageRichFonts, "rich font");
  if (auto it = json.find("fonts"); it != json.end() && it->is_object())
    for (const auto& [key, perLanguage] : it->items()) ReadLanguageMap(perLanguage, asset->fonts[key], "font");
  if (auto it = json.find("richFonts"); it != json.end() && it->is_object())
    for (const auto& [key, perLanguage] : it->items()) ReadLanguageMap(perLanguage, asset->richFonts[key], "rich font");
  return asset;
}

std::shared_ptr<Localization> Localization::Default() {
  auto& slot = DefaultSlot();
  if (slot) return slot;
  if (Engine::Resources::FindFile("localization", {".json"})) {
    // JSON that fails to load leaves the slot empty, so the CSV is tried next. JSON that loads but
    // is not an object fills the slot with an empty table, and the CSV is not tried.
    if (auto json = Engine::Resources::LoadJson("localization")) slot = FromJson(*json);
  }
  if (!slot) {
    slot = std::make_shared<Localization>();
    slot->name = "Localization";
    if (auto csv = Engine::Resources::LoadText("localization.csv")) {
      slot->ImportCSVText(*csv);
    } else {
      // The empty instance stays in the slot, so later calls return it without searching again
      // until ResetDefault.
      Log::Error("Localization: neither localization.json nor localization.csv was found; texts stay as built");
    }
  }
  return slot;
}

// Holders of the old instance keep it, with its bound components; the next Default call loads a
// new one that has none.
void Localization::ResetDefault() { DefaultSlot().reset(); }

}  // namespace Corvane
