// "DressingRoom": the creator's character dressed through its model, one look per second: a new
// character, a dress, separates with another body and skin colour, one change undone, a whole
// look put on and undone in one step, then the character saved, taken away and loaded again
// from the save file.
#include <functional>
#include <string>
#include <vector>

#include "apps/demo/DemoScenes.h"
#include "core/app/Session.h"
#include "creator/character/DUSelectPlayer.h"
#include "creator/screen/PlayerCreatorScene.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "game/creator/PlayerBaseTemplate.h"
#include "save/DUSerialization.h"
#include "undo/DURevocationMgr.h"
#include "undo/Revocations.h"

namespace Demo {
namespace {

using Engine::Color;

// A fixed character ID, so every run dresses (and saves) the same character.
constexpr const char* kCharacterId = "1700000000000";
constexpr float kCameraSize = 4.4f;
constexpr double kSecondsPerLook = 1.0;

/// The skin colour that comes with a body, from the body colour table.
Color SkinOf(const std::string& body) {
  auto table = Engine::Resources::LoadJson("config/BodyColors");
  if (table && table->contains(body)) {
    const auto& c = (*table)[body];
    return {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()};
  }
  return DUSelectPlayer::kDefaultHandColor;
}

/// Puts one look after another on the character, half-way between the script's shots.
class DressingRoom final : public Engine::Behaviour {
 public:
  Engine::Ref<DUSelectPlayer> player;
  Engine::Transform* stage = nullptr;

 protected:
  void Start() override {
    looks_ = {
        [this] { Dress(); },
        [this] { Separates(); },
        [] { DURevocationMgr::RemovePlayerList(); },  // takes the wings off again
        [this] { WholeLook(); },
        [] { DURevocationMgr::RemovePlayerList(); },  // the look before the whole look
        [this] { SaveAndReload(); },
    };
  }

  void Update() override {
    elapsed_ += Engine::Time::DeltaTime();
    if (next_ < looks_.size() && elapsed_ >= kSecondsPerLook * (static_cast<double>(next_) + 0.5)) looks_[next_++]();
  }

 private:
  void Dress() {
    DUSelectPlayer* p = player.Get();
    if (!p) return;
    p->SetClothEvent(PlayerEvent::SetHair, "clothes4", {}, 1);
    p->SetClothEvent(PlayerEvent::SetUpClothes, "clothes9");
    p->SetClothEvent(PlayerEvent::SetSock, "clothes1");
    p->SetClothEvent(PlayerEvent::SetShoe, "clothes2");
    p->SetClothEvent(PlayerEvent::SetHeadgear, "clothes3");
    p->SetClothEvent(PlayerEvent::SetEarrings, "clothes2");
    p->SetClothEvent(PlayerEvent::SetNecklace, "clothes1");
  }

  void Separates() {
    DUSelectPlayer* p = player.Get();
    if (!p) return;
    p->SetClothEvent(PlayerEvent::SetHair, "clothes6", {}, 3);
    p->SetClothEvent(PlayerEvent::SetBodyAndHandColor, "clothes4", SkinOf("clothes4"));
    p->RevSetEyebrowColor({0.36f, 0.22f, 0.14f, 1});
    p->SetClothEvent(PlayerEvent::SetUpClothes, "clothes3");
    p->SetClothEvent(PlayerEvent::SetVest, "clothes2");
    p->SetClothEvent(PlayerEvent::SetDownClothes, "clothes4");
    p->SetClothEvent(PlayerEvent::SetSock, "clothes3");
    p->SetClothEvent(PlayerEvent::SetShoe, "clothes5");
    p->SetClothEvent(PlayerEvent::SetHeadgear, "clothes0");
    p->SetClothEvent(PlayerEvent::SetNecklace, "clothes0");
    p->SetClothEvent(PlayerEvent::SetBags, "clothes2");
    p->SetClothEvent(PlayerEvent::SetGlasses, "clothes1");
    p->SetClothEvent(PlayerEvent::SetBackOrnament, "clothes2");
  }

  /// A whole look in one step, undone in one step, as the suits do it.
  void WholeLook() {
    DUSelectPlayer* p = player.Get();
    if (!p) return;
    DURevocationMgr::AddPlayerList(
        std::make_shared<DUSuitRevocation>(Engine::Ref<IDURevocationItem>(p), p->GetSuitBeforeClothes()));
    p->SetSuit("clothes5", "clothes3", 2);
    p->SetHandColor(SkinOf("clothes5"));
  }

  void SaveAndReload() {
    DUSelectPlayer* p = player.Get();
    if (!p) return;
    p->Save();
    DUSerialization::WriteFile();
    DURevocationMgr::ClearAllList();
    Engine::Destroy(p->GetSceneObject());
    // The new copy finds the record under the same ID when it starts.
    Engine::SceneObject* copy = Engine::Templates::Instantiate(Tinselle::kPlayerBaseTemplate, stage);
    player = copy->GetComponent<DUSelectPlayer>();
    if (auto* scene = PlayerCreatorScene::instance()) scene->selectPlayer = player;
  }

  std::vector<std::function<void()>> looks_;
  std::size_t next_ = 0;
  double elapsed_ = 0;
};

void BuildDressingRoom(Engine::Scene&) {
  Tinselle::RegisterPlayerBaseTemplate();
  DUSerialization::ReadFile();
  // Start from a new character every run.
  DUSerialization::EraseSavedData(kCharacterId);
  DURevocationMgr::ClearAllList();
  Nimbra::Session::Current().currentName = kCharacterId;

  auto* camObj = Engine::SceneObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->GetTransform()->SetPosition({0, DUSelectPlayer::kStartLocalPosition.y - 0.2f, -10});
  auto* cam = camObj->AddComponent<Engine::Camera>();
  cam->SetOrthographicSize(kCameraSize);
  cam->SetBackgroundColor({0.98f, 0.9f, 0.94f, 1});

  // A room behind the character, scaled to fill the portrait screen.
  if (auto backdrop = Engine::Resources::LoadSprite("art/backgrounds/background_3")) {
    auto* bg = Engine::SceneObject::Create("Backdrop");
    const float scale = 2.0f * kCameraSize / backdrop->WorldSize().y;
    bg->GetTransform()->SetPosition({0, DUSelectPlayer::kStartLocalPosition.y - 0.2f, 0});
    bg->GetTransform()->SetLocalScale({scale, scale, 1});
    auto* r = bg->AddComponent<Engine::SpriteRenderer>();
    r->SetSprite(backdrop);
    r->SetSortingOrder(-100);
  }

  auto* registry = Engine::SceneObject::Create("PlayerCreatorScene")->AddComponent<PlayerCreatorScene>();
  Engine::Transform* stage = Engine::SceneObject::Create("PlayerParent")->GetTransform();
  Engine::SceneObject* character = Engine::Templates::Instantiate(Tinselle::kPlayerBaseTemplate, stage);
  registry->selectPlayer = character->GetComponent<DUSelectPlayer>();

  auto* room = Engine::SceneObject::Create("DressingRoom")->AddComponent<DressingRoom>();
  room->player = registry->selectPlayer;
  room->stage = stage;
}

}  // namespace

void RegisterDressingRoomScene() { Engine::SceneManager::Register(kDressingRoomScene, BuildDressingRoom); }

}  // namespace Demo
