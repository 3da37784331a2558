#pragma once
// Enumeration texts. C++ has no member names at run time, so an enumeration that wants its
// members written by name declares them next to itself, found by argument-dependent lookup:
//
//   enum class Quality { Low, High };
//   constexpr std::array<std::pair<Quality, std::string_view>, 2> EnumMembers(Quality) {
//     return {{{Quality::Low, "Low"}, {Quality::High, "High"}}};
//   }
//
// Without that declaration values are written as numbers.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/app/Log.h"
#include "core/variant/NumberText.h"

namespace Nimbra::Extensions {

template <class E>
concept Enumeration = std::is_enum_v<E>;

template <class E>
concept NamedEnumeration = Enumeration<E> && requires(E e) {
  EnumMembers(e);
};

struct EnumExtension {
  /// The member's name, or its number when no member has this value.
  template <Enumeration E>
  static std::string SaveToString(E value) {
    if constexpr (NamedEnumeration<E>) {
      for (const auto& [member, name] : EnumMembers(E{}))
        if (member == value) return std::string(name);
    }
    return Text::FormatInt(static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)));
  }

  /// A member name (any letter case when ignoreCase) or a number, blanks around allowed. A text
  /// that is neither logs the reason as an error and fails.
  template <Enumeration E>
  static bool Parse(std::string_view text, bool ignoreCase, E& to) {
    const std::string_view trimmed = Text::Trim(text);
    if constexpr (NamedEnumeration<E>) {
      for (const auto& [member, name] : EnumMembers(E{})) {
        if (ignoreCase ? Text::EqualsIgnoreCase(trimmed, name) : trimmed == name) {
          to = member;
          return true;
        }
      }
    }
    if (auto number = Text::ParseInt64(trimmed)) {
      using U = std::underlying_type_t<E>;
      if (std::in_range<U>(*number)) {
        to = static_cast<E>(static_cast<U>(*number));
        return true;
      }
    }
    Log::ErrorFormat("Requested value '{0}' was not found.", text);
    return false;
  }
};

}  // namespace Nimbra::Extensions
