#pragma once
// SafeJson: the one way to parse JSON that comes from outside the game's own code (downloaded
// bundles, remote configuration, catalogues and settings files, anything a player or a server
// can change). Besides the syntax it refuses documents nested deeper than a limit: the JSON
// library copies, compares and prints values recursively, so a few kilobytes of brackets would
// otherwise overflow the stack long after the parse succeeded.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Engine::SafeJson {

/// Levels of arrays and objects inside one another that a document may use. Everything the
/// game reads stays far below it.
constexpr int kMaxDepth = 64;

/// True when the arrays and objects of text (read as JSON) nest no deeper than maxDepth. Looks
/// only at brackets outside strings, so it is cheap and never recurses; the text need not be
/// valid JSON.
bool WithinDepth(std::string_view text, int maxDepth = kMaxDepth);

/// What parsing text would hold in memory, in bytes: a generous estimate (every value, string,
/// key and container with the allocations behind it), made in one pass that holds nothing.
/// Counting stops as soon as it passes limit, so the result is then above limit but not the
/// whole figure. Text that is not JSON counts up to where it goes wrong.
std::uint64_t HeldBytes(std::string_view text, std::uint64_t limit);

/// Parses text; a discarded value (is_discarded()) when it is not JSON or nests too deep, with
/// the reason in *error when given. Never throws.
nlohmann::json Parse(std::string_view text, std::string* error = nullptr, int maxDepth = kMaxDepth);
/// The same, keeping the order of object members.
nlohmann::ordered_json ParseOrdered(std::string_view text, std::string* error = nullptr, int maxDepth = kMaxDepth);

}  // namespace Engine::SafeJson
