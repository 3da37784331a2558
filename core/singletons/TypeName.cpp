#include "core/singletons/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Nimbra::Utils {

std::string SimpleTypeName(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string full = status == 0 && demangled ? demangled.get() : mangled;
  // Drop template arguments, then everything up to the last scope separator.
  if (auto angle = full.find('<'); angle != std::string::npos) full.erase(angle);
  if (auto scope = full.rfind("::"); scope != std::string::npos) full.erase(0, scope + 2);
  return full;
}

}  // namespace Nimbra::Utils
