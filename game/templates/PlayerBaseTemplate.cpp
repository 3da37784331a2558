#include "game/templates/PlayerBaseTemplate.h"

#include <string>

#include "creator/character/DUSelectPlayer.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

namespace Tinselle {
namespace {

using Part = DUSelectPlayer::SpritePart;

// Every category holds "clothes0", the empty look; the hands and the eyeshadow are drawn once.
constexpr const char* kEmptyLook = "clothes0";
constexpr const char* kDrawnOnce = "clothes1";

/// A child of root showing (category, label) at sortingOrder.
Part AddPart(Engine::SceneObject& root, const std::string& name, const std::string& category, int sortingOrder,
             const char* label = kEmptyLook) {
  Engine::SceneObject* obj = Engine::SceneObject::Create(name, root.GetTransform());
  auto* renderer = obj->AddComponent<Engine::SpriteRenderer>();
  renderer->SetSortingOrder(sortingOrder);
  auto* resolver = obj->AddComponent<Engine::SpriteResolver>();
  resolver->SetCategoryAndLabel(category, label);
  return Part(resolver);
}

void BuildPlayerBase(Engine::SceneObject& root) {
  auto* p = root.AddComponent<DUSelectPlayer>();
  // Back to front.
  p->backOrnament = AddPart(root, "backOrnament", "backOrnament", 5);
  Part upClothesBack = AddPart(root, "upClothesBack", "upClothesBack", 8);
  for (int i = 0; i < kHairColorCount; ++i)
    p->backHairs.push_back(AddPart(root, "backHair" + std::to_string(i), "hairBack" + std::to_string(i), 10));
  p->body = AddPart(root, "body", "body", 20);
  p->sock = AddPart(root, "sock", "sock", 30);
  p->legAccessories = AddPart(root, "legAccessories", "legAccessories", 32);
  p->blush = AddPart(root, "blush", "blush", 40);
  Part eyeshadow = AddPart(root, "eyeshadow", "eyeshadow", 41, kDrawnOnce);
  p->mouth = AddPart(root, "mouth", "mouth", 42);
  p->eye.push_back(AddPart(root, "eye", "eye", 43));
  p->eyebrow = AddPart(root, "eyebrow", "eyebrow", 44);
  p->faceAccessories = AddPart(root, "faceAccessories", "faceAccessories", 45);
  p->tattoo = AddPart(root, "tattoo", "tattoo", 46);
  p->vest = AddPart(root, "vest", "vest", kVestSortingOrder);
  p->downClothes = AddPart(root, "downClothes", "downClothes", kDownClothesSortingOrder);
  p->shoe = AddPart(root, "shoe", "shoe", kShoeSortingOrder);
  p->necklace = AddPart(root, "necklace", "necklace", 68);
  Part upClothesFront = AddPart(root, "upClothes", "upClothes", 70);
  p->bags = AddPart(root, "bags", "bags", 74);
  Part hand = AddPart(root, "hand", "hand", 76, kDrawnOnce);
  for (int i = 0; i < kHairColorCount; ++i)
    p->forntHairs.push_back(AddPart(root, "frontHair" + std::to_string(i), "hairFront" + std::to_string(i), 80));
  p->earrings = AddPart(root, "earrings", "earrings", 82);
  p->glasses = AddPart(root, "glasses", "glasses", 84);
  p->headgear = AddPart(root, "headgear", "headgear", 90);

  // A coat or dress has a front and a back part that always show the same label.
  p->upClothes = {upClothesFront, upClothesBack};
  // The hands take the skin colour; the eyeshadow, last, keeps its own.
  p->handAndEyeshadow = {hand, eyeshadow};
}

}  // namespace

void RegisterPlayerBaseTemplate() { Engine::Templates::Register(kPlayerBaseTemplate, BuildPlayerBase); }

}  // namespace Tinselle
