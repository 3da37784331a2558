#include "game/main/MainTemplates.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "composition/buttons/ObjectButtons.h"
#include "composition/draggable/DUBoxDraggable.h"
#include "composition/draggable/DUBoxInputDraggable.h"
#include "composition/draggable/DUBoxPlayerDraggable.h"
#include "composition/items/DUMainItems.h"
#include "composition/main/DUShowPeopleItem.h"
#include "composition/main/MainCatalogue.h"
#include "core/app/Log.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/main/TextBoxColorCode.h"
#include "game/shared/CodeExtras.h"
#include "items/DUToggleCache.h"
#include "widgets/ScrollViewItem.h"
#include "widgets/kit/GameUi.h"

namespace Tinselle {

namespace {

using namespace Engine;
namespace Kit = Nimbra::UI::Kit;

/// Buttons on the frame are 120 design units (1.2 world units) across.
constexpr float kButtonPixelsPerUnit = 160.0f / 1.2f;
constexpr float kButtonRadius = 0.6f;
/// The touch area sits a hair behind the buttons, so a button wins where they overlap.
constexpr float kTouchAreaZ = 0.0003f;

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
  frame->SetEnabled(false);
  SceneObject* child = SceneObject::Create("Picture", root.GetTransform());
  auto* renderer = child->AddComponent<SpriteRenderer>();
  renderer->SetSprite(picture);
  SceneObject* area = SceneObject::Create("TouchArea", child->GetTransform());
  area->GetTransform()->SetLocalPosition({0, 0, kTouchAreaZ});
  auto* box = area->AddComponent<BoxCollider2D>();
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
  Templates::Register(key, [key, spritePath](SceneObject& root) {
    SpritePtr picture = Rescaled(Resources::LoadSprite(spritePath), kPlacedPixelsPerUnit);
    auto* box = BuildBox<DUBoxDraggable>(root, key, picture);
    (void)box;
    FrameButton<DURemoveEvent, TouchForwardToRemove>(root, "RemoveButton", "btn_close");
  });
  AssetLoader::RegisterTemplate(key, key);
}

/// The text box palette, read once.
const std::vector<std::pair<int, Color>>& Palette() {
  static const std::vector<std::pair<int, Color>> palette = [] {
    std::vector<std::pair<int, Color>> out;
    auto json = Resources::LoadJson("config/TextBoxColors");
    if (json && json->contains("colors"))
      for (const auto& entry : (*json)["colors"]) {
        const auto& c = entry.value("color", nlohmann::json::array());
        if (c.size() == 4)
          out.emplace_back(entry.value("id", 0),
                           Color{c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()});
      }
    if (out.empty()) out.emplace_back(0, Kit::kInk);
    return out;
  }();
  return palette;
}

/// World-space canvases are laid out in hundredths of a world unit (design units).
constexpr float kCanvasScale = 0.01f;

/// The text box's pieces (design units of its canvases, unless said).
struct TextBoxLayout {
  /// World units of a box whose picture is missing.
  Vector2 missingSize{3, 2};
  /// The text's canvas just in front of the picture, on a share of it.
  float textZ = -0.0001f;
  float textWidthShare = 0.8f;
  float textHeightShare = 0.62f;
  int textSize = 64;
  int smallestTextSize = 24;
  int characterLimit = 40;
  /// The colour button over the picture, the palette over the button.
  int colorButtonOrder = 2;
  int paletteOrder = 3;
  float swatch = 110;
  float gap = 16;
  float checkInset = 24;
};
constexpr TextBoxLayout kTextBox{};

/// The text, on its own canvas over the picture.
void BuildTextBoxText(DUBoxInputDraggable* box, Transform* child, Vector2 size) {
  RectTransform* canvasRt = SceneObject::CreateRect("TextCanvas", child)->GetRectTransform();
  canvasRt->SetLocalScale({kCanvasScale, kCanvasScale, 1});
  canvasRt->SetLocalPosition({0, 0, kTextBox.textZ});
  canvasRt->SetSizeDelta(
      {size.x / kCanvasScale * kTextBox.textWidthShare, size.y / kCanvasScale * kTextBox.textHeightShare});
  auto* canvas = canvasRt->GetSceneObject()->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::WorldSpace);
  RectTransform* textRt = Kit::Fill("Text", canvasRt);
  Text* text = Kit::Label(textRt, "", kTextBox.textSize, Palette().front().second);
  text->SetBestFit(kTextBox.smallestTextSize);  // a long text shrinks to stay inside the box
  auto* field = canvasRt->GetSceneObject()->AddComponent<InputField>();
  field->SetTextComponent(text);
  field->SetCharacterLimit(kTextBox.characterLimit);
  field->SetCaretColor(Kit::kInk);
  field->SetEscapeKeepsText(true);  // the back key closes the keyboard; the words stay
  canvasRt->GetSceneObject()->AddComponent<ChangeInputField>();
  box->canvas = canvas;
  box->inputField = field;
}

