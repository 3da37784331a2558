// New character IDs: whole seconds since 1970 times 1000, never one the save file already uses.
#include <gtest/gtest.h>

#include "save/CharacterId.h"
#include "save/DUSerialization.h"
#include "tests/save/SaveFixture.h"

namespace Testing {
namespace {

class CharacterIdTest : public SaveFixture {};

TEST_F(CharacterIdTest, IsTheWholeSecondsSince1970TimesAThousand) {
  const std::string id = CharacterId::New();
  ASSERT_GE(id.size(), 13u);
  EXPECT_EQ(id.substr(id.size() - 3), "000");
  EXPECT_GT(std::stod(id), 1.7e12);
  EXPECT_EQ(CharacterId::New(1700000000), "1700000000000");
}

TEST_F(CharacterIdTest, CharactersBegunWithinOneSecondGetIdsOfTheirOwn) {
  // Saved with a record, or only listed (a record lost): either way the ID is taken.
  Engine::SaveRecord record;
  record.Set("spritePath", std::string("SaveSprite/a.png"));
  DUSerialization::SaveDictionary("1700000000000", record);
  DUSerialization::AddOffSceneObject(DUSerialization::kPlayerDictionary, "1700000001000",
                                     DUSerialization::kPlayerTemplate);
  EXPECT_EQ(CharacterId::New(1700000000), "1700000002000");
  EXPECT_EQ(CharacterId::New(1700000001), "1700000002000");
  EXPECT_EQ(CharacterId::New(1700000005), "1700000005000");
}

}  // namespace
}  // namespace Testing
