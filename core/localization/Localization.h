#pragma once
// Localization: the table of every text the player reads, one string map per language, plus
// the fonts per language and per key. Filled at authoring time from the CSV (ImportCSVFile)
// and saved as JSON (ToJsonText; the tree form ToJson / FromJson); the running game only reads
// it. The chosen language lives in the encrypted preference "Language" and is read on every
// access, so a change shows everywhere at once; the bound LocalizationEvent components are told
// when it changes.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ConfigAsset.h"
#include "core/config/Dictionaries.h"
#include "engine/app/SystemLanguage.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Corvane {

using Nimbra::Containers::Font;
using Nimbra::Containers::LanguageFontDictionary;
using Nimbra::Containers::LanguageRichFontDictionary;
using Nimbra::Containers::RichFont;
using Nimbra::Containers::SerializableDictionary;
using Nimbra::Containers::SerializableDictionaryStorage;
using Nimbra::Containers::StringDictionary;

struct LocalizationStorage : SerializableDictionaryStorage<StringDictionary> {};
struct LocalizationFontStorage : SerializableDictionaryStorage<LanguageFontDictionary> {};
struct LocalizationRichFontStorage : SerializableDictionaryStorage<LanguageRichFontDictionary> {};

class LocalizationDictionary
    : public SerializableDictionary<Engine::SystemLanguage, StringDictionary, LocalizationStorage> {};
class LocalizationFontDictionary
    : public SerializableDictionary<std::string, LanguageFontDictionary, LocalizationFontStorage> {};
class LocalizationRichFontDictionary
    : public SerializableDictionary<std::string, LanguageRichFontDictionary, LocalizationRichFontStorage> {};

class LocalizationEvent;

class Localization : public Nimbra::Scriptables::ConfigAsset {
 public:
  static constexpr const char* kLanguagePrefKey = "Language";
  static constexpr const char* kDuplicateKeyWarning = "Duplicate key: {0} at line #{1}";
  static constexpr const char* kMissingTextWarning =
      "Record has fewer fields than the header: {0} at line #{1}; missing texts are empty";

  LocalizationDictionary dictionary;
  /// CSV imported by ImportCSVFile, relative to the application's data folder.
  std::string importCSVPath = "localization.csv";
  LanguageFontDictionary languageFonts;
  LanguageRichFontDictionary languageRichFonts;
  LocalizationFontDictionary fonts;
  LocalizationRichFontDictionary richFonts;
  Engine::SystemLanguage defaultLanguage = Engine::SystemLanguage::English;
  std::vector<Engine::Ref<LocalizationEvent>> events;
  std::vector<Engine::Ref<Engine::SceneObject>> listeners;

  /// The stored language when the table has it, else defaultLanguage.
  Engine::SystemLanguage currentLanguage() const;
  /// Stores value and notifies the bound texts; ignored when already stored or not in the table.
  void SetCurrentLanguage(Engine::SystemLanguage value);
  /// The language the preference holds (the device's when unset or unreadable), before any
  /// fallback to defaultLanguage.
  Engine::SystemLanguage StoredLanguage() const;

  /// True and the text when key is in the current language's table; else false and "".
  bool GetLocalizedString(const std::string& key, std::string& value) const;
  /// That language's font, else the default language's, else nothing.
  std::optional<Font> GetLanguageFont(Engine::SystemLanguage language) const;
  std::optional<RichFont> GetLanguageRichFont(Engine::SystemLanguage language) const;
  std::optional<Font> defaultLanguageFont() const { return GetLanguageFont(defaultLanguage); }
  std::optional<Font> currentLanguageFont() const { return GetLanguageFont(currentLanguage()); }
  std::optional<RichFont> defaultLanguageRichFont() const { return GetLanguageRichFont(defaultLanguage); }
  std::optional<RichFont> currentLanguageRichFont() const { return GetLanguageRichFont(currentLanguage()); }
  /// The key's own font for the current language, else the current, else the default language's.
  std::optional<Font> GetLocalizedFont(const std::string& key) const;
  std::optional<RichFont> GetLocalizedRichFont(const std::string& key) const;

  void AddLocalizationEvent(LocalizationEvent* evt);
  void RemoveLocalizationEvent(LocalizationEvent* evt);
  void AddListener(Engine::SceneObject* listener);
  void RemoveListener(Engine::SceneObject* listener);

  /// Imports importCSVPath (under the data folder) into the table. Throws when the file cannot
  /// be opened (an authoring error). False when the reading stopped at a record left open (an
  /// unclosed quote, logged): the records before it are imported.
  bool ImportCSVFile();
  /// Imports CSV text already read; the table rules of ImportCSVFile.
  bool ImportCSVText(std::string_view csvText);

  /// The asset's JSON form: {"defaultLanguage", "importCSVPath", "dictionary": {language:
  /// {key: text}}, "languageFonts", "languageRichFonts", "fonts", "richFonts"}.
  nlohmann::ordered_json ToJson() const;
  /// ToJson().dump(2), written straight from the tables (what the import tool saves; a large
  /// table is never built as a JSON tree). Throws the JSON library's type_error, as dump does,
  /// when a text is not valid UTF-8.
  std::string ToJsonText() const;
  /// Reads the JSON form; entries of the wrong shape are skipped with a warning.
  static std::shared_ptr<Localization> FromJson(const nlohmann::json& json);
  /// The game's table: the resource "localization" (JSON), else an import of the CSV resource
  /// "localization.csv", else an empty table (error logged). Made once and shared.
  static std::shared_ptr<Localization> Default();
  /// Forgets the shared table (tests).
  static void ResetDefault();

 private:
  bool HasTable(Engine::SystemLanguage language) const { return dictionary.ContainsKey(language); }
  void NotifyLanguageChanged();
  void ImportRecords(std::vector<std::vector<std::string>> records);
};

}  // namespace Corvane
