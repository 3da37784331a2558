/*
 * Gives each pairing of key and value types its own named class over SerializableDictionary, which
 * supplies all the behaviour; the classes add no members. Those with single values come from a
 * macro, while those with list values are written out because they also pass a storage type as
 * third template argument.
 */
#pragma once
// The typed serialisable dictionaries the configuration assets hold. Keys are strings unless
// the name says otherwise; fonts are font file paths (the text element's font).
#include <memory>
#include <string>
#include <vector>

#include "core/config/ConfigAsset.h"
#include "core/config/SerializableDictionary.h"
#include "core/variant/Variant.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/app/SystemLanguage.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Nimbra::Containers {

using Font = std::string;
using RichFont = std::string;
using TextAssetPtr = std::shared_ptr<Engine::TextAsset>;

// Derives a class instead of naming an alias, so dictionaries with equal parameters stay distinct
// types: LanguageFontDictionary and LanguageRichFontDictionary both map a SystemLanguage to a
// std::string. Base constructors that take arguments are not inherited. A Value with a bare comma,
// such as std::map<int, int>, would be split into two macro arguments and fail to compile.
#define NIMBRA_DICTIONARY(Name, Key, Value) \
  class Name : public SerializableDictionary<Key, Value> {};
// Expands to a class BoolDictionary deriving from SerializableDictionary<std::string, bool>. In
// LongDictionary below, the width of long depends on the platform: 32 bits on Windows, 64 on
// 64-bit Linux.
NIMBRA_DICTIONARY(BoolDictionary, std::string, bool)
NIMBRA_DICTIONARY(IntDictionary, std::string, int)
NIMBRA_DICTIONARY(LongDictionary, std::string, long)
NIMBRA_DICTIONARY(FloatDictionary, std::string, float)
NIMBRA_DICTIONARY(DoubleDictionary, std::string, double)
NIMBRA_DICTIONARY(StringDictionary, std::string, std::string)
NIMBRA_DICTIONARY(ColorDictionary, std::string, Engine::Color)
NIMBRA_DICTIONARY(Vector2Dictionary, std::string, Engine::Vector2)
NIMBRA_DICTIONARY(Vector3Dictionary, std::string, Engine::Vector3)
NIMBRA_DICTIONARY(RectDictionary, std::string, Engine::Rect)
NIMBRA_DICTIONARY(BoundsDictionary, std::string, Engine::Bounds)
NIMBRA_DICTIONARY(AnimationCurveDictionary, std::string, Engine::AnimationCurve)
NIMBRA_DICTIONARY(SceneObjectDictionary, std::string, Engine::Ref<Engine::SceneObject>)
NIMBRA_DICTIONARY(TransformDictionary, std::string, Engine::Ref<Engine::Transform>)
NIMBRA_DICTIONARY(ConfigAssetDictionary, std::string, Scriptables::ConfigAssetPtr)
NIMBRA_DICTIONARY(TextAssetDictionary, std::string, TextAssetPtr)
NIMBRA_DICTIONARY(AudioClipDictionary, std::string, Engine::AudioClipPtr)
NIMBRA_DICTIONARY(SpriteDictionary, std::string, Engine::SpritePtr)
NIMBRA_DICTIONARY(MaterialDictionary, std::string, Scriptables::MaterialPtr)
NIMBRA_DICTIONARY(TextureDictionary, std::string, Engine::TexturePtr)
NIMBRA_DICTIONARY(VariantDictionary, std::string, Structs::Variant)
NIMBRA_DICTIONARY(LanguageFontDictionary, Engine::SystemLanguage, Font)
NIMBRA_DICTIONARY(LanguageRichFontDictionary, Engine::SystemLanguage, RichFont)
#undef NIMBRA_DICTIONARY

struct StringListStorage : SerializableDictionaryStorage<std::vector<std::string>> {};
// Wraps the same vector type that SpriteListDictionary has as its value, so a change of element
// type touches both.
struct SpriteListStorage : SerializableDictionaryStorage<std::vector<Engine::SpritePtr>> {};
// Elements are Ref handles, as in SceneObjectDictionary.
struct SceneObjectListStorage : SerializableDictionaryStorage<std::vector<Engine::Ref<Engine::SceneObject>>> {};

// Each key maps to a whole list, held by value in the dictionary's value type.
class StringListDictionary : public SerializableDictionary<std::string, std::vector<std::string>, StringListStorage> {};
class SpriteListDictionary
    : public SerializableDictionary<std::string, std::vector<Engine::SpritePtr>, SpriteListStorage> {};
// The value type and SceneObjectListStorage must name the same vector, as in the two classes
// above.
class SceneObjectListDictionary
    : public SerializableDictionary<std::string, std::vector<Engine::Ref<Engine::SceneObject>>,
                                    SceneObjectListStorage> {};

}  // namespace Nimbra::Containers
