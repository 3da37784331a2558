#pragma once
// The named list assets. Catalogues (DressUpItems) and colour lists (SpriteColors) add per-field
// access by element index; the accessors check the index like Get (std::out_of_range) and treat
// a null element as having empty fields.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/Log.h"
#include "core/config/DressUpItem.h"
#include "core/config/Objects.h"
#include "core/variant/Variant.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Nimbra::Scriptables {

/// Per-field access shared by the two catalogue shapes.
template <class Item>
class ItemObjects : public Objects<std::shared_ptr<Item>> {
 public:
  Engine::Vector2 GetOffset(int i) const { return Item_(i) ? Item_(i)->offset : Engine::Vector2{}; }
  Engine::Vector3 GetScale(int i) const { return Item_(i) ? Item_(i)->scale : Engine::Vector3{1, 1, 1}; }
  /// The item's pictures; null when the item is null.
  const std::vector<Engine::SpriteSource>* GetSprites(int i) const { return Item_(i) ? &Item_(i)->sprites : nullptr; }
  std::string GetKey(int i) const { return Item_(i) ? Item_(i)->key : std::string(); }
  bool GetAdsLock(int i) const { return Item_(i) && Item_(i)->adsLock; }
  std::string GetEventName(int i) const { return Item_(i) ? Item_(i)->eventName : std::string(); }
  void SetOffset(int i, Engine::Vector2 v) { Ensure(i)->offset = v; }
  void SetScale(int i, Engine::Vector3 v) { Ensure(i)->scale = v; }
  void SetSprites(int i, std::vector<Engine::SpriteSource> v) { Ensure(i)->sprites = std::move(v); }
  void SetKey(int i, std::string v) { Ensure(i)->key = std::move(v); }
  void SetAdsLock(int i, bool v) { Ensure(i)->adsLock = v; }
  void SetEventName(int i, std::string v) { Ensure(i)->eventName = std::move(v); }

 private:
  const std::shared_ptr<Item>& Item_(int i) const { return this->Get(i); }
  const std::shared_ptr<Item>& Ensure(int i) {
    auto& item = this->Get(i);
    if (!item) item = std::make_shared<Item>();
    return item;
  }
};

class DressUpItems : public ItemObjects<DressUpItem> {};
class DressUpHairItems : public ItemObjects<DressUpHairItem> {};

class SpriteColors : public Objects<SpriteColorPtr> {
 public:
  Engine::SpritePtr GetSprite(int i) const { return Get(i) ? Get(i)->sprite : nullptr; }
  Engine::Color GetColor(int i) const { return Get(i) ? Get(i)->color : Engine::Color{}; }
  void SetSprite(int i, Engine::SpritePtr s) { Ensure(i)->sprite = std::move(s); }
  void SetColor(int i, Engine::Color c) { Ensure(i)->color = c; }

 private:
  const SpriteColorPtr& Ensure(int i) {
    auto& item = Get(i);
    if (!item) item = std::make_shared<SpriteColor>();
    return item;
  }
};

class MenuItems : public Objects<MenuItemPtr> {
 public:
  std::string GetItemAddress(int i) const { return Get(i) ? Get(i)->itemAddress : std::string(); }
  std::string GetTargetAddress(int i) const { return Get(i) ? Get(i)->targetAddress : std::string(); }
  void SetItemAddress(int i, std::string a) { Ensure(i)->itemAddress = std::move(a); }
  void SetTargetAddress(int i, std::string a) { Ensure(i)->targetAddress = std::move(a); }

 private:
  const MenuItemPtr& Ensure(int i) {
    auto& item = Get(i);
    if (!item) item = std::make_shared<MenuItem>();
    return item;
  }
};

class Strings : public Objects<std::string> {};
/// Asset keys of the keyed loader.
class Addresses : public Strings {};
class Booleans : public Objects<bool> {};
class Integers : public Objects<int> {};
class Longs : public Objects<long> {};
class Floats : public Objects<float> {};
class Doubles : public Objects<double> {};
class Colors : public Objects<Engine::Color> {};
class Vector2s : public Objects<Engine::Vector2> {};
class Vector3s : public Objects<Engine::Vector3> {};
class Rects : public Objects<Engine::Rect> {};
class Boundes : public Objects<Engine::Bounds> {};
class Variants : public Objects<Structs::Variant> {};
class Sprites : public Objects<Engine::SpritePtr> {};
class Transforms : public Objects<Engine::Ref<Engine::Transform>> {};
/// A key of the keyed loader naming one asset, or a label naming several.
struct AssetReference {
  std::string key;
};
struct AssetLabelReference {
  std::string label;
};
class AssetReferences : public Objects<AssetReference> {};
class AssetLabelReferences : public Objects<AssetLabelReference> {};

/// Lists of named engine objects (T is a shared pointer to something with Name() or `name`).
template <class T>
class EngineObjectsOf : public Objects<T> {
 public:
  std::vector<std::string> ToNameArray() const {
    std::vector<std::string> names;
    for (const T& o : this->objects) names.push_back(NameOf(o));
    return names;
  }
  std::vector<std::string> ToNameList() const { return ToNameArray(); }
  /// Name → object; a repeated name logs a warning and keeps the first object.
  std::map<std::string, T> ToDictionary() const {
    std::map<std::string, T> byName;
    for (const T& o : this->objects) {
      const std::string name = NameOf(o);
      if (!byName.emplace(name, o).second)
        Log::WarningFormat("EngineObjects: duplicate name {0}; the first is kept", name);
    }
    return byName;
  }

 protected:
  static std::string NameOf(const T& o) {
    if (!o) return {};
    if constexpr (requires { o->Name(); })
      return std::string(o->Name());
    else
      return o->name;
  }
};

struct EngineObjectBase {
  virtual ~EngineObjectBase() = default;
  std::string name;
};
class EngineObjects : public EngineObjectsOf<std::shared_ptr<EngineObjectBase>> {};
/// Object templates of the keyed loader / Templates registry.
class ObjectTemplates : public EngineObjectsOf<Engine::TemplatePtr> {
 public:
  /// A copy of the template at index, named like the template; null for a missing element.
  Engine::SceneObject* Instantiate(int index) const { return Instantiate(index, nullptr, false); }
  Engine::SceneObject* Instantiate(int index, Engine::Transform* parent, bool worldPositionStays) const;
};
class AudioClips : public EngineObjectsOf<Engine::AudioClipPtr> {};
class Materials : public EngineObjectsOf<MaterialPtr> {};
class TextAssets : public EngineObjectsOf<std::shared_ptr<Engine::TextAsset>> {};
class Textures : public EngineObjectsOf<Engine::TexturePtr> {};
class ConfigAssets : public EngineObjectsOf<ConfigAssetPtr> {};

}  // namespace Nimbra::Scriptables