/// The colour button at the free corner.
void BuildTextBoxColorButton(SceneObject& root, DUBoxInputDraggable* box) {
  SceneObject* colorButton = SceneObject::Create("ColorButton", root.GetTransform());
  auto* renderer = colorButton->AddComponent<SpriteRenderer>();
  box->deufltSprite = Rescaled(Resources::LoadSprite("art/ui/btn_palette"), kButtonPixelsPerUnit);
  box->clickSprite = Rescaled(Resources::LoadSprite("art/ui/btn_ok"), kButtonPixelsPerUnit);
  renderer->SetSprite(box->deufltSprite);
  renderer->SetSortingOrder(kTextBox.colorButtonOrder);
  colorButton->AddComponent<CircleCollider2D>()->SetRadius(kButtonRadius);
  colorButton->AddComponent<TouchForwardToColorButton>();
  colorButton->AddComponent<DUColorEvent>();
  box->colorTarget = colorButton;
}

/// One swatch of the palette, a toggle of its group. Each swatch answers taps over a whole touch,
/// a little more than its dot.
Toggle* BuildSwatch(RectTransform* paletteRt, size_t i, ToggleGroup* group) {
  const auto& palette = Palette();
  const float swatch = kTextBox.swatch, gap = kTextBox.gap, touch = Kit::kGeometry.minTouch;
  const float inset = (touch - swatch) / 2;
  RectTransform* cell = Kit::Node("Swatch" + std::to_string(i), paletteRt, {0, 0.5f},
                                  {gap - inset + static_cast<float>(i) * (swatch + gap), 0}, {touch, touch});
  Kit::Fillet(cell, Color::clear(), true);
  // white, so the tint is the colour
  UiImage* dot = Kit::Picture(Kit::Fill("Dot", cell, inset, inset, inset, inset), "ui/swatch", true);
  dot->SetColor(palette[i].second);
  const float checkInset = kTextBox.checkInset + inset;
  RectTransform* mark = Kit::Fill("Check", cell, checkInset, checkInset, checkInset, checkInset);
  UiImage* check = Kit::Picture(mark, "ui/check");
  auto* toggle = cell->GetSceneObject()->AddComponent<Toggle>();
  toggle->SetTargetGraphic(dot);
  toggle->SetCheckGraphic(check);
  toggle->SetGroup(group);
  toggle->SetIsOnWithoutNotify(i == 0);
  auto* event = cell->GetSceneObject()->AddComponent<DUColorToggleEvent>();
  event->color = palette[i].second;
  event->id = palette[i].first;
  return toggle;
}

