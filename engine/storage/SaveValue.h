#pragma once
// One value of the save file. Every value remembers its kind, so what the game stores as an
// integer comes back as an integer and never as text or a float.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

/// The kinds a saved value can have; the numbers are part of the file format.
enum class SaveKind : std::uint8_t { Text = 1, Int = 2, Bool = 3, Vector2 = 4, Vector3 = 5, Quaternion = 6, Color = 7 };

/// The kind's name as the save tools print it ("text", "int", "bool", "vector2", ...).
std::string_view SaveKindName(SaveKind kind);
/// The kind for a printed name, or nothing.
std::optional<SaveKind> SaveKindFromName(std::string_view name);

class SaveValue {
 public:
  using Storage = std::variant<std::string, std::int32_t, bool, Vector2, Vector3, Quaternion, Color>;

  SaveValue() : value_(std::string()) {}
  SaveValue(std::string text) : value_(std::move(text)) {}
  SaveValue(const char* text) : value_(std::string(text ? text : "")) {}
  SaveValue(char* text) : SaveValue(static_cast<const char*>(text)) {}
  SaveValue(std::string_view text) : value_(std::string(text)) {}
  SaveValue(std::int32_t number) : value_(number) {}
  SaveValue(bool flag) : value_(flag) {}
  SaveValue(Vector2 v) : value_(v) {}
  SaveValue(Vector3 v) : value_(v) {}
  SaveValue(Quaternion q) : value_(q) {}
  SaveValue(Color c) : value_(c) {}
  // Kinds the file cannot hold: refuse them instead of converting silently.
  SaveValue(float) = delete;
  SaveValue(double) = delete;
  SaveValue(std::int64_t) = delete;
  SaveValue(std::uint32_t) = delete;
  template <class T>
  SaveValue(T*) = delete;  // a pointer would otherwise become a bool

  /// The kind this value was made with.
  SaveKind Kind() const { return static_cast<SaveKind>(value_.index() + 1); }
  /// True when the value holds a T.
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(value_);
  }
  /// The value as T, or nullptr when it is of another kind. Valid while this value lives unchanged.
  template <class T>
  const T* TryGet() const {
    return std::get_if<T>(&value_);
  }
  const Storage& Raw() const { return value_; }

  bool operator==(const SaveValue& other) const;

 private:
  Storage value_;
};

}  // namespace Engine
