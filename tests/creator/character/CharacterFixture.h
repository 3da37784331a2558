#pragma once
// A creator scene in miniature: an empty save file, empty undo stacks, the creator's registry
// and a character made from the real "PlayerBase" template, started (so it shows a new
// character's defaults unless a record was stored under its ID first).

#include "core/app/Session.h"
#include "creator/character/DUSelectPlayer.h"
#include "creator/screen/PlayerCreatorScene.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "game/creator/PlayerBaseTemplate.h"
#include "tests/save/SaveFixture.h"
#include "undo/DURevocationMgr.h"
#include "undo/Revocations.h"

namespace Testing {

class CharacterFixture : public SaveFixture {
 protected:
  static constexpr const char* kId = "1700000000000";

  void SetUp() override {
    SaveFixture::SetUp();
    Tinselle::RegisterPlayerBaseTemplate();
    DURevocationMgr::ClearAllList();
    Nimbra::Session::Current().currentName = kId;
    Engine::SceneObject* registry = Engine::SceneObject::Create("PlayerCreatorScene");
    scene = registry->AddComponent<PlayerCreatorScene>();
    stage = Engine::SceneObject::Create("Stage")->GetTransform();
  }
  void TearDown() override {
    DURevocationMgr::ClearAllList();
    Nimbra::Session::Current().currentName.clear();
    SaveFixture::TearDown();
  }

  /// A started character under the stage, registered as the scene's character.
  DUSelectPlayer* MakePlayer() {
    Engine::SceneObject* obj = Engine::Templates::Instantiate(Tinselle::kPlayerBaseTemplate, stage);
    auto* player = obj->GetComponent<DUSelectPlayer>();
    scene->selectPlayer = player;
    Step();
    return player;
  }

  /// The newest record of the creator's stack as a slot change, or null.
  static std::shared_ptr<DUChangeClothRevocation> LastChange() {
    return std::dynamic_pointer_cast<DUChangeClothRevocation>(DURevocationMgr::GetRevocationPlayerLastItem());
  }
  static int Records() { return DURevocationMgr::GetRevocationPlayerListCount(); }

  PlayerCreatorScene* scene = nullptr;
  Engine::Transform* stage = nullptr;
};

}  // namespace Testing
