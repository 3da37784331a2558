// Codes between the game and the save file: a character's code pasted back is the same
// character with its own ID and snapshot; what is still locked for this player stays locked;
// a code with an item this game lacks is refused before anything is written.
#include <SDL.h>

#include <filesystem>

#include "ads/locks/AdsLockKeys.h"
#include "core/config/ContentAssets.h"
#include "creator/codes/CodeImport.h"
#include "engine/render/Display.h"
#include "game/GameInfo.h"
#include "save/SavedPicturePath.h"
#include "tests/creator/character/CharacterFixture.h"

namespace Testing {
namespace {

class CodeImportTest : public CharacterFixture {
 protected:
  void SetUp() override {
    Tinselle::ConfigureApplication();  // the catalogues and the character's art
    CharacterFixture::SetUp();
    if (!Engine::Display::IsOpen()) {
      ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
      ASSERT_TRUE(Engine::Display::Open({64, 64, true, "code tests"}));
    }
  }
  void TearDown() override {
    CharacterFixture::TearDown();
    Engine::Display::Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  static int Characters() {
    return static_cast<int>(DUSerialization::GetOrLoadOffSceneDictionary(DUSerialization::kPlayerDictionary).Count());
  }
  // The first item of a catalogue that is sold for a video (locked), or a free one other than
  // a new character's.
  static std::string ItemOf(const std::string& catalogue, bool locked) {
    for (const auto& item : Nimbra::Scriptables::ContentAssets::LoadDressUpItems(catalogue)->objects)
      if (item && item->adsLock == locked && item->key != "clothes1") return item->key;
    return {};
  }
  static CharacterLook Read(const std::string& code) {
    CharacterCode::Reading r = CharacterCode::Read(code);
    EXPECT_TRUE(r.Ok()) << r.NoticeKey();
    return r.look;
  }
};

TEST_F(CodeImportTest, APastedCodeAddsTheSameCharacterUnderANewIdWithItsSnapshot) {
  const std::string shoe = ItemOf("ShoeItems", false), hair = ItemOf("HairItems", false);
  DUSelectPlayer* player = MakePlayer();
  player->SetClothEvent(PlayerEvent::SetShoe, shoe);
  player->SetClothEvent(PlayerEvent::SetHair, hair, std::nullopt, 0);
  player->SetClothEvent(PlayerEvent::SetUpClothesSort, "66");
  const std::string code = CharacterCode::CodeOf(*player);

  const CharacterCode::Reading reading = CharacterCode::Read(code);
  ASSERT_TRUE(reading.Ok()) << reading.NoticeKey();
  EXPECT_STREQ(reading.NoticeKey(), "CodeAdded");
  const auto first = CharacterCode::AddCharacter(reading.look, {0, -9, 0});
  const auto second = CharacterCode::AddCharacter(reading.look, {0, -9, 0});
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);  // two in one second still get IDs of their own
  EXPECT_EQ(first->substr(first->size() - 3), "000");
  EXPECT_EQ(Characters(), 2);
  EXPECT_FALSE(Store().HasUnwrittenChanges());

  const auto record = DUSerialization::LoadDictionary(*first);
  ASSERT_TRUE(record);
  const CharacterLook saved = ReadCharacterRecord(*record, DefaultCharacterLook()).look;
  EXPECT_EQ(saved.Label(CharacterSlot::Shoe), shoe);
  EXPECT_EQ(saved.Label(CharacterSlot::Hair), hair);
  EXPECT_EQ(saved.vestSort, 66);
  EXPECT_TRUE(std::filesystem::exists(SavedPicturePath::Resolve(saved.spritePath)));
  // Saved, it gives back the very code it came from.
  EXPECT_EQ(CharacterCode::CodeOfSaved(*first), code);
  EXPECT_FALSE(CharacterCode::CodeOfSaved("no such character"));
}

TEST_F(CodeImportTest, WhatIsStillLockedHereStaysLockedAndTheRestComesIn) {
  const std::string hat = ItemOf("HeadgearItems", true), shoe = ItemOf("ShoeItems", false);
  ASSERT_FALSE(hat.empty());
  DUSelectPlayer* player = MakePlayer();
  player->SetHeadgear(hat);
  player->SetShoe(shoe);
  player->SetHair("clothes1", 2);  // a colour other than the first is sold for a video too
  const std::string code = CharacterCode::CodeOf(*player);

  CharacterCode::Reading reading = CharacterCode::Read(code);
  ASSERT_TRUE(reading.Ok());
  EXPECT_STREQ(reading.NoticeKey(), "CodeLockedItems");
  EXPECT_EQ(reading.leftLocked, (std::vector<CharacterSlot>{CharacterSlot::Hair, CharacterSlot::Headgear}));
  EXPECT_EQ(reading.look.Label(CharacterSlot::Headgear), "clothes0");
  EXPECT_EQ(reading.look.hairIndex, 0);
  EXPECT_EQ(reading.look.Label(CharacterSlot::Shoe), shoe);
  ASSERT_TRUE(CharacterCode::AddCharacter(reading.look, {0, -9, 0}));
  // Nothing was unlocked by the code...
  using namespace Nimbra::Ads;
  EXPECT_TRUE(AdsLockKeys::IsLocked(AdsLockKeys::ItemKey(hat, "HeadgearItems")));
  EXPECT_TRUE(AdsLockKeys::IsLocked(AdsLockKeys::HairColorKey("clothes1", 2)));
  // ...and once the player unlocks them, the same code brings them.
  AdsLockKeys::Unlock(AdsLockKeys::ItemKey(hat, "HeadgearItems"));
  AdsLockKeys::Unlock(AdsLockKeys::HairColorKey("clothes1", 2));
  const CharacterLook unlocked = Read(code);
  EXPECT_EQ(unlocked.Label(CharacterSlot::Headgear), hat);
  EXPECT_EQ(unlocked.hairIndex, 2);
}

TEST_F(CodeImportTest, ACodeWithAnItemThisGameLacksIsRefusedAndWritesNothing) {
  const struct {
    const char* what;
    void (*change)(CharacterLook&);
  } cases[] = {
      {"a shoe no catalogue has", [](CharacterLook& l) { l.Label(CharacterSlot::Shoe) = "clothes99"; }},
      {"a hair colour the style lacks", [](CharacterLook& l) { l.hairIndex = 9; }},
      {"the empty look where a face must be", [](CharacterLook& l) { l.Label(CharacterSlot::Eye) = "clothes0"; }},
      {"a label of another shape", [](CharacterLook& l) { l.Label(CharacterSlot::Bags) = "bag_of_holding"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CharacterLook look = DefaultCharacterLook();
    c.change(look);
    const CharacterCode::Reading reading = CharacterCode::Read(CharacterCode::Encode(look));
    EXPECT_FALSE(reading.Ok());
    EXPECT_TRUE(reading.unknownItem);
    EXPECT_STREQ(reading.NoticeKey(), "CodeUnknownItem");
  }
  EXPECT_EQ(Characters(), 0);
}

}  // namespace
}  // namespace Testing
