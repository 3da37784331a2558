/*
 * Implements a tagged value: type_ says which single field counts, and a factory starts from a
 * default Variant and sets both. Comparing, hashing and printing switch on that tag and read just
 * the matching field, with the reference kinds sharing the default branch through Reference().
 * Dates and durations are held as text and parsed whenever they are read. Equals and GetHashCode
 * must change together, since equal variants have to hash alike to work as keys.
 */
#include "core/variant/Variant.h"

#include <cmath>
#include <functional>

#include "core/variant/StringExtension.h"

namespace Nimbra::Structs {
namespace {

// Treats two NaNs as equal, unlike ==, so a Float or Double variant holding NaN equals itself and
// can be found again as a key.
template <class F>
bool SameFloat(F a, F b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

// Hashes that agree with SameFloat: every NaN alike, and 0 with -0.
template <class F>
std::size_t HashFloat(F value) {
  // NaNs can differ in their bits, so std::hash could tell apart two that SameFloat calls equal.
  if (std::isnan(value)) return 0x7fc00000u;
  if (value == F(0)) return 0;
  return std::hash<F>()(value);
}

// The result depends on the running seed, so order matters: (1, 2) and (2, 1) normally hash
// differently.
std::size_t Mix(std::size_t seed, std::size_t h) {
  return seed ^ (h + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

template <class... F>
std::size_t HashFloats(F... values) {
  std::size_t seed = 0;
  ((seed = Mix(seed, HashFloat(values))), ...);
  return seed;
}

}  // namespace

Variant Variant::FromBool(bool value) {
  Variant v;
  v.type_ = Type::Bool;
  v._bool = value;
  return v;
}
Variant Variant::FromInt(std::int32_t value) {
  Variant v;
  v.type_ = Type::Int;
  v._int = value;
  return v;
}
Variant Variant::FromFloat(float value) {
  Variant v;
  v.type_ = Type::Float;
  v._float = value;
  return v;
}
Variant Variant::FromLong(std::int64_t value) {
  Variant v;
  v.type_ = Type::Long;
  v._long = value;
  return v;
}
Variant Variant::FromDouble(double value) {
  Variant v;
  v.type_ = Type::Double;
  v._double = value;
  return v;
}
Variant Variant::FromString(std::string value) {
  Variant v;
  v.type_ = Type::String;
  v._string = std::move(value);
  return v;
}
// The text is stored as given, without a check; one that does not parse shows up later as the
// default in dateTime().
Variant Variant::FromDateTime(std::string text) {
  Variant v;
  v.type_ = Type::DateTime;
  v._dateTime = std::move(text);
  return v;
}
Variant Variant::FromTimeSpan(std::string text) {
  Variant v;
  v.type_ = Type::TimeSpan;
  v._timeSpan = std::move(text);
  return v;
}
Variant Variant::FromColor(Engine::Color value) {
  Variant v;
  v.type_ = Type::Color;
  v._color = value;
  return v;
}
Variant Variant::FromVector2(Engine::Vector2 value) {
  Variant v;
  v.type_ = Type::Vector2;
  v._vector2 = value;
  return v;
}
Variant Variant::FromVector3(Engine::Vector3 value) {
  Variant v;
  v.type_ = Type::Vector3;
  v._vector3 = value;
  return v;
}
Variant Variant::FromRect(Engine::Rect value) {
  Variant v;
  v.type_ = Type::Rect;
  v._rect = value;
  return v;
}
Variant Variant::FromBounds(Engine::Bounds value) {
  Variant v;
  v.type_ = Type::Bounds;
  v._bounds = value;
  return v;
}
Variant Variant::FromReference(Type kind, ObjectRef target) {
  Variant v;
  switch (kind) {
    case Type::Sprite:
      v._sprite = std::move(target);
      break;
    case Type::Material:
      v._material = std::move(target);
      break;
    case Type::Texture:
      v._texture = std::move(target);
      break;
    case Type::TextAsset:
      v._textAsset = std::move(target);
      break;
    case Type::AudioClip:
      v._audioClip = std::move(target);
      break;
    case Type::SceneObject:
      v._sceneObject = std::move(target);
      break;
    case Type::ConfigAsset:
      v._configAsset = std::move(target);
      break;
    default:
      return v;  // not a reference kind: stays Unknown
  }
  // Set only once a slot has been filled, so a kind such as Type::Int has returned above, still
  // Unknown and with its target dropped.
  v.type_ = kind;
  return v;
}
Variant Variant::FromLayerMask(std::int32_t mask) {
  Variant v;
  v.type_ = Type::LayerMask;
  v._layerMask = mask;
  return v;
}

// Each call parses again, and a malformed text gives a default value of zero ticks; two different
// malformed texts therefore compare equal.
DateTime Variant::dateTime() const { return DateTime::Parse(_dateTime).value_or(DateTime()); }
TimeSpan Variant::timeSpan() const { return TimeSpan::Parse(_timeSpan).value_or(TimeSpan()); }

// Points into this Variant, so the pointer is valid only as long as the object is. Null marks a
// kind that is not a reference; the default branches of Equals, GetHashCode and ToString
// dereference without testing, so a new value kind needs its own case in each of them.
const Variant::ObjectRef* Variant::Reference() const {
  switch (type_) {
    case Type::Sprite:
      return &_sprite;
    case Type::Material:
      return &_material;
    case Type::Texture:
      return &_texture;
    case Type::TextAsset:
      return &_textAsset;
    case Type::AudioClip:
      return &_audioClip;
    case Type::SceneObject:
      return &_sceneObject;
    case Type::ConfigAsset:
      return &_configAsset;
    default:
      return nullptr;
  }
}

bool Variant::Equals(const Variant& o) const {
  // There is no conversion between kinds: Int 1 and Long 1 differ.
  if (type_ != o.type_) return false;
  switch (type_) {
    case Type::Unknown:
      return true;
    case Type::Bool:
      return _bool == o._bool;
    case Type::Int:
      return _int == o._int;
    case Type::Float:
      return SameFloat(_float, o._float);
    case Type::Long:
      return _long == o._long;
    case Type::Double:
      return SameFloat(_double, o._double);
    case Type::String:
      return _string == o._string;
    case Type::DateTime:
      return dateTime() == o.dateTime();
    case Type::TimeSpan:
      // Compares parsed ticks, so "1" and "1.00:00:00" are equal, both being one day.
      return timeSpan() == o.timeSpan();
    case Type::Color:
      return SameFloat(_color.r, o._color.r) && SameFloat(_color.g, o._color.g) && SameFloat(_color.b, o._color.b) &&
             SameFloat(_color.a, o._color.a);
    case Type::Vector2:
      return _vector2 == o._vector2;
    case Type::Vector3:
      return _vector3 == o._vector3;
    case Type::Rect:
      return SameFloat(_rect.x, o._rect.x) && SameFloat(_rect.y, o._rect.y) && SameFloat(_rect.width, o._rect.width) &&
             SameFloat(_rect.height, o._rect.height);
    case Type::Bounds:
      return _bounds.center == o._bounds.center && _bounds.extents() == o._bounds.extents();
    case Type::LayerMask:
      return _layerMask == o._layerMask;
    default:
      // The tags match and no value kind gets here, so both pointers are set.
      return *Reference() == *o.Reference();
  }
}

std::size_t Variant::GetHashCode() const {
  const std::size_t kind = std::hash<int>()(static_cast<int>(type_));
  std::size_t slot = 0;
  switch (type_) {
    case Type::Unknown:
      return kind;
    case Type::Bool:
      slot = std::hash<bool>()(_bool);
      break;
    case Type::Int:
      slot = std::hash<std::int32_t>()(_int);
      break;
    case Type::Float:
      slot = HashFloat(_float);
      break;
    case Type::Long:
      slot = std::hash<std::int64_t>()(_long);
      break;
    case Type::Double:
      slot = HashFloat(_double);
      break;
    case Type::String:
      slot = std::hash<std::string>()(_string);
      break;
    case Type::DateTime:
      // Hashes the ticks, not the text: DateTime equality looks at ticks alone, so two spellings
      // of one clock reading, even with different zones, must land on the same hash.
      slot = std::hash<std::int64_t>()(dateTime().Ticks());
      break;
    case Type::TimeSpan:
      slot = std::hash<std::int64_t>()(timeSpan().Ticks());
      break;
    case Type::Color:
      slot = HashFloats(_color.r, _color.g, _color.b, _color.a);
      break;
    case Type::Vector2:
      slot = HashFloats(_vector2.x, _vector2.y);
      break;
    case Type::Vector3:
      slot = HashFloats(_vector3.x, _vector3.y, _vector3.z);
      break;
    case Type::Rect:
      slot = HashFloats(_rect.x, _rect.y, _rect.width, _rect.height);
      break;
    case Type::Bounds: {
      // Uses centre and extents, the same two values Equals compares.
      const Engine::Vector3 c = _bounds.center, e = _bounds.extents();
      slot = HashFloats(c.x, c.y, c.z, e.x, e.y, e.z);
      break;
    }
    case Type::LayerMask:
      slot = std::hash<std::int32_t>()(_layerMask);
      break;
    default: {
      // A dead handle equals an empty one, so both hash alike.
      const ObjectRef& r = *Reference();
      slot = r ? std::hash<ObjectRef>()(r) : 0;
      break;
    }
  }
  // Equal variants agree in both parts and so hash alike. OR can map different slots to one
  // result, as kind 2 with slot 1 or 3 gives 3 both times, so a match still needs Equals.
  return kind | slot;
}

std::string Variant::ToString() const {
  using Extensions::SaveToString;
  std::string text;
  switch (type_) {
    case Type::Unknown:
      text = TypeName(type_);
      break;
    case Type::Bool:
      text = SaveToString(_bool);
      break;
    case Type::Int:
      text = SaveToString(_int);
      break;
    case Type::Float:
      text = SaveToString(_float);
      break;
    case Type::Long:
      text = SaveToString(static_cast<long long>(_long));
      break;
    case Type::Double:
      text = SaveToString(_double);
      break;
    case Type::String:
      text = _string;
      break;
    case Type::DateTime:
      // The display form leaves out fraction and zone; SaveToString would keep both.
      text = dateTime().ToString();
      break;
    case Type::TimeSpan:
      text = timeSpan().ToString();
      break;
    case Type::Color:
      text = SaveToString(_color);
      break;
    case Type::Vector2:
      text = SaveToString(_vector2);
      break;
    case Type::Vector3:
      text = SaveToString(_vector3);
      break;
    case Type::Rect:
      text = SaveToString(_rect);
      break;
    case Type::Bounds:
      text = SaveToString(_bounds);
      break;
    case Type::LayerMask:
      text = SaveToString(_layerMask);
      break;
    default: {
      const ObjectRef& r = *Reference();
      // Name() is called only on a live handle; an empty or dead one prints "null".
      text = r ? r->Name() : "null";
      break;
    }
  }
  // An Int of 5 gives "<Int>:5", and an Unknown variant "<Unknown>:Unknown".
  return std::string("<") + TypeName(type_) + ">:" + text;
}

// Looks the name up by position, so the table must list names in the order of the Type enumerators
// and grow with them. A value past the end, or a negative one, which the cast makes huge, gives
// "Unknown".
const char* Variant::TypeName(Type type) {
  static constexpr const char* names[] = {"Unknown",   "Bool",        "Int",         "Float",    "Long",    "Double",
                                          "String",    "DateTime",    "TimeSpan",    "Color",    "Vector2", "Vector3",
                                          "Rect",      "Bounds",      "Sprite",      "Material", "Texture", "TextAsset",
                                          "AudioClip", "SceneObject", "ConfigAsset", "LayerMask"};
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(names) ? names[index] : "Unknown";
}

}  // namespace Nimbra::Structs
