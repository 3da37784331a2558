// The character with the shipped content: every catalogue key shows a picture on the part the
// template wires to it, and a new character looks like the checked-in picture (software
// renderer; run with TINSELLE_UPDATE_GOLDENS=1 to rewrite it after a deliberate art change).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "creator/character/DUSelectPlayer.h"
#include "engine/assets/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/creator/character/CharacterArtFixture.h"

namespace {

using Part = DUSelectPlayer::SpritePart;

class CharacterArtTest : public Testing::CharacterArtFixture {
 protected:
  // A missing renderer and a renderer without a sprite both count as showing nothing. Whether the
  // object is active is not looked at, so this proves that a picture was found, not that it is
  // visible.
  static bool ShowsSprite(const Part& part) {
    auto* r = part->GetComponent<Engine::SpriteRenderer>();
    return r && r->GetSprite() != nullptr;
  }
};

TEST_F(CharacterArtTest, EveryCatalogueKeyShowsAPictureOnItsParts) {
  DUSelectPlayer* p = MakePlayer();
  for (const CharacterSlotInfo& row : kCharacterSlots) {
    if (row.slot == CharacterSlot::Hair) continue;  // below, in every colour
    for (const char* name : row.catalogues) {
      if (!name) continue;
      auto json = Engine::Resources::LoadJson(std::string("catalogues/") + name);
      ASSERT_TRUE(json) << name;
      ASSERT_FALSE((*json)["objects"].empty()) << name;
      for (const auto& item : (*json)["objects"]) {
        const std::string key = item["key"].get<std::string>();
        p->SetSlotLabel(row.slot, key);
        const auto& parts = p->slotParts[SlotIndex(row.slot)];
        const std::size_t shown =
            row.reach == SlotReach::EveryPart ? parts.size() : std::min<std::size_t>(1, parts.size());
        ASSERT_GT(shown, 0u) << name << " has no part";
        for (std::size_t i = 0; i < shown; ++i)
          EXPECT_TRUE(ShowsSprite(parts[i])) << name << " " << key << " on " << parts[i]->GetCategory();
      }
    }
  }
  // Hair: every style in every colour, front and back.
  auto hair = Engine::Resources::LoadJson("catalogues/HairItems");
  ASSERT_TRUE(hair);
  for (const auto& item : (*hair)["objects"]) {
    const std::string key = item["key"].get<std::string>();
    for (int colour = 0; colour < static_cast<int>(p->forntHairs.size()); ++colour) {
      p->SetHair(key, colour);
      EXPECT_TRUE(ShowsSprite(p->forntHairs[colour])) << "front hair " << key << " in colour " << colour;
      EXPECT_TRUE(ShowsSprite(p->backHairs[colour])) << "back hair " << key << " in colour " << colour;
    }
  }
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
