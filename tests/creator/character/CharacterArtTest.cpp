// The character with the shipped content: every catalogue key shows a picture on the part the
// template wires to it, and a new character looks like the checked-in picture (software
// renderer; run with TINSELLE_UPDATE_GOLDENS=1 to rewrite it after a deliberate art change).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/app/Consts.h"
#include "creator/character/DUSelectPlayer.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "game/GameInfo.h"
#include "game/templates/PlayerBaseTemplate.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using Part = DUSelectPlayer::SpritePart;

// Dresses one character in each key of the shipped catalogues and asks whether the matching parts
// hold a sprite, then compares a new character with a stored picture. Both tests need the baked
// art, so SetUp skips them when the manifest is empty. The catalogue test is driven by a table
// that ties a catalogue's name to a setter and to the parts it must fill; the picture test films
// the untouched default look.
class CharacterArtTest : public Testing::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    Engine::Resources::Reset();
    Engine::SpriteLibraryAsset::ResetDefault();
    Tinselle::ConfigureApplication();
    Tinselle::RegisterPlayerBaseTemplate();
    Nimbra::Consts::currentName = "1700000000000";
    // Without art the sprite checks would all fail for a reason that has nothing to do with the
    // catalogues, so the test is skipped instead.
    if (Engine::Resources::ArtManifest().empty()) GTEST_SKIP() << "the art is not baked (rsvg-convert missing?)";
  }
  void TearDown() override {
    // The name and the two resource caches outlive the fixture, so they are emptied before the
    // next test.
    Nimbra::Consts::currentName.clear();
    Engine::Resources::Reset();
    Engine::SpriteLibraryAsset::ResetDefault();
    RenderFixture::TearDown();
  }

  DUSelectPlayer* MakePlayer() {
    auto* player = Engine::Templates::Instantiate(Tinselle::kPlayerBaseTemplate)->GetComponent<DUSelectPlayer>();
    // The step starts the character, which puts on its default look; the picture test depends on
    // that look being complete.
    Step();
    return player;
  }

  // A missing renderer and a renderer without a sprite both count as showing nothing. Whether the
  // object is active is not looked at, so this proves that a picture was found, not that it is
  // visible.
  static bool ShowsSprite(const Part& part) {
    auto* r = part->GetComponent<Engine::SpriteRenderer>();
    return r && r->GetSprite() != nullptr;
  }
};

/// A creator catalogue: how its key is put on and which parts must then show a picture.
struct Catalogue {
  // Also the file's name below "catalogues/", and the first word of a failure message.
  const char* name;
  std::function<void(DUSelectPlayer&, const std::string&)> put;
  // Asked after put, and returns a list so that slots with one part and slots with several go
  // through the same loop.
  std::function<std::vector<Part>(DUSelectPlayer&)> parts;
};

// The member pointer is a template argument, so One<&P::mouth> is an ordinary function that fits
// the parts field without a lambda. Slots that are already lists, such as eye and upClothes,
// return their list directly instead.
template <Part DUSelectPlayer::*Member>
std::vector<Part> One(DUSelectPlayer& p) {
  return {p.*Member};
}

