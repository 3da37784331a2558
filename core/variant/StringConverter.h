#pragma once
// StringConverter<T>: the text form of T as an object, for code that is generic over the
// stored type (Prefs::Set<T>). Default() is chosen once per type: the converter for the types
// that have a text form, and null for every other type — converting such a type is a caller
// error.
#include <string>
#include <type_traits>

#include "core/variant/StringExtension.h"

namespace Nimbra::Utils {

template <class T>
class StringConverter {
 public:
  virtual ~StringConverter() = default;
  /// The text form of value.
  virtual std::string ToString(const T& value) const = 0;
  /// The converter for T, or null when T has no text form. Lives for the process.
  static const StringConverter<T>* Default();
};

// One-line delegations to the text forms.
#define NIMBRA_STRING_CONVERTER(Name, Type)                                                            \
  class Name final : public StringConverter<Type> {                                                    \
   public:                                                                                             \
    std::string ToString(const Type& value) const override { return Extensions::SaveToString(value); } \
  };
NIMBRA_STRING_CONVERTER(BoolStringConverter, bool)
NIMBRA_STRING_CONVERTER(IntStringConverter, int)
NIMBRA_STRING_CONVERTER(LongStringConverter, long)
NIMBRA_STRING_CONVERTER(FloatStringConverter, float)
NIMBRA_STRING_CONVERTER(DoubleStringConverter, double)
NIMBRA_STRING_CONVERTER(ColorStringConverter, Engine::Color)
NIMBRA_STRING_CONVERTER(Vector2StringConverter, Engine::Vector2)
NIMBRA_STRING_CONVERTER(Vector3StringConverter, Engine::Vector3)
NIMBRA_STRING_CONVERTER(RectStringConverter, Engine::Rect)
NIMBRA_STRING_CONVERTER(BoundsStringConverter, Engine::Bounds)
NIMBRA_STRING_CONVERTER(DateTimeStringConverter, Structs::DateTime)
NIMBRA_STRING_CONVERTER(TimeSpanStringConverter, Structs::TimeSpan)
#undef NIMBRA_STRING_CONVERTER

class StringStringConverter final : public StringConverter<std::string> {
 public:
  std::string ToString(const std::string& value) const override { return value; }
};

/// Enumerations are written by member name (see EnumExtension.h).
template <Extensions::Enumeration E>
class EnumStringConverter final : public StringConverter<E> {
 public:
  std::string ToString(const E& value) const override { return Extensions::EnumExtension::SaveToString(value); }
};

template <class T>
const StringConverter<T>* StringConverter<T>::Default() {
  static const StringConverter<T>* const chosen = []() -> const StringConverter<T>* {
    // Exact type identity, in this order; the first match wins.
    if constexpr (std::is_same_v<T, bool>)
      return new BoolStringConverter();
    else if constexpr (std::is_same_v<T, int>)
      return new IntStringConverter();
    else if constexpr (std::is_same_v<T, long>)
      return new LongStringConverter();
    else if constexpr (std::is_same_v<T, float>)
      return new FloatStringConverter();
    else if constexpr (std::is_same_v<T, double>)
      return new DoubleStringConverter();
    else if constexpr (std::is_same_v<T, std::string>)
      return new StringStringConverter();
    else if constexpr (std::is_enum_v<T>)
      return new EnumStringConverter<T>();
    else if constexpr (std::is_same_v<T, Engine::Color>)
      return new ColorStringConverter();
    else if constexpr (std::is_same_v<T, Engine::Vector2>)
      return new Vector2StringConverter();
    else if constexpr (std::is_same_v<T, Engine::Vector3>)
      return new Vector3StringConverter();
    else if constexpr (std::is_same_v<T, Engine::Rect>)
      return new RectStringConverter();
    else if constexpr (std::is_same_v<T, Engine::Bounds>)
      return new BoundsStringConverter();
    else if constexpr (std::is_same_v<T, Structs::DateTime>)
      return new DateTimeStringConverter();
    else if constexpr (std::is_same_v<T, Structs::TimeSpan>)
      return new TimeSpanStringConverter();
    else
      return nullptr;
  }();
  return chosen;
}

}  // namespace Nimbra::Utils
