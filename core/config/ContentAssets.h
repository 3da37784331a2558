#pragma once
// ContentAssets: makes the configuration assets from the JSON content files (DESIGN §5: JSON
// stands in for editor-made assets) and shares them: each resource path is read once per run.
// A file that is missing or of the wrong shape logs an error and gives an empty asset (never
// null), so a reader sees "no items" rather than crashing; single bad entries are skipped with
// a warning. Pictures are resource paths ("art/icons/HairItems/clothes1_0", an ".svg"/".png"
// ending or a missing "art/" prefix is tolerated), kept as paths: Engine::Resources decodes a
// picture when something shows it, so loading every catalogue decodes nothing.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/config/ListAssets.h"
#include "core/config/ScriptableDictionaries.h"

namespace Nimbra::Scriptables {

class ContentAssets {
 public:
  /// The catalogue "catalogues/<name>" ({"name", "objects": [DressUpItem…]}).
  static std::shared_ptr<DressUpItems> LoadDressUpItems(const std::string& name);
  /// Every catalogue Catalogues.json names (peopleItems and mainPanelItems), by name.
  static std::shared_ptr<ScriptableAssetDictionary> LoadCatalogue();
  /// A key → text asset from "config/<name>" (a JSON object; numbers and booleans become text).
  static std::shared_ptr<ScriptableStringDictionary> LoadStringDictionary(const std::string& name);
  /// A key → colour asset from "config/<name>" (a JSON object of RGBA arrays).
  static std::shared_ptr<ScriptableColorDictionary> LoadColorDictionary(const std::string& name);
  /// A colour list from "config/<name>": {"colors": [RGBA…]} or [{"color"|"swatch": RGBA}…].
  static std::shared_ptr<Colors> LoadColors(const std::string& name);

  /// Parses a catalogue; the items name their pictures when resolveSprites (else they name
  /// none; the paths are kept in spritePaths when given).
  static std::shared_ptr<DressUpItems> DressUpItemsFromJson(
      const nlohmann::json& json, bool resolveSprites, std::vector<std::vector<std::string>>* spritePaths = nullptr);
  /// The resource path a content file names a picture by.
  static std::string SpriteResourcePath(std::string path);
  /// Forgets the shared assets (tests, tools).
  static void Reset();
  /// Forgets the shared string table `name`, so that the next load reads the file afresh.
  static void ForgetStringDictionary(const std::string& name);
};

}  // namespace Nimbra::Scriptables
