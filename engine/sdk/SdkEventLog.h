#pragma once
// Where the SDK stand-ins record what the game asked of them: one JSON object per line, appended
// to "<persistent data folder>/sdk/<name>.jsonl", each with the UTC time. Tests and scenario
// scripts read these files to see which events reached which service.
#include <nlohmann/json.hpp>
#include <string>

namespace Engine::SdkEventLog {

/// Appends {"time": ..., **fields} as one line to the named log. Returns false (logged once per
/// failure) when the file cannot be written.
bool Append(const std::string& name, nlohmann::ordered_json fields);
/// The path of the named log in the current data folder.
std::string PathOf(const std::string& name);
/// Every line of the named log, parsed (lines that do not parse are skipped).
std::vector<nlohmann::ordered_json> ReadAll(const std::string& name);

}  // namespace Engine::SdkEventLog
