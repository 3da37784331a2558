#pragma once
// Variant: a tagged value of one of 22 kinds, as configuration data holds values of any type
// (the variant lists and dictionaries). Only the slot of its kind is meaningful. Values are
// authored, not edited: a Variant is made by one of the From… factories and then only read.
// References to engine objects (sprites, clips, templates, ...) are weak handles.
#include <cstdint>
#include <string>

#include "core/variant/DateTime.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Nimbra::Structs {

class Variant {
 public:
  enum class Type {
    Unknown = 0,
    Bool = 1,
    Int = 2,
    Float = 3,
    Long = 4,
    Double = 5,
    String = 6,
    DateTime = 7,
    TimeSpan = 8,
    Color = 9,
    Vector2 = 10,
    Vector3 = 11,
    Rect = 12,
    Bounds = 13,
    Sprite = 14,
    Material = 15,
    Texture = 16,
    TextAsset = 17,
    AudioClip = 18,
    SceneObject = 19,
    ConfigAsset = 20,
    LayerMask = 21,
  };
  using ObjectRef = Engine::Ref<Engine::Object>;

  /// A value of kind Unknown.
  Variant() = default;
  static Variant FromBool(bool value);
  static Variant FromInt(std::int32_t value);
  static Variant FromFloat(float value);
  static Variant FromLong(std::int64_t value);
  static Variant FromDouble(double value);
  static Variant FromString(std::string value);
  /// The text is kept as authored and parsed when read.
  static Variant FromDateTime(std::string text);
  static Variant FromTimeSpan(std::string text);
  static Variant FromColor(Engine::Color value);
  static Variant FromVector2(Engine::Vector2 value);
  static Variant FromVector3(Engine::Vector3 value);
  static Variant FromRect(Engine::Rect value);
  static Variant FromBounds(Engine::Bounds value);
  /// A reference of one of the reference kinds (Sprite … ConfigAsset).
  static Variant FromReference(Type kind, ObjectRef target);
  static Variant FromLayerMask(std::int32_t mask);

  Type type() const { return type_; }
  bool boolValue() const { return _bool; }
  std::int32_t intValue() const { return _int; }
  float floatValue() const { return _float; }
  std::int64_t longValue() const { return _long; }
  double doubleValue() const { return _double; }
  const std::string& stringValue() const { return _string; }
  /// The date slot parsed; the zero date when it does not parse.
  DateTime dateTime() const;
  /// The duration slot parsed; zero when it does not parse.
  TimeSpan timeSpan() const;
  Engine::Color color() const { return _color; }
  Engine::Vector2 vector2() const { return _vector2; }
  Engine::Vector3 vector3() const { return _vector3; }
  Engine::Rect rect() const { return _rect; }
  Engine::Bounds bounds() const { return _bounds; }
  const ObjectRef& sprite() const { return _sprite; }
  const ObjectRef& material() const { return _material; }
  const ObjectRef& texture() const { return _texture; }
  const ObjectRef& textAsset() const { return _textAsset; }
  const ObjectRef& audioClip() const { return _audioClip; }
  const ObjectRef& sceneObject() const { return _sceneObject; }
  const ObjectRef& configAsset() const { return _configAsset; }
  std::int32_t layerMask() const { return _layerMask; }

  /// Same kind and equal slot (floats: NaN equals NaN; dates and durations by parsed value;
  /// references by identity).
  bool Equals(const Variant& other) const;
  /// False for null.
  bool Equals(const Variant* other) const { return other && Equals(*other); }
  /// Consistent with Equals.
  std::size_t GetHashCode() const;
  /// "<Kind>:" followed by the slot's text, e.g. "<Int>:5"; a default Variant gives "<Unknown>:Unknown".
  std::string ToString() const;
  bool operator==(const Variant& other) const { return Equals(other); }

  /// The name of a kind ("Int", "SceneObject", ...).
  static const char* TypeName(Type type);

 private:
  const ObjectRef* Reference() const;

  Type type_ = Type::Unknown;
  bool _bool = false;
  std::int32_t _int = 0;
  float _float = 0.0f;
  std::int64_t _long = 0;
  double _double = 0.0;
  std::string _string;
  std::string _dateTime;
  std::string _timeSpan;
  Engine::Color _color;
  Engine::Vector2 _vector2;
  Engine::Vector3 _vector3;
  Engine::Rect _rect;
  Engine::Bounds _bounds;
  ObjectRef _sprite;
  ObjectRef _material;
  ObjectRef _texture;
  ObjectRef _textAsset;
  ObjectRef _audioClip;
  ObjectRef _sceneObject;
  ObjectRef _configAsset;
  std::int32_t _layerMask = 0;
};

}  // namespace Nimbra::Structs

template <>
struct std::hash<Nimbra::Structs::Variant> {
  std::size_t operator()(const Nimbra::Structs::Variant& v) const noexcept { return v.GetHashCode(); }
};