TEST_F(CharacterArtTest, EveryCatalogueKeyShowsAPictureOnItsParts) {
  DUSelectPlayer* p = MakePlayer();
  using P = DUSelectPlayer;
  // CoatItems and DressItems share SetUpClothes and the upClothes parts: they are two catalogues
  // for one slot, so a key from one replaces a key from the other.
  const std::vector<Catalogue> catalogues = {
      {"EyebrowItems", [](P& c, const std::string& k) { c.SetEyebrow(k); }, One<&P::eyebrow>},
      {"EyeItems", [](P& c, const std::string& k) { c.SetEye(k); }, [](P& c) { return c.eye; }},
      {"MouthItems", [](P& c, const std::string& k) { c.SetMouth(k); }, One<&P::mouth>},
      {"BlushItems", [](P& c, const std::string& k) { c.SetBlush(k); }, One<&P::blush>},
      {"BodyItems", [](P& c, const std::string& k) { c.SetBody(k); }, One<&P::body>},
      {"VestItems", [](P& c, const std::string& k) { c.SetVest(k); }, One<&P::vest>},
      {"DownClothesItems", [](P& c, const std::string& k) { c.SetDownClothes(k); }, One<&P::downClothes>},
      {"CoatItems", [](P& c, const std::string& k) { c.SetUpClothes(k); }, [](P& c) { return c.upClothes; }},
      {"DressItems", [](P& c, const std::string& k) { c.SetUpClothes(k); }, [](P& c) { return c.upClothes; }},
      {"SockItems", [](P& c, const std::string& k) { c.SetSock(k); }, One<&P::sock>},
      {"ShoeItems", [](P& c, const std::string& k) { c.SetShoe(k); }, One<&P::shoe>},
      {"HeadgearItems", [](P& c, const std::string& k) { c.SetHeadgear(k); }, One<&P::headgear>},
      {"EarringsItems", [](P& c, const std::string& k) { c.SetEarrings(k); }, One<&P::earrings>},
      {"FaceAccessoriesItems", [](P& c, const std::string& k) { c.SetFaceAccessories(k); }, One<&P::faceAccessories>},
      {"NecklaceItems", [](P& c, const std::string& k) { c.SetNecklace(k); }, One<&P::necklace>},
      {"BagsItems", [](P& c, const std::string& k) { c.SetBags(k); }, One<&P::bags>},
      {"WingsItems", [](P& c, const std::string& k) { c.SetBackOrnament(k); }, One<&P::backOrnament>},
      {"GlassesItems", [](P& c, const std::string& k) { c.SetGlasses(k); }, One<&P::glasses>},
      {"LegAccessoriesItems", [](P& c, const std::string& k) { c.SetLegAccessories(k); }, One<&P::legAccessories>},
  };
  for (const auto& cat : catalogues) {
    auto json = Engine::Resources::LoadJson(std::string("catalogues/") + cat.name);
    // A catalogue that fails to load ends the test here, since the next line dereferences it.
    ASSERT_TRUE(json) << cat.name;
    // An empty list would let the loop below pass without having checked anything.
    ASSERT_FALSE((*json)["objects"].empty()) << cat.name;
    for (const auto& item : (*json)["objects"]) {
      const std::string key = item["key"].get<std::string>();
      // The same character is used throughout, so parts keep the last key of earlier catalogues;
      // each check looks just at the parts of the current one.
      cat.put(*p, key);
      for (const Part& part : cat.parts(*p))
        EXPECT_TRUE(ShowsSprite(part)) << cat.name << " " << key << " on " << part->GetCategory();
    }
  }
  // Hair: every style in every colour, front and back.
  auto hair = Engine::Resources::LoadJson("catalogues/HairItems");
  ASSERT_TRUE(hair);
  // Hair stands outside the table because its setter also takes a colour index. Each colour has
  // its own front and back part, so two styles with three colours would give six calls and twelve
  // checks.
  for (const auto& item : (*hair)["objects"]) {
    const std::string key = item["key"].get<std::string>();
    // The number of front parts sets the range of colours; the same index is used on backHairs, so
    // both lists must have the same length.
    for (int colour = 0; colour < static_cast<int>(p->forntHairs.size()); ++colour) {
      p->SetHair(key, colour);
      EXPECT_TRUE(ShowsSprite(p->forntHairs[colour])) << "front hair " << key << " in colour " << colour;
      EXPECT_TRUE(ShowsSprite(p->backHairs[colour])) << "back hair " << key << " in colour " << colour;
    }
  }
  // These parts have no catalogue of their own in the table, so they are checked once, after the
  // body keys and the rest have been put on.
  for (const Part& part : p->handAndEyeshadow) EXPECT_TRUE(ShowsSprite(part)) << part->GetCategory();
}

TEST_F(CharacterArtTest, NewCharacterLooksLikeItsPicture) {
  DUSelectPlayer* p = MakePlayer();
  // The character's canvas is 5.12 x 7.68 units; film it at half the baked size.
  auto* cam = MakeCamera(nullptr, 3.84f, {0, DUSelectPlayer::kStartLocalPosition.y});
  // An opaque, fixed background gives the soft edges of the art a known colour to blend with, so
  // the pixels can be compared with the stored ones.
  cam->SetBackgroundColor({0.98f, 0.9f, 0.94f, 1});
  // The camera was placed with the start height as a world height. That is right as long as the
  // character has no shifted parent; if it moved, this stops the test with a clear reason instead
  // of a picture mismatch.
  ASSERT_EQ(p->GetTransform()->Position().y, DUSelectPlayer::kStartLocalPosition.y);
  // The half height of 3.84 gives 7.68 units over 384 pixels, or 50 pixels per unit, and 256
  // pixels then cover exactly the 5.12 units of width.
  auto picture = Engine::RenderSystem::Capture(*cam, 256, 384);
  ASSERT_TRUE(picture);
  // Goldens of this folder sit beside this file; the helper resolves names from its own folder.
  EXPECT_TRUE(Testing::MatchesGolden(picture->ReadPixels(), "../../../creator/character/golden/new_character.png"));
}

}  // namespace
