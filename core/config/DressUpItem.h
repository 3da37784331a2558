#pragma once
// The records the catalogue and colour list assets hold. Items are shared: the list accessors
// hand out the stored records, so a setter on one changes the catalogue for the rest of the run.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SpriteSource.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"

namespace Nimbra::Scriptables {

/// One wearable or placeable item of a catalogue.
struct DressUpItem {
  static constexpr const char* kIndexOutOfRange = "index out of range:{0}";

  Engine::Vector2 offset{0, 0};
  Engine::Vector3 scale{1, 1, 1};
  /// Pictures in order; for hair one per colour variant. Named, not held: a picture is decoded
  /// when something shows it.
  std::vector<Engine::SpriteSource> sprites;
  std::string key;
  float weight = 0;
  bool adsLock = false;
  /// Analytics event logged when the item is chosen; empty means none.
  std::string eventName;

  /// The picture at index (decoded now when it is not kept); null with the warning
  /// "index out of range:{0}" outside the pictures.
  Engine::SpritePtr GetSprite(int index) const;
  /// Where the picture at index comes from (empty, with the same warning, outside them).
  Engine::SpriteSource GetSpriteSource(int index) const;
};

/// The same record without a weight (kept for content that uses it; the game reads DressUpItem).
struct DressUpHairItem {
  Engine::Vector2 offset{0, 0};
  Engine::Vector3 scale{1, 1, 1};
  std::vector<Engine::SpriteSource> sprites;
  std::string key;
  bool adsLock = false;
  std::string eventName;

  Engine::SpritePtr GetSprite(int index) const;
  Engine::SpriteSource GetSpriteSource(int index) const;
};

/// A picture with its colour.
struct SpriteColor {
  Engine::SpritePtr sprite;
  Engine::Color color;
};

/// Two asset keys: the item to show and the target it opens.
struct MenuItem {
  std::string itemAddress;
  std::string targetAddress;
};

using DressUpItemPtr = std::shared_ptr<DressUpItem>;
using DressUpHairItemPtr = std::shared_ptr<DressUpHairItem>;
using SpriteColorPtr = std::shared_ptr<SpriteColor>;
using MenuItemPtr = std::shared_ptr<MenuItem>;

}  // namespace Nimbra::Scriptables
