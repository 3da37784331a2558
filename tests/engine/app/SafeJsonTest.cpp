// The guarded JSON parse: nesting up to the limit parses, deeper is refused with a reason,
// brackets inside strings do not count, and broken text is refused as before.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/SafeJson.h"

namespace {

using Engine::SafeJson::kMaxDepth;

std::string Nested(int depth, char open = '[', char close = ']') {
  return std::string(static_cast<std::size_t>(depth), open) + std::string(static_cast<std::size_t>(depth), close);
}

TEST(SafeJsonTest, RefusesNestingPastTheLimit) {
  std::string error;
  EXPECT_FALSE(Engine::SafeJson::Parse(Nested(kMaxDepth)).is_discarded());
  EXPECT_TRUE(Engine::SafeJson::Parse(Nested(kMaxDepth + 1), &error).is_discarded());
  EXPECT_EQ(error, "nested deeper than 64 levels");
  EXPECT_TRUE(Engine::SafeJson::ParseOrdered(Nested(100000), &error).is_discarded()) << "no stack overflow";
  // Objects and arrays count alike.
  std::string mixed;
  for (int i = 0; i < kMaxDepth; ++i) mixed += i % 2 ? "[" : "{\"k\":";
  EXPECT_FALSE(Engine::SafeJson::WithinDepth(mixed + "[1]"));
}

TEST(SafeJsonTest, BracketsInStringsDoNotCount) {
  const std::string text = R"({"a": ")" + std::string(1000, '[') + R"(\"[[[", "b": [1, {"c": "}}}"}]})";
  const auto json = Engine::SafeJson::Parse(text);
  ASSERT_FALSE(json.is_discarded());
  EXPECT_EQ(json["b"][1]["c"], "}}}");
}

TEST(SafeJsonTest, BrokenTextIsRefusedWithoutThrowing) {
  std::string error;
  for (const char* text : {"", "{", "[1,]", "nul", "{\"a\": 1} x"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(Engine::SafeJson::Parse(text, &error).is_discarded());
    EXPECT_EQ(error, "not valid JSON");
  }
  EXPECT_EQ(Engine::SafeJson::ParseOrdered(R"({"z": 1, "a": 2})").begin().key(), "z") << "order kept";
}

}  // namespace