/// The palette above the frame, one swatch per colour.
void BuildTextBoxPalette(SceneObject& root, DUBoxInputDraggable* box) {
  const auto& palette = Palette();
  RectTransform* paletteRt = SceneObject::CreateRect("Palette", root.GetTransform())->GetRectTransform();
  paletteRt->SetLocalScale({kCanvasScale, kCanvasScale, 1});
  const float swatch = kTextBox.swatch, gap = kTextBox.gap;
  const float width = static_cast<float>(palette.size()) * (swatch + gap) + gap;
  paletteRt->SetSizeDelta({width, swatch + 2 * gap});
  auto* paletteCanvas = paletteRt->GetSceneObject()->AddComponent<Canvas>();
  paletteCanvas->SetRenderMode(RenderMode::WorldSpace);
  paletteCanvas->SetSortingOrder(kTextBox.paletteOrder);
  Kit::PanelCard(Kit::Fill("Card", paletteRt));
  auto* group = paletteRt->GetSceneObject()->AddComponent<ToggleGroup>();
  for (size_t i = 0; i < palette.size(); ++i) box->toggles.push_back(BuildSwatch(paletteRt, i, group));
  box->canvas2 = paletteCanvas;
  Extras::AddColorCodeToTextBox(*box, paletteRt);  // colour codes and the recent colours
}

void RegisterTextBox(const std::string& key, const std::string& spritePath) {
  Templates::Register(key, [key, spritePath](SceneObject& root) {
    SpritePtr picture = Rescaled(Resources::LoadSprite(spritePath), kPlacedPixelsPerUnit);
    auto* box = BuildBox<DUBoxInputDraggable>(root, key, picture);
    Transform* child = root.GetTransform()->GetChild(0);
    BuildTextBoxText(box, child, picture ? picture->WorldSize() : kTextBox.missingSize);
    BuildTextBoxColorButton(root, box);
    BuildTextBoxPalette(root, box);
  });
  AssetLoader::RegisterTemplate(key, key);
}

/// A placed character: the box with the snapshot picture (set when placed or loaded).
void BuildPlayerBox(SceneObject& root) {
  auto* box = BuildBox<DUBoxPlayerDraggable>(root, kPlayerBoxTemplate, nullptr);
  FrameButton<DURemoveEvent, TouchForwardToRemove>(root, "RemoveButton", "btn_close");
  root.GetTransform()->SetLocalScale(
      {DUBoxPlayerDraggable::kRootScale, DUBoxPlayerDraggable::kRootScale, DUBoxPlayerDraggable::kRootScale});
  if (auto* area = root.GetTransform()->GetChild(0)->GetSceneObject()->GetComponentInChildren<BoxCollider2D>(true))
    area->SetSize(box->size);
}

/// A roster entry: its card, the snapshot inside it, the buttons a little over its corners.
struct RosterLayout {
  Vector2 cardSize{240, 330};
  float pictureInset = 20;
  Vector2 overCorner{-6, -6};
};
constexpr RosterLayout kRoster{};

/// A catalogue tile of the main screen: its side, the picture's inset and the lock badge.
struct CatalogueTileLayout {
  float size = 300;
  float pictureInset = 34;
  Vector2 lockAt{-10, -10};
  Vector2 lockSize{96, 96};
};
constexpr CatalogueTileLayout kCatalogueTile{};

/// A roster entry: the snapshot on a tile, an edit and a delete button in its corners.
void BuildShowPeopleItem(SceneObject& root) {
  RectTransform* rt = root.GetRectTransform();
  rt->SetSizeDelta(kRoster.cardSize);
  UiImage* face = Kit::Picture(rt, "ui/item_tile", true);
  auto* button = root.AddComponent<Button>();
  button->SetTargetGraphic(face);
  auto* item = root.AddComponent<DUShowPeopleItem>();
  item->addrssName = kPlayerBoxTemplate;
  RectTransform* picture =
      Kit::Fill("Player", rt, kRoster.pictureInset, kRoster.pictureInset, kRoster.pictureInset, kRoster.pictureInset);
  item->player = Kit::Picture(picture, "ui/item_tile");
  item->player->SetPreserveAspect(true);
  item->player->SetMipmaps(true);  // the whole snapshot on a small card
  item->editorButton =
      Kit::RoundButton("EditButton", rt, {0, 0}, kRoster.overCorner, "btn_edit", Kit::kGeometry.minTouch);
  Button* remove =
      Kit::RoundButton("RemoveButton", rt, {1, 1}, -kRoster.overCorner, "btn_close", Kit::kGeometry.minTouch);
  remove->GetSceneObject()->AddComponent<DURemovePlayerButton>();
  Extras::AddCardCopyCode(rt, item);
}

