/*
 * Creates interface pieces by adding engine components to freshly made or given rectangles. Node
 * and Fill place a rectangle, Picture and Fillet give it an image, and the button, card, backdrop
 * and label builders combine those. The component builders add a new component on every call and
 * do not look for an existing one, so each is meant to run once per rectangle.
 */
#include "widgets/kit/GameUi.h"

#include <algorithm>

#include "core/localization/Localization.h"
#include "core/localization/LocalizationEvent.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiShapes.h"
#include "widgets/panels/ModalBackdrop.h"

namespace Nimbra::UI::Kit {

using namespace Engine;

// Because the pivot equals the anchor, pos is the offset between matching points of child and
// parent. Anchor {1, 1} with pos {-40, -40} puts the child's top right corner 40 units in from the
// parent's top right corner.
RectTransform* Node(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  RectTransform* rt = SceneObject::CreateRect(name, parent)->GetRectTransform();
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

RectTransform* Fill(const std::string& name, Transform* parent, float left, float right, float top, float bottom) {
  RectTransform* rt = SceneObject::CreateRect(name, parent)->GetRectTransform();
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetOffsetMin({left, bottom});
  // The maximum offset is measured from the parent's top right corner, so insets given as positive
  // margins have to be negated here.
  rt->SetOffsetMax({-right, -top});
  return rt;
}

RectTransform* ScreenCanvas(const std::string& name, int sortOrder) {
  RectTransform* rt = SceneObject::CreateRect(name)->GetRectTransform();
  auto* canvas = rt->GetSceneObject()->AddComponent<Canvas>();
  canvas->SetSortingOrder(sortOrder);
  rt->GetSceneObject()->AddComponent<CanvasScaler>();
  return rt;
}

std::string ArtResource(const std::string& artPath) { return "art/" + artPath; }

UiImage* Picture(RectTransform* rt, const std::string& artPath, bool raycast) {
  auto* image = rt->GetSceneObject()->AddComponent<UiImage>();
  // The picture comes from the background decoder (the frame waits for it); whether it is a
  // 9-slice is known from the art manifest without it.
  image->SetSpriteSource(SpriteSource::FromPath(ArtResource(artPath)));
  // The manifest is asked with the bare path ("ui/panel"), while the sprite source above takes the
  // one with the "art/" prefix. A picture without an entry is drawn as a simple image.
  const ArtEntry* art = Resources::FindArt(artPath);
  const bool sliced = art && (art->border.x > 0 || art->border.y > 0 || art->border.z > 0 || art->border.w > 0);
  image->SetType(sliced ? UiImage::Type::Sliced : UiImage::Type::Simple);
  image->SetRaycastTarget(raycast);
  return image;
}

UiImage* Fillet(RectTransform* rt, Color color, bool raycast) {
  auto* image = rt->GetSceneObject()->AddComponent<UiImage>();
  image->SetColor(color);
  image->SetRaycastTarget(raycast);
  return image;
}

namespace {

// The highlighted and selected colours are white so that a button does not stay tinted after a
// tap; only pressing and disabling change its look.
Button* MakeButton(RectTransform* rt, UiImage* target) {
  auto* button = rt->GetSceneObject()->AddComponent<Button>();
  button->SetTargetGraphic(target);
  ColorBlock colors = button->Colors();
  colors.highlightedColor = Color::white();
  colors.selectedColor = Color::white();
  colors.pressedColor = {0.86f, 0.80f, 0.88f, 1};
  colors.disabledColor = {1, 1, 1, kDisabledAlpha};
  button->SetColors(colors);
  return button;
}

}  // namespace

Button* RoundButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, const std::string& art,
                    float size) {
  RectTransform* rt = Node(name, parent, anchor, pos, {size, size});
  UiImage* image = Picture(rt, "ui/" + art, true);
  // The rectangle is square, so art that is not square keeps its proportions inside it instead of
  // being stretched.
  image->SetPreserveAspect(true);
  return MakeButton(rt, image);
}

Button* PillButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                   const std::string& textKey, bool on) {
  RectTransform* rt = Node(name, parent, anchor, pos, size);
  UiImage* image = Picture(rt, on ? "ui/tab_on" : "ui/tab_off", true);
  Button* button = MakeButton(rt, image);
  // Plum ink on both looks: white on the pink "on" tab would fall far below a readable contrast.
  LocalizedLabel(Fill("Label", rt, 20, 20, 8, 14), textKey, kBodySize, kInk);
  return button;
}

void SetUsable(Button* button, bool usable) {
  if (!button) return;
  button->SetInteractable(usable);
  // Pictures under the button (icons, labels) fade with it.
  for (UiImage* image : button->GetSceneObject()->GetComponentsInChildren<UiImage>(true)) {
    Color c = image->GetColor();
    // Only alpha is written; the red, green and blue each image had are kept.
    c.a = usable ? 1.0f : kDisabledAlpha;
    image->SetColor(c);
  }
}

UiImage* PanelCard(RectTransform* rt) { return Picture(rt, kPanelCardArt, true); }

RectTransform* Backdrop(const std::string& name, Transform* parent, std::function<void()> dismiss) {
  RectTransform* rt = Fill(name, parent);
  // The fill must be a raycast target: that is what lets the layer catch taps before they reach
  // the screen beneath.
  Fillet(rt, kDim, true);
  rt->GetSceneObject()->AddComponent<ModalBackdrop>()->action = std::move(dismiss);
  return rt;
}

// Replaces the action given to Backdrop. A null backdrop, or one without a ModalBackdrop, is left
// alone.
void SetDismiss(RectTransform* backdrop, std::function<void()> dismiss) {
  if (!backdrop) return;
  if (auto* modal = backdrop->GetSceneObject()->GetComponent<ModalBackdrop>()) modal->action = std::move(dismiss);
}

Text* Label(RectTransform* rt, const std::string& text, int size, Color color, TextAnchor align, FontWeight weight) {
  auto* t = rt->GetSceneObject()->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(align);
  t->SetFontStyle(weight);
  // Keeps the text from catching a tap meant for the button or card it lies on.
  t->SetRaycastTarget(false);
  return t;
}

Text* LocalizedLabel(RectTransform* rt, const std::string& key, int size, Color color, TextAnchor align,
                     FontWeight weight) {
  // The key itself is the first text, standing there until the localisation event below supplies
  // the translation.
  Text* t = Label(rt, key, size, color, align, weight);
  // The smallest size the fit may use: size 60 gives 40, while size 32 would give 21 and is held
  // at the floor of 26.
  t->SetBestFit(std::max(kFitFloor, static_cast<int>(static_cast<float>(size) * kFitShare)));
  auto* event = rt->GetSceneObject()->AddComponent<Corvane::LocalizationEvent>();
  event->SetLocalization(Corvane::Localization::Default());
  event->SetKey(key);
  return t;
}

}  // namespace Nimbra::UI::Kit
