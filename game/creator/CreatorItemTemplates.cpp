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

/// The tiles' badges and the hair colour tiles (design units).
struct Layout {
  /// The check of a chosen tile and the lock badge, in from their corners.
  Vector2 checkAt{-4, -4};
  Vector2 checkSize{58, 58};
  Vector2 lockAt{-4, 4};
  /// A style's colour button over its tile's top left corner.
  Vector2 coloursAt{-6, 6};
  float coloursSize = 72;
  /// The palette dot of a style with several colours.
  Vector2 dotAt{8, -8};
  Vector2 dotSize{56, 56};
  /// A colour of the style list's strip.
  float stripHeight = 150;
  Vector2 stripTileSize{150, 140};
  Vector2 stripPictureSize{120, 120};
  Vector2 stripCheckAt{-2, -2};
  Vector2 stripCheckSize{46, 46};
  Vector2 stripLockAt{-16, 6};
  Vector2 stripLockSize{60, 60};
  /// A cell of the hair colour grid.
  Vector2 cellSize{200, 200};
  Vector2 cellPictureSize{170, 170};
  Vector2 cellCheckAt{-6, -6};
};
constexpr Layout kLayout{};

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
  Kit::Picture(Kit::Node("Check", mark, {1, 1}, kLayout.checkAt, kLayout.checkSize), "ui/check");
  t.mark = mark->GetSceneObject();
  t.mark->SetActive(false);
  RectTransform* lock = Kit::Node("Lock", rt, {1, 0}, kLayout.lockAt, {kBadge, kBadge});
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
  Button* colours =
      Kit::RoundButton("Colors", root.GetTransform(), {0, 1}, kLayout.coloursAt, "btn_palette", kLayout.coloursSize);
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
  RectTransform* icon = Kit::Node("ColorIcon", root.GetRectTransform(), {0, 1}, kLayout.dotAt, kLayout.dotSize);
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
  rt->SetSizeDelta({kHairStripColorWidth, kLayout.stripHeight});
  RectTransform* off = Kit::Node("Off", rt, {0.5f, 0.5f}, {0, 0}, kLayout.stripTileSize);
  UiImage* back = Kit::Picture(off, "ui/item_tile", true);
  RectTransform* picture = Kit::Node("Picture", rt, {0.5f, 0.5f}, {0, 0}, kLayout.stripPictureSize);
  auto* image = picture->GetSceneObject()->AddComponent<UiImage>();
  image->SetPreserveAspect(true);
  image->SetMipmaps(true);
  image->SetRaycastTarget(false);
  RectTransform* on = Kit::Node("On", rt, {0.5f, 0.5f}, {0, 0}, kLayout.stripTileSize);
  Kit::Picture(on, "ui/item_tile_rim");
  Kit::Picture(Kit::Node("Check", on, {1, 1}, kLayout.stripCheckAt, kLayout.stripCheckSize), "ui/check");
  on->GetSceneObject()->SetActive(false);
  RectTransform* lock = Kit::Node("Lock", rt, {1, 0}, kLayout.stripLockAt, kLayout.stripLockSize);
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
  rt->SetSizeDelta(kLayout.cellSize);
  RectTransform* off = Kit::Fill("Off", rt);
  UiImage* back = Kit::Picture(off, "ui/item_tile", true);
  RectTransform* picture = Kit::Node("Picture", rt, {0.5f, 0.5f}, {0, 0}, kLayout.cellPictureSize);
  auto* image = picture->GetSceneObject()->AddComponent<UiImage>();
  image->SetPreserveAspect(true);
  image->SetMipmaps(true);
  image->SetRaycastTarget(false);
  RectTransform* on = Kit::Fill("On", rt);
  Kit::Picture(on, "ui/item_tile_rim");
  Kit::Picture(Kit::Node("Check", on, {1, 1}, kLayout.cellCheckAt, kLayout.checkSize), "ui/check");
  on->GetSceneObject()->SetActive(false);
  RectTransform* lock = Kit::Node("Lock", rt, {1, 0}, kLayout.lockAt, {kBadge, kBadge});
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
