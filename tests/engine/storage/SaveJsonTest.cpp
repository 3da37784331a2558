// The JSON form of a save file keeps every kind and the order of keys.
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/storage/SaveFile.h"
#include "engine/storage/SaveJson.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::SaveRecord;
using Engine::SaveValue;

TEST(SaveJsonTest, ADumpShowsKindsAndOrderAsWritten) {
  Testing::TempFolder folder;
  const std::string path = folder.File("save.sqlite");
  Engine::SaveFile file(path);
  // Needed even though no file exists yet: WriteFile refuses to write before a read.
  file.ReadFile();
  // "b-object" is saved before "a-count", so a dump that sorted its keys would not match.
  file.Save("b-object", SaveRecord{{"Text", SaveValue("hi")},
                                   {"Index", SaveValue(-3)},
                                   {"childFlipx", SaveValue(true)},
                                   {"boxSize", SaveValue(Engine::Vector2{0.1f, 200})},
                                   {"localPosition", SaveValue(Engine::Vector3{1, -2, 0})},
                                   {"localRotation", SaveValue(Engine::Quaternion{0, 0, 0, 1})},
                                   {"Color", SaveValue(Engine::Color{1, 0.5f, 0, 1})},
                                   {"odd", SaveValue(Engine::Vector2{std::numeric_limits<float>::quiet_NaN(),
                                                                     -std::numeric_limits<float>::infinity()})}});
  file.Save("a-count", SaveValue(5));
  ASSERT_TRUE(file.WriteFile());

  // Inspect takes the path, so the dump shows what reached the device, not the memory copy. The
  // ordered JSON type keeps keys as written and compares their order; the plain one would sort
  // both sides and hide a mix-up.
  const auto json = nlohmann::ordered_json::parse(Engine::SaveJson::Format(Engine::SaveFile::Inspect(path)));
  // Numbers must come out in short form: 0.1f widened to a double is about 0.100000001, which
  // would not equal 0.1. JSON has no number for NaN or infinity, so these are text. A single value
  // such as "a-count" has no "record" level.
  const auto expected = nlohmann::ordered_json::parse(R"({
    "b-object": {"record": {
      "Text": {"text": "hi"},
      "Index": {"int": -3},
      "childFlipx": {"bool": true},
      "boxSize": {"vector2": [0.1, 200]},
      "localPosition": {"vector3": [1, -2, 0]},
      "localRotation": {"quaternion": [0, 0, 0, 1]},
      "Color": {"color": [1, 0.5, 0, 1]},
      "odd": {"vector2": ["NaN", "-Infinity"]}
    }},
    "a-count": {"int": 5}
  })");
  EXPECT_EQ(json, expected) << json.dump(2);
}

}  // namespace
