#include "game/creator/CreatorItemTemplates.h"

#include "creator/colors/HairColorPanel.h"
#include "creator/hair/FGHairScrollView.h"
#include "creator/items/DUItems.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "items/DUToggleCache.h"
#include "widgets/ScrollViewItem.h"
#include "widgets/kit/GameUi.h"

namespace Tinselle {
namespace {

using namespace Engine;
namespace Kit = Nimbra::UI::Kit;

constexpr float kTile = kCreatorTileSize;
constexpr float kPictureInset = 14;
constexpr float kBadge = 76;

/// A press tint for a tile's button that leaves the picture's own colours alone.
Button* TileButton(RectTransform* rt, UiImage* target) {
  auto* button = rt->GetSceneObject()->AddComponent<Button>();
  button->SetTargetGraphic(target);
  ColorBlock colors = button->Colors();
  colors.highlightedColor = Color::white();
  colors.selectedColor = Color::white();
  colors.pressedColor = {0.90f, 0.84f, 0.92f, 1};
  // A chosen item cannot be pressed again in some lists; it must not look disabled for that.
  colors.disabledColor = Color::white();
  button->SetColors(colors);
  return button;
}

struct Tile {
  UiImage* back = nullptr;
  UiImage* picture = nullptr;
  SceneObject* mark = nullptr;
  SceneObject* lock = nullptr;
};

/// The pieces every tile has: the tile, the picture, the selection mark and the lock badge.
Tile BuildTile(SceneObject& root, float size) {
  Tile t;
  RectTransform* rt = root.GetRectTransform();
  rt->SetSizeDelta({size, size});
  t.back = Kit::Picture(rt, "ui/item_tile", true);
  RectTransform* picture =
      Kit::Node("Picture", rt, {0.5f, 0.5f}, {0, 0}, {size - 2 * kPictureInset, size - 2 * kPictureInset});
  t.picture = picture->GetSceneObject()->AddComponent<UiImage>();
  t.picture->SetPreserveAspect(true);
  t.picture->SetMipmaps(true);  // a 256-pixel list picture shown at a third of that
  t.picture->SetRaycastTarget(false);
  // The selection mark: a rose rim over the tile and its picture, and a check in the corner.
  RectTransform* mark = Kit::Fill("Mark", rt);
  Kit::Picture(mark, "ui/item_tile_rim");
  Kit::Picture(Kit::Node("Check", mark, {1, 1}, {-4, -4}, {58, 58}), "ui/check");
  t.mark = mark->GetSceneObject();
  t.mark->SetActive(false);
  RectTransform* lock = Kit::Node("Lock", rt, {1, 0}, {-4, 4}, {kBadge, kBadge});
  Kit::Picture(lock, "ui/lock");
  t.lock = lock->GetSceneObject();
  t.lock->SetActive(false);
  return t;
}

template <class Item>
Item* BuildListItem(SceneObject& root) {
  Tile t = BuildTile(root, kTile);
  TileButton(root.GetRectTransform(), t.back);
  root.AddComponent<Nimbra::UI::ScrollViewItem>();
  auto* toggle = root.AddComponent<DUToggleCache>();
  toggle->checkImg = t.mark;
  auto* item = root.AddComponent<Item>();
  item->image = t.picture;
  item->adsImg = t.lock;
  return item;
}

void BuildItem(SceneObject& root) { BuildListItem<DUItem>(root); }
void BuildEyebrowItem(SceneObject& root) { BuildListItem<DUEyebrowItem>(root); }

void BuildHairItem(SceneObject& root) {
  auto* item = BuildListItem<DUHairItem>(root);
  Button* colours = Kit::RoundButton("Colors", root.GetTransform(), {0, 1}, {-6, 6}, "btn_palette", 72);
  item->colorBut = colours;
}

void BuildHairStyleItem(SceneObject& root) {
  Tile t = BuildTile(root, kTile);
  auto* toggle = root.AddComponent<FGToggle>();
  toggle->SetTargetGraphic(t.back);
  root.AddComponent<Nimbra::UI::ScrollViewItem>();
  auto* item = root.AddComponent<FGHairItem>();
  item->m_image = t.picture;
  item->m_adsImage = t.lock;
  item->m_toggle = toggle;
  item->selectState = t.mark;
  // The small palette dot of a style with several colours.
  RectTransform* icon = Kit::Node("ColorIcon", root.GetRectTransform(), {0, 1}, {8, -8}, {56, 56});
  Kit::Picture(icon, "ui/btn_palette");
  item->colorImag = icon->GetSceneObject();
  // While the style's strip is open its tile wears the rose rim without the check.
  RectTransform* open = Kit::Fill("Open", root.GetRectTransform());
  Kit::Picture(open, "ui/item_tile_rim");
  open->GetSceneObject()->SetActive(false);
  item->unFlodState2 = open->GetSceneObject();
}

void BuildHairColorItem(SceneObject& root) {
  RectTransform* rt = root.GetRectTransform();
  rt->SetSizeDelta({kHairStripColorWidth, 150});
  RectTransform* off = Kit::Node("Off", rt, {0.5f, 0.5f}, {0, 0}, {150, 140});
  UiImage* back = Kit::Picture(off, "ui/item_tile", true);
  RectTransform* picture = Kit::Node("Picture", rt, {0.5f, 0.5f}, {0, 0}, {120, 120});
  auto* image = picture->GetSceneObject()->AddComponent<UiImage>();
  image->SetPreserveAspect(true);
  image->SetMipmaps(true);
  image->SetRaycastTarget(false);
  RectTransform* on = Kit::Node("On", rt, {0.5f, 0.5f}, {0, 0}, {150, 140});
  Kit::Picture(on, "ui/item_tile_rim");
  Kit::Picture(Kit::Node("Check", on, {1, 1}, {-2, -2}, {46, 46}), "ui/check");
  on->GetSceneObject()->SetActive(false);
  RectTransform* lock = Kit::Node("Lock", rt, {1, 0}, {-16, 6}, {60, 60});
  Kit::Picture(lock, "ui/lock");
  auto* toggle = root.AddComponent<FGToggle>();
  toggle->SetTargetGraphic(back);
  auto* item = root.AddComponent<FGHairColorItem>();
  item->m_image = image;
  item->defultState = off->GetSceneObject();
  item->selectState = on->GetSceneObject();
  item->adsImg = lock->GetSceneObject();
  item->m_toggle = toggle;
}

void BuildHairColorCell(SceneObject& root) {
  RectTransform* rt = root.GetRectTransform();
  rt->SetSizeDelta({200, 200});
  RectTransform* off = Kit::Fill("Off", rt);
  UiImage* back = Kit::Picture(off, "ui/item_tile", true);
  RectTransform* picture = Kit::Node("Picture", rt, {0.5f, 0.5f}, {0, 0}, {170, 170});
  auto* image = picture->GetSceneObject()->AddComponent<UiImage>();
  image->SetPreserveAspect(true);
  image->SetMipmaps(true);
  image->SetRaycastTarget(false);
  RectTransform* on = Kit::Fill("On", rt);
  Kit::Picture(on, "ui/item_tile_rim");
  Kit::Picture(Kit::Node("Check", on, {1, 1}, {-6, -6}, {58, 58}), "ui/check");
  on->GetSceneObject()->SetActive(false);
  RectTransform* lock = Kit::Node("Lock", rt, {1, 0}, {-4, 4}, {kBadge, kBadge});
  Kit::Picture(lock, "ui/lock");
  auto* toggle = root.AddComponent<DUHairToggle>();
  toggle->SetTargetGraphic(back);
  auto* cell = root.AddComponent<DUHairColorPanelItem>();
  cell->hairImage = image;
  cell->adsImage = lock->GetSceneObject();
  cell->defultSatae = off->GetSceneObject();
  cell->clickState = on->GetSceneObject();
  cell->toggle = toggle;
}

}  // namespace

void RegisterCreatorItemTemplates() {
  Templates::Register(kCreatorItemTemplate, BuildItem, true);
  Templates::Register(kCreatorEyebrowItemTemplate, BuildEyebrowItem, true);
  Templates::Register(kCreatorHairItemTemplate, BuildHairItem, true);
  Templates::Register(kCreatorHairStyleItemTemplate, BuildHairStyleItem, true);
  Templates::Register(kCreatorHairColorItemTemplate, BuildHairColorItem, true);
  Templates::Register(kCreatorHairColorCellTemplate, BuildHairColorCell, true);
}

}  // namespace Tinselle
