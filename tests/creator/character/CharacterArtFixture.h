#pragma once
// The character as the game draws it: the software renderer, the baked art, the real
// "PlayerBase" template and a character ID in the session. A test is skipped where the art is
// not baked.
#include <gtest/gtest.h>

#include "core/app/Session.h"
#include "creator/character/DUSelectPlayer.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "game/GameInfo.h"
#include "game/creator/PlayerBaseTemplate.h"
#include "tests/engine/render/RenderFixture.h"

namespace Testing {

class CharacterArtFixture : public RenderFixture {
 protected:
  /// A fixture built on this one returns from its SetUp when IsSkipped() after calling it.
  void SetUp() override {
    RenderFixture::SetUp();
    Engine::Resources::Reset();
    Engine::SpriteLibraryAsset::ResetDefault();
    Tinselle::ConfigureApplication();
    Tinselle::RegisterPlayerBaseTemplate();
    Nimbra::Session::Current().currentName = "1700000000000";
    if (Engine::Resources::ArtManifest().empty()) GTEST_SKIP() << "the art is not baked (rsvg-convert missing?)";
  }
  void TearDown() override {
    Nimbra::Session::Current().currentName.clear();
    Engine::Resources::Reset();
    Engine::SpriteLibraryAsset::ResetDefault();
    RenderFixture::TearDown();
  }

  /// A new character from the template, started.
  DUSelectPlayer* MakePlayer() {
    auto* player = Engine::Templates::Instantiate(Tinselle::kPlayerBaseTemplate)->GetComponent<DUSelectPlayer>();
    Step();
    return player;
  }
};

}  // namespace Testing
