/*
 * Builds a hex code field, a preview disc and rows of recent swatches, and turns typing and
 * tapping into the same kind of pick. Typed text goes through Submit, which refuses it or hands
 * the parsed colour to Choose; a swatch tap calls Choose directly. Choose updates the display and
 * the recent colours, then tells the listeners. The hint and the recent title share one row, so a
 * change to the hint or the recent colours is followed by ShowTitle.
 */
#include "widgets/editing/ColorCodeEntry.h"

#include <algorithm>

#include "core/colors/HexColor.h"
#include "core/colors/RecentColors.h"
#include "core/util/SoundController.h"
#include "engine/scene/SceneObject.h"
#include "widgets/kit/GameUi.h"

namespace Nimbra::UI {
namespace {

namespace Kit = Nimbra::UI::Kit;
using Engine::Vector2;

constexpr float kGap = 8;
constexpr float kHintHeight = 52;

// A row of n swatches has only n - 1 gaps, so one gap is added to the width before dividing: 248
// gives 256 / 128 = 2. The minimum of 1 keeps the callers' division and modulo by this value valid
// at tiny widths.
int SwatchesPerRow(float width) {
  return std::max(1, static_cast<int>((width + kGap) / (ColorCodeEntry::kSwatchSize + kGap)));
}

}  // namespace

float ColorCodeEntry::Height(float width) {
  const int perRow = SwatchesPerRow(width);
  // Rounds up so that a partly filled last row counts: 8 colours at 7 per row give (8 + 6) / 7 = 2
  // rows.
  const int rows = (static_cast<int>(RecentColors::kMax) + perRow - 1) / perRow;
  return kFieldHeight + kHintHeight + static_cast<float>(rows) * (kSwatchSize + kGap);
}

ColorCodeEntry* ColorCodeEntry::Build(Engine::Transform* parent, Vector2 anchor, Vector2 pos, float width) {
  Engine::RectTransform* root = Kit::Node("ColorCodeEntry", parent, anchor, pos, {width, Height(width)});
  root->SetPivot({0.5f, 1});
  auto* entry = root->GetSceneObject()->AddComponent<ColorCodeEntry>();

  // The code field: a pill with the typed text, a hint while empty, and a preview disc beside it.
  const float fieldWidth = std::min(460.0f, width - kSwatchSize - kGap);
  // The field leaves room for a gap and the preview disc: a width of 500 gives 372, so the disc
  // starts at 380 and ends at 500.
  Engine::RectTransform* box = Kit::Node("Code", root, {0, 1}, {0, 0}, {fieldWidth, kFieldHeight});
  Kit::Picture(box, "ui/tab_off", true);
  auto* field = box->GetSceneObject()->AddComponent<Engine::InputField>();
  Engine::Text* text =
      Kit::Label(Kit::Fill("Text", box, 36, 36, 10, 14), "", Kit::kBodySize, Kit::kInk, Engine::TextAnchor::MiddleLeft);
  field->SetTextComponent(text);
  Engine::Text* placeholder =
      Kit::LocalizedLabel(Kit::Fill("Placeholder", box, 36, 36, 10, 14), "ColorCodeHint", Kit::kBodySize, Kit::kInk,
                          Engine::TextAnchor::MiddleLeft, Engine::FontWeight::Regular);
  field->SetPlaceholder(placeholder);
  field->SetCharacterLimit(9);
  field->SetCaretColor(Kit::kOutline);
  field->onEndEdit.AddListener([entry](const std::string& typed) { entry->Submit(typed); });
  entry->field_ = field;

  Engine::RectTransform* preview =
      Kit::Node("Preview", root, {0, 1}, {fieldWidth + kGap, 0}, {kSwatchSize, kSwatchSize});
  entry->preview_ = Kit::Picture(preview, "ui/swatch");
  entry->preview_->SetPreserveAspect(true);

  Engine::RectTransform* hint = Kit::Node("Hint", root, {0, 1}, {0, -kFieldHeight}, {width, kHintHeight});
  Kit::LocalizedLabel(hint, "ColorCodeInvalid", Kit::kSmallSize - 6, Kit::kInk, Engine::TextAnchor::MiddleLeft,
                      Engine::FontWeight::Regular);
  entry->hint_ = hint->GetSceneObject();
  hint->GetSceneObject()->SetActive(false);
  // In the same row while no hint is shown: the title of the recent colours.
  Engine::RectTransform* title = Kit::Node("RecentTitle", root, {0, 1}, {0, -kFieldHeight}, {width, kHintHeight});
  Kit::LocalizedLabel(title, "RecentColors", Kit::kSmallSize - 6, Kit::kInk, Engine::TextAnchor::MiddleLeft);
  entry->recentTitle_ = title->GetSceneObject();

  // The recent colours, newest first, in rows.
  const int perRow = SwatchesPerRow(width);
  for (std::size_t i = 0; i < RecentColors::kMax; ++i) {
    // With 7 per row, slot 7 starts the second row: x = 0 and y = -172 - 128 = -300.
    const float x = static_cast<float>(static_cast<int>(i) % perRow) * (kSwatchSize + kGap);
    const float y =
        -(kFieldHeight + kHintHeight) - static_cast<float>(static_cast<int>(i) / perRow) * (kSwatchSize + kGap);
    Engine::Button* swatch =
        Kit::RoundButton("Recent" + std::to_string(i), root, {0, 1}, {x, y}, "swatch", kSwatchSize);
    // The button remembers its slot, not a colour, and looks the colour up when tapped, so
    // RefreshRecent can replace recent_ without rewiring the buttons.
    swatch->onClick.AddListener([entry, i] {
      if (i < entry->recent_.size()) entry->Choose(entry->recent_[i]);
    });
    entry->swatches_.push_back(swatch);
  }
  entry->RefreshRecent();
  return entry;
}

void ColorCodeEntry::ShowColor(Engine::Color color) {
  code_ = HexColor::Format(color);
  if (Engine::InputField* field = field_.Get()) field->SetTextWithoutNotify(code_);
  if (Engine::UiImage* preview = preview_.Get()) preview->SetColor({color.r, color.g, color.b, 1});
}

bool ColorCodeEntry::Submit(const std::string& text) {
  // Without this early exit, submitting the unchanged code would count as a pick, with its sound
  // and event. While code_ is still empty, empty text goes on to the parser.
  if (text == code_ && !code_.empty()) {
    if (Engine::SceneObject* hint = hint_.Get()) hint->SetActive(false);
    ShowTitle();
    return true;  // nothing new was typed
  }
  std::optional<Engine::Color> color = HexColor::Parse(text);
  if (!color) {
    // Refused: the field shows what it showed before.
    PlaySoundEffect(SoundEffect::Refusal);
    if (Engine::InputField* field = field_.Get()) field->SetTextWithoutNotify(code_);
    if (Engine::SceneObject* hint = hint_.Get()) hint->SetActive(true);
    ShowTitle();
    return false;
  }
  Choose(*color);
  return true;
}

// The parameter must stay a copy: a swatch passes an element of recent_, which RefreshRecent
// replaces before the listeners are told.
void ColorCodeEntry::Choose(Engine::Color color) {
  color.a = 1;
  PlaySoundEffect(SoundEffect::ColourChosen);
  // The hint is hidden before RefreshRecent, which ends in ShowTitle and would keep the title
  // hidden while the hint is active.
  if (Engine::SceneObject* hint = hint_.Get()) hint->SetActive(false);
  ShowColor(color);
  RecentColors::Add(color);
  RefreshRecent();
  onColorChosen.Invoke(color);
}

void ColorCodeEntry::RefreshRecent() {
  recent_ = RecentColors::Get();
  for (std::size_t i = 0; i < swatches_.size(); ++i) {
    Engine::Button* swatch = swatches_[i].Get();
    if (!swatch) continue;
    const bool shown = i < recent_.size();
    swatch->GetSceneObject()->SetActive(shown);
    if (!shown) continue;
    if (auto* image = swatch->GetSceneObject()->GetComponent<Engine::UiImage>()) image->SetColor(recent_[i]);
  }
  ShowTitle();
}

void ColorCodeEntry::ShowTitle() {
  if (Engine::SceneObject* title = recentTitle_.Get()) title->SetActive(!HintShown() && !recent_.empty());
}

bool ColorCodeEntry::HintShown() const {
  Engine::SceneObject* hint = hint_.Get();
  return hint && hint->ActiveSelf();
}

}  // namespace Nimbra::UI
