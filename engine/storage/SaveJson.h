#pragma once
// The save file as JSON, for the save tools and for people reading a player's save: top-level
// keys and record entries in their order of writing, every value as a one-member object naming
// its kind, e.g. {"localPosition": {"vector3": [1, 2, 0]}}, and every record as
// {"record": {...}}. Floats print in their shortest exact form; NaN and infinities as the
// strings "NaN", "Infinity" and "-Infinity".
#include <string>

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"

namespace Engine::SaveJson {

/// The entries as indented JSON text.
std::string Format(const SaveFileContents& contents);
/// A preference file's entries as a JSON object of strings, sorted by key.
std::string Format(const PreferenceFileContents& contents);

}  // namespace Engine::SaveJson
