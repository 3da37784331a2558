/*
 * Turns the keyed-asset catalogue into things the main screen can create by key. Registration runs
 * once and reads the catalogue; backgrounds and frames become plain sprites, while stickers and
 * text boxes each get an object template. Those builders run later, when an object is made, and
 * load their art only then. A built box is a root with the selection frame, a picture child
 * carrying the touch area, and the buttons around it. The catalogue list's tile is registered
 * separately and does not depend on the JSON.
 */
#include "game/templates/MainTemplates.h"

#include <string>

#include "composition/buttons/ObjectButtons.h"
#include "composition/draggable/DUBoxDraggable.h"
#include "composition/main/MainCatalogue.h"
#include "core/app/Log.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "widgets/ScrollViewItem.h"
#include "widgets/kit/GameUi.h"

namespace Tinselle {

namespace {

using namespace Engine;
namespace Kit = Nimbra::UI::Kit;

/// Buttons on the frame are 120 design units (1.2 world units) across.
constexpr float kButtonPixelsPerUnit = 160.0f / 1.2f;
// Half of the 1.2 world units, so the circular touch area reaches the button's edge.
constexpr float kButtonRadius = 0.6f;
/// The touch area sits a hair behind the buttons, so a button wins where they overlap.
constexpr float kTouchAreaZ = 0.0003f;

// Makes a second sprite over the same texture and rectangle that differs only in world size: 160
// pixels at kButtonPixelsPerUnit come out 1.2 units wide. A null sprite gives null.
SpritePtr Rescaled(const SpritePtr& sprite, float pixelsPerUnit) {
  if (!sprite) return nullptr;
  return Sprite::Create(sprite->GetTexture(), sprite->GetRect(), sprite->Pivot(), pixelsPerUnit, sprite->Border(),
                        sprite->Name());
}

template <class Event, class Forwarder>
void FrameButton(SceneObject& root, const char* name, const char* art) {
  SceneObject* button = SceneObject::Create(name, root.GetTransform());
  auto* renderer = button->AddComponent<SpriteRenderer>();
  renderer->SetSprite(Rescaled(Resources::LoadSprite(std::string("art/ui/") + art), kButtonPixelsPerUnit));
  // One above the selection frame's order of 1, so the buttons draw over its border.
  renderer->SetSortingOrder(2);
  button->AddComponent<CircleCollider2D>()->SetRadius(kButtonRadius);
  button->AddComponent<Forwarder>();
  button->AddComponent<Event>();
}

/// The parts every box object shares: frame renderer on the root, picture child, touch area.
template <class Box>
Box* BuildBox(SceneObject& root, const std::string& templateName, const SpritePtr& picture) {
  auto* frame = root.AddComponent<SpriteRenderer>();
  frame->SetSprite(Resources::LoadSprite("art/ui/select_frame"));
  frame->SetDrawMode(SpriteDrawMode::Sliced);
  frame->SetSortingOrder(1);
  // A new box starts with its frame hidden.
  frame->SetEnabled(false);
  SceneObject* child = SceneObject::Create("Picture", root.GetTransform());
  auto* renderer = child->AddComponent<SpriteRenderer>();
  renderer->SetSprite(picture);
  // A child of the picture, not of the root, so it follows whatever is done to the picture's
  // transform.
  SceneObject* area = SceneObject::Create("TouchArea", child->GetTransform());
  area->GetTransform()->SetLocalPosition({0, 0, kTouchAreaZ});
  auto* box = area->AddComponent<BoxCollider2D>();
  // Without a picture the collider keeps its default size.
  if (picture) box->SetSize(picture->WorldSize());
  area->AddComponent<TouchForwardToBoxDragger>();
  area->AddComponent<DUDraggableEvent>();
  FrameButton<DUFlipEvent, TouchForwardToFlipButton>(root, "FlipButton", "btn_flip");
  FrameButton<DUAddEvent, TouchForwardToAddButton>(root, "AddButton", "btn_duplicate");
  FrameButton<DURotateEvent, TouchForwardToRotateButton>(root, "RotateButton", "btn_rotate");
  auto* component = root.AddComponent<Box>();
  component->templateName = templateName;
  return component;
}

void RegisterSticker(const std::string& key, const std::string& spritePath) {
  // Key and path are captured by copy because the builder outlives the parsed catalogue they come
  // from.
  Templates::Register(key, [key, spritePath](SceneObject& root) {
    SpritePtr picture = Rescaled(Resources::LoadSprite(spritePath), kPlacedPixelsPerUnit);
    auto* box = BuildBox<DUBoxDraggable>(root, key, picture);
    (void)box;
    FrameButton<DURemoveEvent, TouchForwardToRemove>(root, "RemoveButton", "btn_close");
  });
  // The key doubles as the template's name, so the asset loader finds the builder registered just
  // above.
  AssetLoader::RegisterTemplate(key, key);
}

/// A tile of the catalogue lists: picture, video mark, selection mark.
void BuildTile(SceneObject& root) {
  RectTransform* rt = root.GetRectTransform();
  rt->SetSizeDelta({300, 300});
  Kit::Picture(rt, "ui/item_tile", true);
  root.AddComponent<Nimbra::UI::ScrollViewItem>();
  auto* tile = root.AddComponent<DUMainCatalogueItem>();
  // Insets of 34 on each side leave the picture 232 by 232 of the tile's 300.
  RectTransform* picture = Kit::Fill("Picture", rt, 34, 34, 34, 34);
  tile->image = Kit::Picture(picture, "ui/item_tile");
  tile->image->SetPreserveAspect(true);
  RectTransform* check = Kit::Fill("Check", rt);
  Kit::Picture(check, "ui/item_tile_selected");
  check->GetSceneObject()->SetActive(false);
  tile->checkImg = check->GetSceneObject();
  RectTransform* lock = Kit::Node("Lock", rt, {1, 1}, {-10, -10}, {96, 96});
  Kit::Picture(lock, "ui/lock");
  tile->adsImg = lock->GetSceneObject();
}

}  // namespace

void RegisterMainTemplates() {
  static bool registered = false;
  if (registered) return;
  // Set before the catalogue is read, so a failed load is not tried again by a later call.
  registered = true;
  SortingLayers::Add(DUBoxDraggable::kDraggingLayer);
  Templates::Register(kCatalogueTileTemplate, BuildTile, true);
  auto keyed = Resources::LoadJson("catalogues/KeyedAssets");
  if (!keyed || !keyed->is_object()) {
    Nimbra::Log::Error("MainTemplates: catalogues/KeyedAssets is missing; the main screen has no content");
    return;
  }
  for (const auto& [key, entry] : keyed->items()) {
    if (!entry.is_object()) continue;
    // A missing field reads as an empty string; an entry whose kind matches neither branch below
    // is skipped silently.
    const std::string kind = entry.value("kind", "");
    const std::string sprite = entry.value("sprite", "");
    if (kind == "background" || kind == "frame") {
      AssetLoader::RegisterSprite(key, sprite);
    } else if (kind == "sticker" || kind == "textbox") {
      RegisterSticker(key, sprite);
    }
  }
}

}  // namespace Tinselle
