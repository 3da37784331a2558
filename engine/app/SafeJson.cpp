/*
 * Parses JSON without exceptions after a linear scan has checked its nesting. Both public parsers
 * share one template and differ only in whether member order is kept.
 */
#include "engine/app/SafeJson.h"

namespace Engine::SafeJson {
namespace {

template <class Json>
Json ParseAs(std::string_view text, std::string* error, int maxDepth) {
  // Checked before parsing, so a document that is too deep never becomes a value that has to be
  // walked recursively.
  if (!WithinDepth(text, maxDepth)) {
    if (error) *error = "nested deeper than " + std::to_string(maxDepth) + " levels";
    return Json(Json::value_t::discarded);
  }
  Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded() && error) *error = "not valid JSON";
  return json;
}

}  // namespace

bool WithinDepth(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // A backslash shields the next character, so an escaped quote does not end the string and
      // brackets after it stay uncounted.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        // With maxDepth 2, "[[1]]" passes, but the third bracket of "[[[" makes depth 3 and stops
        // the scan.
        if (++depth > maxDepth) return false;
        break;
      case ']':
      case '}':
        --depth;
        break;
      default:
        break;
    }
  }
  return true;
}

nlohmann::json Parse(std::string_view text, std::string* error, int maxDepth) {
  return ParseAs<nlohmann::json>(text, error, maxDepth);
}

nlohmann::ordered_json ParseOrdered(std::string_view text, std::string* error, int maxDepth) {
  return ParseAs<nlohmann::ordered_json>(text, error, maxDepth);
}

}  // namespace Engine::SafeJson
