/*
 * Wraps a dictionary in a config asset and forwards reads, writes and removals to it. Reads look
 * the key up without inserting it and return a copy, so a later Set or Remove cannot invalidate
 * what a caller holds. One template carries this logic for the whole `dict` family, and a macro
 * stamps out a named class per value type.
 */
#pragma once
// Keyed configuration assets: each holds one serialisable dictionary from string to a value
// type, read with a default for missing keys. ConfigDictionary names its dictionary `config`;
// the Scriptable…Dictionary family names it `dict`.
#include <string>
#include <utility>

#include "core/config/ConfigAsset.h"
#include "core/config/Dictionaries.h"

namespace Nimbra::Scriptables {

// TDictionary must offer Find, operator[] and Remove. TValue has to be exactly its value type,
// because the result of Find is bound to a const TValue*; a dictionary of int paired with long
// would not compile.
template <class TDictionary, class TValue>
class ScriptableDictionary : public ConfigAsset {
 public:
  TDictionary dict;

  /// The stored value of key, else defaultValue.
  TValue Get(const std::string& key, TValue defaultValue) const {
    // Find is used because operator[] would add an empty entry for a missing key and cannot be
    // called on a const dictionary.
    const TValue* found = dict.Find(key);
    return found ? *found : std::move(defaultValue);
  }
  /// Stores value under key, replacing any previous value.
  void Set(const std::string& key, TValue value) { dict[key] = std::move(value); }
  /// Removes key; true if it was present.
  bool Remove(const std::string& key) { return dict.Remove(key); }
};

// Repeats the ScriptableDictionary operations for strings without deriving from it, so a change of
// behaviour there has to be made here too.
class ConfigDictionary : public ConfigAsset {
 public:
  Containers::StringDictionary config;

  std::string Get(const std::string& key, std::string defaultValue) const {
    // Only a missing key selects the default. If "lang" is stored as an empty string, Get("lang",
    // "en") returns the empty string, not "en".
    const std::string* found = config.Find(key);
    return found ? *found : std::move(defaultValue);
  }
  // operator[] creates a missing entry before the assignment fills it, so new and existing keys
  // take the same path.
  void Set(const std::string& key, std::string value) { config[key] = std::move(value); }
  bool Remove(const std::string& key) { return config.Remove(key); }
};

// Dict is given without its namespace, since the macro adds Containers::, while Value is used as
// written. A Value with a comma outside parentheses, such as a two-argument template, would be
// split into extra macro arguments and needs an alias first. Each use defines a new class, so two
// of them are never the same type.
#define NIMBRA_SCRIPTABLE_DICTIONARY(Name, Dict, Value) \
  class Name : public ScriptableDictionary<Containers::Dict, Value> {};
// The macro supplies the closing semicolon, so the rows have none. For the list rows Get copies
// the whole vector; edits to that copy reach the asset only through Set.
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableStringDictionary, StringDictionary, std::string)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableBoolDictionary, BoolDictionary, bool)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableIntDictionary, IntDictionary, int)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableLongDictionary, LongDictionary, long)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableFloatDictionary, FloatDictionary, float)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableDoubleDictionary, DoubleDictionary, double)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableColorDictionary, ColorDictionary, Engine::Color)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableVector2Dictionary, Vector2Dictionary, Engine::Vector2)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableVector3Dictionary, Vector3Dictionary, Engine::Vector3)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableRectDictionary, RectDictionary, Engine::Rect)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableBoundsDictionary, BoundsDictionary, Engine::Bounds)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableAnimationCurveDictionary, AnimationCurveDictionary, Engine::AnimationCurve)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableSceneObjectDictionary, SceneObjectDictionary, Engine::Ref<Engine::SceneObject>)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableTransformDictionary, TransformDictionary, Engine::Ref<Engine::Transform>)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableAssetDictionary, ConfigAssetDictionary, ConfigAssetPtr)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableTextAssetDictionary, TextAssetDictionary, Containers::TextAssetPtr)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableAudioClipDictionary, AudioClipDictionary, Engine::AudioClipPtr)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableSpriteDictionary, SpriteDictionary, Engine::SpritePtr)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableMaterialDictionary, MaterialDictionary, MaterialPtr)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableTextureDictionary, TextureDictionary, Engine::TexturePtr)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableVariantDictionary, VariantDictionary, Structs::Variant)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableStringListDictionary, StringListDictionary, std::vector<std::string>)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableSpriteListDictionary, SpriteListDictionary, std::vector<Engine::SpritePtr>)
NIMBRA_SCRIPTABLE_DICTIONARY(ScriptableSceneObjectListDictionary, SceneObjectListDictionary,
                             std::vector<Engine::Ref<Engine::SceneObject>>)
#undef NIMBRA_SCRIPTABLE_DICTIONARY

}  // namespace Nimbra::Scriptables
