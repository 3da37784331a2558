#pragma once
// The sprite library: sprites by (category, label). A SpriteLibraryAsset holds the table; the
// SpriteLibrary component puts one on an object and its children, and SpriteResolver shows
// the sprite of its category and current label on the SpriteRenderer of its object. The
// default library (used where no component is found above a resolver) holds every baked
// sprite whose manifest entry has a category and label, plus what code adds.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {

class SpriteLibraryAsset {
 public:
  /// Adds or replaces the sprite of (category, label).
  void AddSprite(const std::string& category, const std::string& label, SpritePtr sprite);
  /// Adds (category, label) loaded on first use from a resource path.
  void AddResource(const std::string& category, const std::string& label, std::string resourcePath);
  /// The sprite, or null when the pair is unknown or does not load.
  SpritePtr GetSprite(const std::string& category, const std::string& label) const;
  bool Has(const std::string& category, const std::string& label) const;
  std::vector<std::string> GetCategoryNames() const;
  /// Labels of a category, in the order they were added.
  std::vector<std::string> GetCategoryLabelNames(const std::string& category) const;

  /// The shared default library (filled from the art manifest on first use).
  static const std::shared_ptr<SpriteLibraryAsset>& Default();
  /// Empties the default library; it refills from the manifest on next use (tests).
  static void ResetDefault();

 private:
  struct Item {
    std::string label;
    mutable SpritePtr sprite;
    std::string resourcePath;
  };
  const Item* Find(const std::string& category, const std::string& label) const;
  std::map<std::string, std::vector<Item>> categories_;
};

class SpriteLibrary : public Behaviour {
 public:
  const std::shared_ptr<SpriteLibraryAsset>& Asset() const { return asset_; }
  void SetAsset(std::shared_ptr<SpriteLibraryAsset> asset);
  SpritePtr GetSprite(const std::string& category, const std::string& label) const;

 private:
  std::shared_ptr<SpriteLibraryAsset> asset_;
};

class SpriteResolver : public Behaviour {
 public:
  const std::string& GetCategory() const { return category_; }
  const std::string& GetLabel() const { return label_; }
  /// Switches to (category, label) and shows its sprite at once. A pair the library lacks
  /// clears the renderer's sprite (with a warning).
  void SetCategoryAndLabel(const std::string& category, const std::string& label);
  /// Shows the sprite of the current pair again (after the library changed).
  bool ResolveSpriteToSpriteRenderer();
  /// The library in use: a SpriteLibrary on this object or above, else the default one.
  const SpriteLibraryAsset* Library() const;

 protected:
  void Awake() override;

 private:
  std::string category_;
  std::string label_;
};

}  // namespace Engine