/// A tile of the catalogue lists: picture and video mark; background and frame tiles add the
/// button and selection mark of their toggle cache.
template <class Item>
void BuildTile(SceneObject& root) {
  constexpr bool kSelectable = std::is_base_of_v<DUBackGroundItem, Item>;
  RectTransform* rt = root.GetRectTransform();
  rt->SetSizeDelta({kCatalogueTile.size, kCatalogueTile.size});
  Kit::Picture(rt, "ui/item_tile", true);
  root.AddComponent<Nimbra::UI::ScrollViewItem>();
  auto* tile = root.AddComponent<Item>();
  RectTransform* picture = Kit::Fill("Picture", rt, kCatalogueTile.pictureInset, kCatalogueTile.pictureInset,
                                     kCatalogueTile.pictureInset, kCatalogueTile.pictureInset);
  tile->image = Kit::Picture(picture, "ui/item_tile");
  tile->image->SetPreserveAspect(true);
  tile->image->SetMipmaps(true);  // whole backgrounds and stickers on a tile
  if constexpr (kSelectable) {
    // The selection mark is the tile's only feedback: no tint while pressed or disabled.
    root.AddComponent<Button>()->SetTransition(Selectable::Transition::None);
    auto* toggle = root.AddComponent<DUMainToggleCache>();
    RectTransform* check = Kit::Fill("Check", rt);
    Kit::Picture(check, "ui/item_tile_selected");
    check->SetAsFirstSibling();  // under the picture: the chosen tile still shows what it is
    check->GetSceneObject()->SetActive(false);
    toggle->checkImg = check->GetSceneObject();
  }
  RectTransform* lock = Kit::Node("Lock", rt, {1, 1}, kCatalogueTile.lockAt, kCatalogueTile.lockSize);
  Kit::Picture(lock, "ui/lock");
  tile->adsImg = lock->GetSceneObject();
}

}  // namespace

void RegisterMainTemplates() {
  SortingLayers::Add(DUBoxDraggable::kDraggingLayer);
  static bool registered = false;
  if (registered && Templates::Has(kPlayerBoxTemplate)) return;
  registered = true;
  Templates::Register(kCatalogueTileTemplate, BuildTile<DUMainItem>, true);
  Templates::Register(kBackgroundTileTemplate, BuildTile<DUBackGroundItem>, true);
  Templates::Register(kFrameTileTemplate, BuildTile<DUBianKuangItem>, true);
  Templates::Register(kPlayerBoxTemplate, BuildPlayerBox);
  AssetLoader::RegisterTemplate(kPlayerBoxTemplate, kPlayerBoxTemplate);
  Templates::Register(kShowPeopleItemTemplate, BuildShowPeopleItem, true);
  auto keyed = Resources::LoadJson("catalogues/KeyedAssets");
  if (!keyed || !keyed->is_object()) {
    Nimbra::Log::Error("MainTemplates: catalogues/KeyedAssets is missing; the main screen has no content");
    return;
  }
  for (const auto& [key, entry] : keyed->items()) {
    if (!entry.is_object()) continue;
    const std::string kind = entry.value("kind", "");
    const std::string sprite = entry.value("sprite", "");
    if (kind == "background" || kind == "frame") {
      AssetLoader::RegisterSprite(key, sprite);
    } else if (kind == "sticker") {
      RegisterSticker(key, sprite);
    } else if (kind == "textbox") {
      RegisterTextBox(key, sprite);
    }
  }
}

}  // namespace Tinselle
