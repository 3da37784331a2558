#pragma once
// The shipped settings the navigation screens read from config/AppSettings (content server,
// store, documents, the cross-promotion signing key). Tests may override any of them.
#include <string>

namespace Nimbra::Navigation {

/// The setting's text, "" when the settings file lacks it.
std::string Setting(const std::string& name);
/// Replaces a setting for the rest of the run (tests; "" removes the override).
void OverrideSetting(const std::string& name, const std::string& value);
/// Drops every override (tests).
void ClearSettingOverrides();
/// True for an absolute https address with a host ("https://host/..."), the only kind the
/// game fetches or opens from outside input.
bool IsHttpsAddress(const std::string& url);
/// An address the game may fetch: https (IsHttpsAddress), or, only while tests allow it, plain
/// http to the loopback host 127.0.0.1 (their local servers have no certificate).
bool IsFetchableAddress(const std::string& url);
/// Lets tests reach their loopback servers over http (off by default; never set by the game).
void AllowLoopbackHttpForTests(bool allow);

}  // namespace Nimbra::Navigation
