/*
 * Checks JSON text before or instead of building values from it. Parse and ParseOrdered share
 * ParseAs, which measures the nesting with a flat scan before the library's parser sees the text,
 * and reports failure as a discarded value. HeldBytes stands apart: it runs the library's event
 * parser into a HeldCounter, which adds up an estimate and builds no document. Neither parse calls
 * it, so a caller that wants a bound on size has to ask for it first.
 */
#include "engine/app/SafeJson.h"

namespace Engine::SafeJson {
namespace {

template <class Json>
Json ParseAs(std::string_view text, std::string* error, int maxDepth) {
  if (!WithinDepth(text, maxDepth)) {
    if (error) *error = "nested deeper than " + std::to_string(maxDepth) + " levels";
    return Json(Json::value_t::discarded);
  }
  // With exceptions off, a syntax error comes back as a discarded value, the same result as too
  // deep a nesting.
  Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded() && error) *error = "not valid JSON";
  return json;
}

// Adds up what each parsed piece would take, stopping the parse once past the limit.
class HeldCounter : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit HeldCounter(std::uint64_t limit) : limit_(limit) {}
  std::uint64_t Total() const { return total_; }

  bool null() override { return Add(kValue); }
  bool boolean(bool) override { return Add(kValue); }
  bool number_integer(number_integer_t) override { return Add(kValue); }
  bool number_unsigned(number_unsigned_t) override { return Add(kValue); }
  bool number_float(number_float_t, const string_t&) override { return Add(kValue); }
  bool string(string_t& s) override { return Add(kValue + TextBytes(s.size())); }
  bool binary(binary_t& b) override { return Add(kValue + kContainer + b.size()); }
  bool start_object(std::size_t) override { return Add(kValue + kContainer); }
  bool key(string_t& k) override { return Add(kMember + TextBytes(k.size())); }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return Add(kValue + kContainer); }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  // A value slot, with room for a vector's spare capacity; a container's own allocation; an
  // object member's tree node; a string's heap copy beyond its short-string room.
  static constexpr std::uint64_t kValue = 2 * sizeof(nlohmann::json);
  static constexpr std::uint64_t kContainer = 64;
  static constexpr std::uint64_t kMember = 96;
  // Up to 15 characters cost a flat 48; a text of 20 costs 48 + 20 + 32 = 100.
  static std::uint64_t TextBytes(std::size_t n) { return 48 + (n > 15 ? n + 32 : 0); }
  // Returning false from an event makes the library stop parsing, so the piece that crosses the
  // limit is still counted.
  bool Add(std::uint64_t bytes) {
    total_ += bytes;
    return total_ <= limit_;
  }
  std::uint64_t limit_;
  std::uint64_t total_ = 0;
};

}  // namespace

std::uint64_t HeldBytes(std::string_view text, std::uint64_t limit) {
  HeldCounter counter(limit);
  // The result is not needed: after a syntax error or a stop at the limit, the counter holds what
  // was added so far.
  nlohmann::json::sax_parse(text.begin(), text.end(), &counter, nlohmann::json::input_format_t::json,
                            /*strict=*/true);
  return counter.Total();
}

bool WithinDepth(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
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
        // With maxDepth 2, "[[1]]" passes and the third bracket of "[[[" fails.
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
