// A character saved by an earlier build (data/older-save.sqlite: every slot dressed in the first
// catalogues' items, hair colour 5, a dark skin, brown brows, both draw orders switched) loads in
// this build with every look it had: the same labels on the same parts, the same colours and
// draw orders, and each label still shows the picture it showed then (its source is unchanged).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "tests/creator/character/CharacterFixture.h"
#include "tests/support/SourcePath.h"

namespace {

struct Worn {
  const char* labelKey;
  const char* category;
  const char* label;
  std::uint64_t sourceHash;  ///< FNV-1a of the layer's SVG source when the save was written
};

// Hair is worn in colour 5, so its parts are the sixth front and back hair categories.
constexpr Worn kWorn[] = {
    {"hairLabel", "hairFront5", "clothes8", 0x3c3511f11857bd48ull},
    {"hairLabel", "hairBack5", "clothes8", 0xebbbe3aaea241ac9ull},
    {"headgearLabel", "headgear", "clothes6", 0x2b5150f747453e89ull},
    {"earringsLabel", "earrings", "clothes7", 0xa37502645c83d73dull},
    {"faceAccessoriesLabel", "faceAccessories", "clothes2", 0x4e47584b053a98f8ull},
    {"bagsLabel", "bags", "clothes3", 0x68d484518b94d815ull},
    {"upClothesLabel", "upClothes", "clothes13", 0xd8a3b8426c09eafdull},
    {"upClothesLabel", "upClothesBack", "clothes13", 0x4ddf21891da0bad9ull},
    {"necklaceLabel", "necklace", "clothes4", 0x61178e17a6a65b38ull},
    {"vestLabel", "vest", "clothes8", 0x5e5829025898067full},
    {"downClothesLabel", "downClothes", "clothes7", 0x5d82e08013b2e552ull},
    {"shoeLabel", "shoe", "clothes6", 0x0aab6d7f78a6f4d7ull},
    {"sockLabel", "sock", "clothes3", 0xa0669a31f0bdbc77ull},
    {"bodyLabel", "body", "clothes5", 0xe023c91b5f414eaaull},
    {"backOrnamentLabel", "backOrnament", "clothes3", 0x3fad39f791b53ca5ull},
    {"eyebrowLabel", "eyebrow", "clothes7", 0xf52055125405b287ull},
    {"mouthLabel", "mouth", "clothes7", 0xdbff620e5e079f18ull},
    {"eyeLabel", "eye", "clothes7", 0x28617274df1b98f8ull},
    {"blushLabel", "blush", "clothes6", 0x8d317c00800afaa0ull},
    {"glassesLabel", "glasses", "clothes7", 0xc8ffc809ec75802aull},
    {"legAccessoriesLabel", "legAccessories", "clothes7", 0x06b40bfc4f3e0bebull},
};

std::uint64_t Fnv1a(const std::string& bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
  return h;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class OlderSaveTest : public Testing::CharacterFixture {
 protected:
  void SetUp() override {
    CharacterFixture::SetUp();
    std::filesystem::copy_file(Testing::SourcePath("tests/creator/character/data/older-save.sqlite"),
                               dir / Engine::SaveFile::kDefaultFileName,
                               std::filesystem::copy_options::overwrite_existing);
    DUSerialization::ResetState();
    DUSerialization::ReadFile();
  }
};

TEST_F(OlderSaveTest, ACharacterSavedBeforeTheWardrobeGrewKeepsEveryLook) {
  ASSERT_TRUE(Store().KeyExists(kId)) << "the stored save holds the character";
  DUSelectPlayer* player = MakePlayer();
  EXPECT_FALSE(scene->alterPlayer) << "a loaded character is not a new one";

  // Every part the character shows, by its category (active parts only: one hair colour shows).
  std::map<std::string, Engine::SpriteResolver*> parts;
  for (auto* resolver : player->GetComponentsInChildren<Engine::SpriteResolver>())
    parts[resolver->GetCategory()] = resolver;
  for (const Worn& worn : kWorn) {
    SCOPED_TRACE(worn.category);
    EXPECT_EQ(player->playerLableData[worn.labelKey], worn.label);
    ASSERT_TRUE(parts.count(worn.category)) << "the part is not showing";
    EXPECT_EQ(parts[worn.category]->GetLabel(), worn.label);
    auto* renderer = parts[worn.category]->GetComponent<Engine::SpriteRenderer>();
    ASSERT_TRUE(renderer);
    // No piece was recoloured then: each shows its authored pictures (not the tintable twin:
    // the part is found by its own category above), untinted; only the brows take a colour.
    if (std::string(worn.category) != "eyebrow") {
      EXPECT_EQ(renderer->GetColor(), Engine::Color::white());
    }
    const auto source =
        Testing::SourcePath(std::string("assets/art/character/library/") + worn.category + "/" + worn.label + ".svg");
    EXPECT_EQ(Fnv1a(ReadAll(source)), worn.sourceHash) << source << " no longer draws what the save showed";
  }
  EXPECT_EQ(player->hairIndex, 5);
  const Engine::Color skin{0.72f, 0.51f, 0.37f, 1.0f};
  const Engine::Color brows{0.42f, 0.29f, 0.23f, 1.0f};
  EXPECT_EQ(player->handColor, skin);
  EXPECT_EQ(player->eyebrowColor, brows);
  EXPECT_EQ(parts["shoe"]->GetComponent<Engine::SpriteRenderer>()->SortingOrder(), 64);
  EXPECT_EQ(parts["vest"]->GetComponent<Engine::SpriteRenderer>()->SortingOrder(), 66);
}

}  // namespace
