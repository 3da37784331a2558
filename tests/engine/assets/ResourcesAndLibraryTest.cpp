// Built-in resources by path (files under the roots, baked art with its manifest settings,
// code-registered assets) and the sprite library with its resolver.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/Application.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/assets/AssetsFixture.h"

namespace {

using namespace Engine;
namespace fs = std::filesystem;

class ResourcesTest : public Testing::AssetsFixture {
 protected:
  void SetUp() override {
    AssetsFixture::SetUp();
    savedDataPath = Application::DataPath();
    Application::SetDataPath((dir / "data").string());
    fs::create_directories(dir / "data" / "Config");
    fs::create_directories(dir / "baked" / "art" / "parts");
    Write(dir / "data" / "Config" / "Defaults.json", R"({"speed": 2})");
    Write(dir / "data" / "Config" / "Broken.json", R"({"speed": )");
    ImageCodec::EncodePngFile(Image::Filled(40, 20, {255, 0, 0, 255}), (dir / "baked/art/parts/hat_red.png").string());
    ImageCodec::EncodePngFile(Image::Filled(30, 20, {0, 0, 255, 255}), (dir / "baked/art/parts/hat_blue.png").string());
    Write(dir / "baked" / "art" / "manifest.json", R"({"sprites": [
      {"name": "parts/hat_red", "file": "parts/hat_red.png", "pivot": [0.5, 0], "border": [4, 3, 2, 1],
       "pixelsPerUnit": 50, "category": "Hats", "label": "red"},
      {"name": "parts/hat_blue", "file": "parts/hat_blue.png", "category": "Hats", "label": "blue"},
      {"file": "no name here"}]})");
    Resources::AddSearchRoot((dir / "baked").string());
  }
  void TearDown() override {
    Application::SetDataPath(savedDataPath);
    AssetsFixture::TearDown();
  }
  static void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
  std::string savedDataPath;
};

TEST_F(ResourcesTest, FindsTextJsonAndBakedSpritesByPath) {
  auto json = Resources::LoadJson("Config/Defaults");
  ASSERT_TRUE(json);
  EXPECT_EQ((*json)["speed"], 2);
  {
    Testing::LogCapture log;
    EXPECT_FALSE(Resources::LoadJson("Config/Broken"));
    EXPECT_TRUE(log.Contains(LogType::Error, "not valid JSON"));
  }
  EXPECT_FALSE(Resources::LoadText("../outside"));
  EXPECT_FALSE(Resources::LoadText("/etc/hostname"));
  Resources::RegisterText("Config/Defaults", "from code");
  EXPECT_EQ(Resources::LoadText("Config/Defaults"), "from code");

  auto hat = Resources::LoadSprite("art/parts/hat_red");
  ASSERT_TRUE(hat);
  EXPECT_EQ(hat->Pivot(), (Vector2{0.5f, 0}));
  EXPECT_EQ(hat->Border(), (Vector4{4, 3, 2, 1}));
  EXPECT_FLOAT_EQ(hat->WorldSize().x, 40.0f / 50.0f);
  EXPECT_EQ(Resources::LoadSprite("art/parts/hat_red"), hat) << "cached";
  EXPECT_EQ(Resources::ArtManifest().size(), 2u) << "the malformed entry is skipped";
  Testing::LogCapture log;
  EXPECT_EQ(Resources::LoadSprite("art/parts/none"), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Warning, "art/parts/none"));
}

TEST_F(ResourcesTest, ResolverShowsTheSpriteOfItsCategoryAndLabel) {
  auto* hat = SceneObject::Create("Hat");
  auto* renderer = hat->AddComponent<SpriteRenderer>();
  auto* resolver = hat->AddComponent<SpriteResolver>();
  resolver->SetCategoryAndLabel("Hats", "red");
  ASSERT_TRUE(renderer->GetSprite());
  EXPECT_EQ(renderer->GetSprite()->GetTexture()->Width(), 40);
  resolver->SetCategoryAndLabel("Hats", "blue");
  EXPECT_EQ(renderer->GetSprite()->GetTexture()->Width(), 30);
  EXPECT_EQ(SpriteLibraryAsset::Default()->GetCategoryLabelNames("Hats"), (std::vector<std::string>{"red", "blue"}));

  // A library component above the resolver takes precedence over the default library.
  auto* character = SceneObject::Create("Character");
  hat->GetTransform()->SetParent(character->GetTransform());
  auto own = std::make_shared<SpriteLibraryAsset>();
  own->AddSprite("Hats", "blue", Sprite::Create(Texture::FromImage(Image::Filled(7, 7, {1, 2, 3, 255}))));
  character->AddComponent<SpriteLibrary>()->SetAsset(own);
  EXPECT_EQ(renderer->GetSprite()->GetTexture()->Width(), 7);

  Testing::LogCapture log;
  resolver->SetCategoryAndLabel("Hats", "green");
  EXPECT_EQ(renderer->GetSprite(), nullptr) << "an unknown label shows nothing";
  EXPECT_EQ(resolver->GetLabel(), "green");
  EXPECT_TRUE(log.Contains(LogType::Warning, "(Hats, green)"));
}

}  // namespace
