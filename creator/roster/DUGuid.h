#pragma once
// New GUIDs in their 36-character text form (8-4-4-4-12 lower-case hexadecimal digits, version
// 4): the names of placed objects, snapshot pictures and captured pictures.
#include <string>

namespace DUGuid {
/// A fresh random GUID, e.g. "3f2b8c1e-0d4a-4c6b-9e21-7a5d3c9b1f04".
std::string NewGuid();
/// True when text has the 36-character GUID form.
bool IsGuid(const std::string& text);
}  // namespace DUGuid
