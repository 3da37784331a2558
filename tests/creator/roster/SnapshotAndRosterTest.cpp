// Leaving the creator with the character (snapshot picture, record, list, undo), the reset
// button's test of a new character's look.
#include <SDL.h>

#include <filesystem>
#include <fstream>

#include "creator/roster/DUCreatPlayerScrollView.h"
#include "creator/roster/DUPlayerPoint.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "game/GameInfo.h"
#include "tests/creator/character/CharacterFixture.h"

namespace Testing {
namespace {

// Takes a character out of the creator and checks what is left behind: the picture in SaveSprite,
// the saved record, the character list and the undo list. The saving tests hand SaveCharacter a
// small ready-made picture, so the file work is tried apart from the drawing, which
// RenderCharacter gets a test of its own for. Around these, IsAtDefaults is checked against
// changes and their undo, and the back button against an unchanged character. Textures need an
// open display, so each test runs with a small one.
class SnapshotTest : public CharacterFixture {
 protected:
  void SetUp() override {
    Tinselle::ConfigureApplication();  // the character's art
    CharacterFixture::SetUp();
    if (!Engine::Display::IsOpen()) {
      // A fatal failure in SetUp makes the framework skip the test body, so no test draws without
      // a display.
      ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
      ASSERT_TRUE(Engine::Display::Open({64, 64, true, "snapshot tests"}));
    }
  }
  void TearDown() override {
    // The fixture goes first, while the display is still open for whatever its objects hold.
    CharacterFixture::TearDown();
    Engine::Display::Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  static Engine::TexturePtr Picture() {
    return Engine::Texture::FromImage(Engine::Image::Filled(8, 12, {250, 180, 200, 255}), "snapshot");
  }
  int Pictures() const {
    int n = 0;
    std::error_code ec;
    // With the error code, a folder that does not exist gives an empty range instead of throwing,
    // so no saves counts as 0.
    for (const auto& f : std::filesystem::directory_iterator(dir / "SaveSprite", ec))
      n += f.path().extension() == ".png";
    return n;
  }
};

TEST_F(SnapshotTest, SavingTwiceWritesTwoPicturesAndTheRecordNamesTheNewer) {
  DUSelectPlayer* player = MakePlayer();
  player->SetClothEvent(PlayerEvent::SetShoe, "clothes2");
  // Makes sure there is something to clear; otherwise the zero checked after saving would prove
  // nothing.
  ASSERT_GT(Records(), 0);
  ASSERT_TRUE(DUSnapshot::SaveCharacter(*player, *Picture(), dir.string()));
  const std::string first = player->spritePath;
  // Saved again straight away, so the picture's name has to differ even between two quick saves.
  ASSERT_TRUE(DUSnapshot::SaveCharacter(*player, *Picture(), dir.string()));
  const std::string second = player->spritePath;
  EXPECT_NE(first, second);
  EXPECT_EQ(Pictures(), 2);
  // The record names the picture inside the data folder, not by the folder's spelling.
  EXPECT_EQ(first.rfind("SaveSprite/", 0), 0u) << first;
  EXPECT_TRUE(std::filesystem::exists(dir / first));
  EXPECT_EQ(DUSerialization::LoadDictionary(kId)->Get<std::string>("spritePath"), second);
  EXPECT_TRUE(DUSerialization::LoadDictionary(DUSerialization::kPlayerDictionary)->Contains(kId));
  // Saving empties the undo list, so no step reaches back past the saved state.
  EXPECT_EQ(Records(), 0);
  EXPECT_EQ(DURevocationMgr::GetRevocationObjectListCount(), 0);
  // Written: a restart finds the character.
  EXPECT_FALSE(Store().HasUnwrittenChanges());
}

TEST_F(SnapshotTest, ASnapshotThatCannotBeWrittenSavesNothing) {
  DUSelectPlayer* player = MakePlayer();
  const std::filesystem::path blocked = dir / "blocked";
  std::filesystem::create_directories(blocked);
  // A plain file holding the folder's name stops the folder from being created, whatever the
  // user's rights. The temporary stream closes at the end of this statement, before the save is
  // tried.
  std::ofstream(blocked / "SaveSprite") << "a file where the folder should be";
  EXPECT_FALSE(DUSnapshot::SaveCharacter(*player, *Picture(), blocked.string()));
  // The failed picture must leave neither a path on the character nor a record in the save.
  EXPECT_TRUE(player->spritePath.empty());
  EXPECT_FALSE(DUSerialization::HasBeenSaved(kId));
}

TEST_F(SnapshotTest, ANewCharacterWearsTheDefaultLookUntilAnythingChanges) {
  DUSelectPlayer* player = MakePlayer();
  EXPECT_TRUE(DUEmptyPlayerButton::IsAtDefaults(*player));
  player->SetClothEvent(PlayerEvent::SetShoe, "clothes2");
  EXPECT_FALSE(DUEmptyPlayerButton::IsAtDefaults(*player));
  // The look itself is compared, so undoing the shoe makes the character count as new again.
  DURevocationMgr::RemovePlayerList();
  EXPECT_TRUE(DUEmptyPlayerButton::IsAtDefaults(*player));
  player->RevSetEyebrowColor({0.4f, 0.2f, 0.1f, 1});
  EXPECT_FALSE(DUEmptyPlayerButton::IsAtDefaults(*player));
  // Leg accessories are not part of the test.
  DURevocationMgr::RemovePlayerList();
  player->SetLegAccessories("clothes1");
  EXPECT_TRUE(DUEmptyPlayerButton::IsAtDefaults(*player));
}

TEST_F(SnapshotTest, TheBackButtonLeavesAtOnceWhenNothingChanged) {
  MakePlayer();
  // An empty scene is enough to give the button somewhere to go.
  Engine::SceneManager::Register("Main", [](Engine::Scene&) {});
  auto* back = Engine::SceneObject::Create("Back")->AddComponent<DUPlayerCreatorBackButton>();
  // Set by hand so the button sees no change to save.
  scene->alterPlayer = false;
  back->BackOnClick();
  // The active scene is read only after a few steps, since the change need not finish inside the
  // click.
  Step(3);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Main");
  EXPECT_FALSE(DUSerialization::HasBeenSaved(kId));
  EXPECT_EQ(Pictures(), 0);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

TEST_F(SnapshotTest, TheSnapshotFilmsTheCharacterAloneOnAClearBackground) {
  DUSelectPlayer* player = MakePlayer();
  // Something else in the world, right behind the character.
  auto* wall = Engine::SceneObject::Create("Wall");
  // The wall's picture is fully opaque, so it would leave visible pixels wherever it was filmed.
  auto* renderer = wall->AddComponent<Engine::SpriteRenderer>();
  renderer->SetSprite(Engine::Sprite::Create(Picture(), {}, {0.5f, 0.5f}, 0.5f));
  wall->GetTransform()->SetPosition({0, 5, 5});
  Engine::TexturePtr picture = DUSnapshot::RenderCharacter(*player);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), DUSnapshot::kWidth);
  const Engine::Image image = picture->ReadPixels();
  EXPECT_EQ(image.At(2, 2).a, 0);  // a corner: nothing but the clear background
  int drawn = 0;
  // Every eighth pixel is sampled both ways, so one hit stands for a block of 64; more than 100
  // hits means roughly 6400 drawn pixels, too many for a stray mark.
  for (int y = 0; y < image.height; y += 8)
    for (int x = 0; x < image.width; x += 8) drawn += image.At(x, y).a > 0;
  EXPECT_GT(drawn, 100);
  EXPECT_EQ(wall->Layer(), 0);
  EXPECT_EQ(player->GetSceneObject()->Layer(), 0);  // layers are put back
}

}  // namespace
}  // namespace Testing
