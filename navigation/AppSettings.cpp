/*
 * Looks up settings, with overrides from a process-wide map ahead of the shipped dictionary, and
 * checks addresses by their text alone, without resolving them.
 */
#include "navigation/AppSettings.h"

#include <cctype>
#include <map>

#include "core/config/ContentAssets.h"

namespace Nimbra::Navigation {
namespace {

std::map<std::string, std::string>& Overrides() {
  static std::map<std::string, std::string> overrides;
  return overrides;
}

bool& LoopbackAllowed() {
  static bool allowed = false;
  return allowed;
}

}  // namespace

std::string Setting(const std::string& name) {
  if (auto it = Overrides().find(name); it != Overrides().end()) return it->second;
  return Scriptables::ContentAssets::LoadStringDictionary("AppSettings")->Get(name, "");
}

void OverrideSetting(const std::string& name, const std::string& value) {
  if (value.empty())
    Overrides().erase(name);
  else
    Overrides()[name] = value;
}

void ClearSettingOverrides() { Overrides().clear(); }

bool IsHttpsAddress(const std::string& url) {
  constexpr std::string_view scheme = "https://";
  // Needs at least one character after the 8 of the scheme, which also makes the read of url[8]
  // below valid.
  if (url.size() <= scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  const char first = url[scheme.size()];
  if (first == '/' || first == '?' || first == '#' || first == '@' || first == ':') return false;
  // The cast matters where char is signed: bytes from 0x80 up would be negative there and count as
  // below space.
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == '\\' || c == 0x7f) return false;
  return true;
}

bool IsFetchableAddress(const std::string& url) {
  if (IsHttpsAddress(url)) return true;
  // The match includes the colon, so a loopback address without a port is refused.
  return LoopbackAllowed() && url.rfind("http://127.0.0.1:", 0) == 0;
}

void AllowLoopbackHttpForTests(bool allow) { LoopbackAllowed() = allow; }

}  // namespace Nimbra::Navigation
