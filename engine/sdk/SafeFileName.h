#pragma once
// File and folder names that come from callers (album names, picture names) made safe to use as
// one path component: no separators, no "." or "..", no control or shell-special characters,
// bounded length. What cannot be kept becomes '_'.
#include <string>
#include <string_view>

namespace Engine::SafeFileName {

/// Whether name can be joined onto a folder as it stands and stay inside it: not empty, no
/// separator ('/' or '\\'), not "." or "..", no drive or absolute form (':'), no control
/// character. Callers refuse names that are not, rather than repair them.
bool IsPlainName(std::string_view name);
/// One safe path component from name; fallback when nothing usable remains.
std::string Component(std::string_view name, std::string_view fallback);
/// Component(name) ending in ".jpg" or ".jpeg" (".jpg" is added otherwise).
std::string JpegName(std::string_view name, std::string_view fallback);
/// Component(name) ending in ".png" (added otherwise).
std::string PngName(std::string_view name, std::string_view fallback);
/// folder + "/" + name, or with " (2)", " (3)", ... before the extension when that exists.
std::string Unused(const std::string& folder, const std::string& name);

}  // namespace Engine::SafeFileName
