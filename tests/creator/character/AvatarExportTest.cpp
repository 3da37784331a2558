// The character alone as a transparent picture: size, transparency, naming and the album.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <regex>
#include <thread>

#include "core/export/AvatarExport.h"
#include "creator/character/DUSelectPlayer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/NativeGallery.h"
#include "tests/creator/character/CharacterArtFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using Nimbra::AvatarExport;

// Lends the gallery a temporary folder for the length of one test. The pictures folder is a static
// setting of NativeGallery, so teardown clears it before the folder goes and before the base
// fixture is taken down.
class AvatarExportTest : public Testing::CharacterArtFixture {
 protected:
  void SetUp() override {
    CharacterArtFixture::SetUp();
    // GTEST_SKIP in the base SetUp returns from that function alone; without this check a skipped
    // test would go on setting up here.
    if (IsSkipped()) return;
    pictures = std::filesystem::path(folder_.emplace("tinselle-avatar-export").Path()) / "pictures";
    Engine::NativeGallery::SetPicturesFolder(pictures.string());
  }
  // gtest also runs this after a skipped SetUp. The optional is then still empty, and resetting it
  // does nothing.
  void TearDown() override {
    Engine::NativeGallery::SetPicturesFolder({});
    folder_.reset();
    CharacterArtFixture::TearDown();
  }
  static bool Transparent(const Engine::Image& image, int x, int y) { return image.At(x, y).a == 0; }

  std::filesystem::path pictures;

 private:
  std::optional<Testing::TempFolder> folder_;
};

TEST_F(AvatarExportTest, TheCharacterAloneAtTwiceTheSnapshotSizeWithTransparentCorners) {
  DUSelectPlayer* p = MakePlayer();
  // Something else in the scene that must not be in the picture.
  Engine::SceneObject* backdrop = Engine::SceneObject::Create("Backdrop");
  auto* fill = backdrop->AddComponent<Engine::SpriteRenderer>();
  // The fill is opaque, so any corner it covered would fail the alpha checks below.
  fill->SetSprite(Engine::Sprite::Create(MarkerTexture(64, 64, {200, 40, 40, 255}), {0, 0, 64, 64}, {0.5f, 0.5f}, 4));
  backdrop->GetTransform()->SetPosition({0, DUSelectPlayer::kStartLocalPosition.y, 5});
  const int layerBefore = p->GetSceneObject()->Layer();

  std::optional<Engine::Image> picture = AvatarExport::Render(*p->GetSceneObject());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 1024);
  EXPECT_EQ(picture->height, 1536);
  for (auto [x, y] : {std::pair{0, 0}, {1023, 0}, {0, 1535}, {1023, 1535}})
    EXPECT_TRUE(Transparent(*picture, x, y)) << x << "," << y;
  EXPECT_EQ(picture->At(512, 700).a, 255) << "the character's middle is drawn";
  EXPECT_EQ(p->GetSceneObject()->Layer(), layerBefore) << "layers are put back";

  // The scale is static and outlives the test. Scale 1 gives 512 pixels, half the 1024 above; 9 is
  // cut to kMaxScale. The default goes back at the end for later tests.
  AvatarExport::SetScale(1);
  EXPECT_EQ(AvatarExport::Render(*p->GetSceneObject())->width, 512);
  AvatarExport::SetScale(9);
  EXPECT_EQ(AvatarExport::Scale(), AvatarExport::kMaxScale);
  AvatarExport::SetScale(AvatarExport::kDefaultScale);
}

TEST_F(AvatarExportTest, PicturesAreNamedByCharacterAndTimeAndLandInTheAlbumAsPng) {
  const std::string name = AvatarExport::FileName("1700000000000", 1767225600);
  // Just the shape is checked, eight digits and then six, so the result does not hang on the
  // machine's time zone.
  EXPECT_TRUE(std::regex_match(name, std::regex(R"(Tinselle-1700000000000-\d{8}-\d{6}\.png)"))) << name;
  // Dots, slashes and spaces each become an underscore: "../a b" turns into "___a_b", which can no
  // longer lead out of the folder.
  EXPECT_TRUE(AvatarExport::FileName("../a b", 0).starts_with("Tinselle-___a_b-"));

  DUSelectPlayer* p = MakePlayer();
  std::optional<Engine::Image> picture = AvatarExport::Render(*p->GetSceneObject(), 128, 192);
  ASSERT_TRUE(picture);
  bool done = false, ok = false;
  std::string where;
  AvatarExport::SaveToGallery(*picture, name, [&](bool success, const std::string& path) {
    done = true;
    ok = success;
    where = path;
  });
  // Encoding and writing run on a worker: wait in real time, not in frames.
  ASSERT_TRUE(WaitForWork([&] { return done; }));
  ASSERT_TRUE(ok) << where;
  EXPECT_EQ(std::filesystem::path(where).parent_path(), pictures / "People");
  EXPECT_EQ(std::filesystem::path(where).filename(), name);
  // Reading the file back shows that transparency survived the encoding, not just the rendering.
  std::optional<Engine::Image> back = Engine::ImageCodec::DecodeFile(where);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 128);
  EXPECT_EQ(back->At(0, 0).a, 0);
}

}  // namespace
