/*
 * Keeps a list of options with one chosen index, mirrors the choice in a caption text, and builds
 * a popup list on demand. Every change of the choice by index goes through Set, which clamps it,
 * refreshes the caption and optionally raises the event. Show builds the blocker, then the list
 * frame, then one button per option, all under the root canvas rather than under the dropdown. A
 * click on an option or on the blocker ends in Hide, which destroys both trees; the next Show
 * builds them anew from the current options and style.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/SceneModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Engine {

void Dropdown::SetOptions(std::vector<OptionData> options) {
  options_ = std::move(options);
  // Pulls the old index into the new range without raising the event: with value 4 and three new
  // options, the choice silently becomes 2.
  Set(value_, false);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options_.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  // Reset silently; onValueChanged is not raised.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* text) {
  caption_ = Ref<Text>(text);
  RefreshShownValue();
}

// Shows an empty caption when the index has no option, as after ClearOptions.
void Dropdown::RefreshShownValue() {
  if (Text* t = caption_.Get())
    t->SetText(value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[static_cast<size_t>(value_)].text
                                                                         : "");
}

void Dropdown::Set(int index, bool notify) {
  const int n = static_cast<int>(options_.size());
  index = n == 0 ? 0 : std::clamp(index, 0, n - 1);
  // Choosing the current option again raises no event, but the caption is still rewritten because
  // the option texts may have changed.
  if (index == value_) {
    RefreshShownValue();
    return;
  }
  // Stored before the event, so listeners that read Value() see the new index.
  value_ = index;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
  Show();
}

void Dropdown::OnDisable() {
  // The popup hangs under the root canvas, so it would stay on screen if the dropdown went away
  // without closing it.
  Hide();
  Selectable::OnDisable();
}

void Dropdown::Show() {
  // An open list is left as it is, so options or style changed meanwhile appear only after closing
  // and reopening.
  if (list_ || !IsActiveAndEnabled() || !IsInteractable() || options_.empty()) return;
  Canvas* canvas = GetComponentInParent<Canvas>();
  RectTransform* self = GetRectTransform();
  if (!canvas || !self) return;
  RectTransform* root = canvas->RootCanvas()->GetRectTransform();
  // Built before the list, because later siblings draw over earlier ones and the shade must lie
  // behind the items.
  BuildBlocker(root);
  RectTransform* content = BuildList(root, self);
  const int n = static_cast<int>(options_.size());
  for (int i = 0; i < n; ++i) BuildItem(content, i);
  // Keep the chosen option in view.
  const int visible = std::min(n, std::max(1, style_.maxVisibleItems));
  // Scrolls so that the chosen item has about half a page above it, limited to the ends. With 10
  // options, 6 visible and items 110 high, the limit is 440: value 5 gives (5 - 3) * 110 = 220,
  // and value 9 would give 660 but stops at 440.
  const float maxScroll = std::max(0.0f, static_cast<float>(n - visible) * style_.itemHeight);
  content->SetAnchoredPosition(
      {0, std::min(maxScroll, std::max(0.0f, static_cast<float>(value_ - visible / 2) * style_.itemHeight))});
}

void Dropdown::BuildBlocker(RectTransform* root) {
  SceneObject* blocker = SceneObject::CreateRect("Blocker", root);
  RectTransform* brt = blocker->GetRectTransform();
  brt->SetAnchors({0, 0}, {1, 1});
  brt->SetSizeDelta({0, 0});
  brt->SetAnchoredPosition({0, 0});
  blocker->AddComponent<UiImage>()->SetColor(style_.shade);
  auto* close = blocker->AddComponent<Button>();
  // No transition, so hovering or pressing does not tint the shade.
  close->SetTransition(Selectable::Transition::None);
  close->onClick.AddListener(this, [this] { Hide(); });
  blocker_ = Ref<SceneObject>(blocker);
}

RectTransform* Dropdown::BuildList(RectTransform* root, RectTransform* self) {
  // The list sits under the dropdown (above it when there is no room), as wide as it is.
  const int n = static_cast<int>(options_.size());
  // At least one row is shown even if the style asks for zero or fewer; six rows of 110 with
  // padding 12 make a height of 684.
  const int visible = std::min(n, std::max(1, style_.maxVisibleItems));
  const float pad = style_.listPadding;
  const float height = static_cast<float>(visible) * style_.itemHeight + pad * 2;
  Vector3 corners[4];
  self->GetWorldCorners(corners);
  // Corners 0 and 2 are bottom left and top right. Root space makes them comparable with the
  // root's rectangle and usable as list coordinates, whatever scales lie between.
  const Vector3 bl = root->InverseTransformPoint(corners[0]);
  const Vector3 tr = root->InverseTransformPoint(corners[2]);
  const Rect rootRect = root->GetRect();
  // Opens upwards only when it does not fit below but does fit above; when neither side has room
  // it goes below. With a root from -960 to 960, a dropdown from -800 to -700 and height 684,
  // below would reach -1484 and above only -16, so it opens upwards.
  const bool below = bl.y - height >= rootRect.yMin() || tr.y + height > rootRect.yMax();
  SceneObject* list = SceneObject::CreateRect("Dropdown List", root);
  RectTransform* lrt = list->GetRectTransform();
  // The pivot sits on the edge facing the dropdown, so the list grows away from it.
  lrt->SetPivot({0.5f, below ? 1.0f : 0.0f});
  lrt->SetSizeDelta({tr.x - bl.x, height});
  lrt->SetAnchoredPosition({(bl.x + tr.x) * 0.5f, below ? bl.y - style_.listGap : tr.y + style_.listGap});
  auto* bg = list->AddComponent<UiImage>();
  bg->SetColor(style_.background);
  if (style_.backgroundSprite) {
    bg->SetSprite(style_.backgroundSprite);
    bg->SetType(UiImage::Type::Sliced);
  }
  list_ = Ref<SceneObject>(list);

  SceneObject* viewport = SceneObject::CreateRect("Viewport", lrt);
  RectTransform* vrt = viewport->GetRectTransform();
  vrt->SetAnchors({0, 0}, {1, 1});
  // With stretched anchors the size is relative to the list: full width, and shorter by the
  // padding at top and bottom.
  vrt->SetSizeDelta({0, -pad * 2});
  vrt->SetAnchoredPosition({0, 0});
  viewport->AddComponent<RectMask>();
  viewport->AddComponent<UiImage>()->SetColor(Color::clear());  // catches drags between items

  SceneObject* content = SceneObject::CreateRect("Content", vrt);
  RectTransform* crt = content->GetRectTransform();
  // Pinned to the viewport's top edge, so a positive anchored y is the distance scrolled down,
  // which Show relies on.
  crt->SetAnchors({0, 1}, {1, 1});
  crt->SetPivot({0.5f, 1.0f});
  crt->SetSizeDelta({0, static_cast<float>(n) * style_.itemHeight});
  crt->SetAnchoredPosition({0, 0});

  auto* scroll = list->AddComponent<ScrollRect>();
  scroll->SetContent(crt);
  scroll->SetViewport(vrt);
  scroll->SetHorizontal(false);
  // Elastic overshoot is used only when some items are out of view.
  scroll->SetMovementType(n > visible ? ScrollRect::MovementType::Elastic : ScrollRect::MovementType::Clamped);
  return crt;
}

void Dropdown::BuildItem(RectTransform* content, int i) {
  const OptionData& opt = options_[static_cast<size_t>(i)];
  SceneObject* item = SceneObject::CreateRect("Item " + std::to_string(i) + ": " + opt.text, content);
  RectTransform* irt = item->GetRectTransform();
  irt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, static_cast<float>(i) * style_.itemHeight,
                                     style_.itemHeight);
  // Stretches the item across the content while keeping the vertical anchors from the inset call;
  // the size is set again because its width now counts relative to the parent.
  irt->SetAnchors({0, irt->AnchorMin().y}, {1, irt->AnchorMax().y});
  irt->SetSizeDelta({0, style_.itemHeight});
  auto* ibg = item->AddComponent<UiImage>();
  ibg->SetColor(i == value_ ? style_.selectedItem : Color{1, 1, 1, 0});
  auto* button = item->AddComponent<Button>();
  button->SetTargetGraphic(ibg);
  ColorBlock cb = button->Colors();
  cb.normalColor = Color::white();
  cb.highlightedColor = style_.itemHighlighted;
  cb.pressedColor = style_.itemPressed;
  button->SetColors(cb);
  // The index is captured by value. SetValue runs before Hide, so onValueChanged listeners are
  // called while the list is still open.
  button->onClick.AddListener(this, [this, i] {
    SetValue(i);
    Hide();
  });

  SceneObject* label = SceneObject::CreateRect("Item Label", irt);
  RectTransform* lbl = label->GetRectTransform();
  lbl->SetAnchors({0, 0}, {1, 1});
  lbl->SetOffsetMin({style_.labelInsetLeft, 0});
  lbl->SetOffsetMax({-style_.labelInsetRight, 0});
  auto* text = label->AddComponent<Text>();
  text->SetText(opt.text);
  text->SetFontSize(style_.fontSize);
  text->SetColor(style_.itemText);
  text->SetAlignment(TextAnchor::MiddleLeft);
  // Lets the pointer pass through to the item's image, which the button uses; the check mark does
  // the same.
  text->SetRaycastTarget(false);
  // Takes font and language from the caption so that options look like the chosen text; without a
  // caption the text's defaults stay.
  if (Text* cap = caption_.Get()) {
    text->SetFontPath(cap->FontPath());
    text->SetLanguage(cap->Language());
  }
  // Only the chosen option goes on to get a check mark.
  if (i != value_) return;
  SceneObject* check = SceneObject::CreateRect("Item Checkmark", irt);
  RectTransform* ck = check->GetRectTransform();
  ck->SetAnchors({1, 0.5f}, {1, 0.5f});
  ck->SetSizeDelta({style_.checkSize, style_.checkSize});
  // Anchored to the middle of the right edge, so a negative x moves the mark inwards.
  ck->SetAnchoredPosition({-style_.checkInsetRight, 0});
  auto* dot = check->AddComponent<UiImage>();
  dot->SetColor(style_.checkColor);
  dot->SetRaycastTarget(false);
  dot->SetSprite(style_.checkSprite);
}

void Dropdown::Hide() {
  if (SceneObject* l = list_.Get()) Destroy(l);
  if (SceneObject* b = blocker_.Get()) Destroy(b);
  // Clearing the references makes IsExpanded false at once and lets Show open a new list. Calling
  // Hide with nothing open does nothing.
  list_.Reset();
  blocker_.Reset();
}

}  // namespace Engine
