#include "game/creator/PlayerBaseTemplate.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "creator/character/DUSelectPlayer.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "model/character/CharacterSlots.h"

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

/// A part to make, and where it goes on the character once made.
struct PartToMake {
  std::string name;
  std::string category;
  int sortingOrder = 0;
  const char* label = kEmptyLook;
  std::function<void(DUSelectPlayer&, Part)> place;
};

PartToMake Make(const CharacterPartSpec& spec, std::function<void(DUSelectPlayer&, Part)> place,
                const std::string& suffix = "", const char* label = kEmptyLook) {
  return {spec.name + suffix, spec.category + suffix, spec.sortingOrder, label, std::move(place)};
}

/// Every part of the character: the slots' parts from the slot table (hair once per colour)
/// and the parts no slot owns, the hands and eyeshadow (tinted with the skin) and the tattoo.
std::vector<PartToMake> PartsToMake() {
  std::vector<PartToMake> parts{
      // The hands take the skin colour; the eyeshadow, last, keeps its own.
      Make(
          {"eyeshadow", "eyeshadow", 41}, [](DUSelectPlayer& p, Part part) { p.handAndEyeshadow.push_back(part); }, "",
          kDrawnOnce),
      Make({"tattoo", "tattoo", 46}, [](DUSelectPlayer& p, Part part) { p.tattoo = part; }),
      Make(
          {"hand", "hand", 76},
          [](DUSelectPlayer& p, Part part) { p.handAndEyeshadow.insert(p.handAndEyeshadow.begin(), part); }, "",
          kDrawnOnce),
  };
  for (const CharacterSlotInfo& row : kCharacterSlots) {
    if (row.reach == SlotReach::HairColour) {
      for (int i = 0; i < kHairColorCount; ++i) {
        parts.push_back(Make(
            row.part, [](DUSelectPlayer& p, Part part) { p.forntHairs.push_back(part); }, std::to_string(i)));
        parts.push_back(Make(
            row.secondPart, [](DUSelectPlayer& p, Part part) { p.backHairs.push_back(part); }, std::to_string(i)));
      }
      continue;
    }
    // A two-sided piece (a coat or dress) lists its front part first.
    const std::size_t at = SlotIndex(row.slot);
    parts.push_back(
        Make(row.part, [at](DUSelectPlayer& p, Part part) { p.slotParts[at].insert(p.slotParts[at].begin(), part); }));
    if (row.secondPart.name)
      parts.push_back(Make(row.secondPart, [at](DUSelectPlayer& p, Part part) { p.slotParts[at].push_back(part); }));
  }
  // Made back to front; parts that share an order keep the order they were listed in.
  std::stable_sort(parts.begin(), parts.end(),
                   [](const PartToMake& a, const PartToMake& b) { return a.sortingOrder < b.sortingOrder; });
  return parts;
}

void BuildPlayerBase(Engine::SceneObject& root) {
  auto* p = root.AddComponent<DUSelectPlayer>();
  for (const PartToMake& part : PartsToMake())
    part.place(*p, AddPart(root, part.name, part.category, part.sortingOrder, part.label));
}

}  // namespace

std::vector<std::string> PlayerBaseFirstPictures() {
  std::vector<std::string> paths;
  const auto& library = Engine::SpriteLibraryAsset::Default();
  for (const PartToMake& part : PartsToMake())
    if (std::string path = library->ResourcePath(part.category, part.label); !path.empty()) paths.push_back(path);
  return paths;
}

void RegisterPlayerBaseTemplate() { Engine::Templates::Register(kPlayerBaseTemplate, BuildPlayerBase); }

}  // namespace Tinselle
