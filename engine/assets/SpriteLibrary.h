#pragma once
// The sprite library: sprites by (category, label). A SpriteLibraryAsset holds the table; the
// SpriteLibrary component puts one on an object and its children, and SpriteResolver shows
// the sprite of its category and current label on the SpriteRenderer of its object. The
// default library (used where no component is found above a resolver) holds every baked
// sprite whose manifest entry has a category and label, plus what code adds.
//
// A change of label whose picture is not decoded yet does not wait for it: the picture is
// decoded on the engine's worker, the resolver keeps showing its current sprite and switches
// in the first frame after the picture arrives. A resolver that shows nothing yet (a new
// object) decodes at once, so a new character never appears part by part.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {

class SpriteRenderer;

class SpriteLibraryAsset {
 public:
  /// Adds or replaces the sprite of (category, label).
  void AddSprite(const std::string& category, const std::string& label, SpritePtr sprite);
  /// Adds (category, label) loaded on first use from a resource path.
  void AddResource(const std::string& category, const std::string& label, std::string resourcePath);
  /// The sprite, or null when the pair is unknown or does not load.
  SpritePtr GetSprite(const std::string& category, const std::string& label) const;
  bool Has(const std::string& category, const std::string& label) const;
  /// The resource path the pair's picture loads from; empty for a code sprite or an unknown pair.
  std::string ResourcePath(const std::string& category, const std::string& label) const;
  /// True when GetSprite needs no decode now (a code sprite, a decoded or empty picture, or an
  /// unknown pair).
  bool IsReady(const std::string& category, const std::string& label) const;
  /// Starts decoding the pair's picture on the worker (see Resources::RequestSprite).
  void Request(const std::string& category, const std::string& label, bool forFirstLook = false) const;
  /// Starts decoding the pictures of these labels of category, e.g. the page of a list about
  /// to be shown, so that choosing one of them shows it at once.
  void Preload(const std::string& category, const std::vector<std::string>& labels) const;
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
    SpritePtr sprite;          // a sprite added in code
    std::string resourcePath;  // or a resource, loaded through Resources (which shares it)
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
  /// Shows the sprite of the current pair again (after the library changed). When its picture
  /// is still being decoded, the renderer keeps its sprite until it arrives (returns true).
  bool ResolveSpriteToSpriteRenderer();
  /// Whether resolvers wait for pictures decoded on the worker (default) or decode at once on
  /// the main thread (tools that need every picture immediately).
  static void SetLoadInBackground(bool background);
  static bool LoadInBackground();
  /// True while this resolver waits for the picture of its current pair.
  bool IsWaitingForPicture() const { return waiting_; }
  /// The library in use: a SpriteLibrary on this object or above, else the default one.
  const SpriteLibraryAsset* Library() const;

 protected:
  void Awake() override;

 private:
  void ShowNow(SpriteRenderer* renderer, const SpriteLibraryAsset* lib);
  static void OnPicturesArrived();

  std::string category_;
  std::string label_;
  bool waiting_ = false;
  int awakeFrame_ = 0;
};

}  // namespace Engine
