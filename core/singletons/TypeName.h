#pragma once
// The simple name of a type as written in code, without namespaces or template arguments
// ("Nimbra::AudioManager" -> "AudioManager"). Used to find per-type resources by name.
#include <string>
#include <typeinfo>

namespace Nimbra::Utils {

/// Simple name from a mangled type name (what typeid(T).name() returns).
std::string SimpleTypeName(const char* mangled);

template <class T>
std::string SimpleTypeName() {
  return SimpleTypeName(typeid(T).name());
}

}  // namespace Nimbra::Utils
