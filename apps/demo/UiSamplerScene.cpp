// "UiSampler": the user-interface toolkit at phone size — buttons, switches, a segmented
// control, a slider, a dropdown, a text field and a scrolling gallery of 100 tiles — laid out
// on the 1080 x 1920 design canvas in soft, rounded cards. A status line at the top says what
// the last control did, so screenshots show that taps arrive.
#include <cmath>
#include <string>
#include <vector>

#include "apps/demo/DemoScenes.h"
#include "apps/demo/DemoUi.h"
#include "engine/math/Mathf.h"
#include "engine/render/Display.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiShapes.h"

namespace Demo {
namespace {

using namespace Engine;
using namespace Demo::Ui;

// A soft palette: ink for text, an indigo accent, pastel tiles.
constexpr Color kLine{0.88f, 0.88f, 0.93f, 1};
constexpr Color kGreen{0.38f, 0.80f, 0.58f, 1};
// Icon() points its text at this file. The code points passed there lie in Unicode's private use
// area, so they mean a given picture in this font alone; another font needs other numbers.
const char* const kIconFont = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// Encodes one code point as one, two or three UTF-8 bytes, the lead byte first and then six bits
// per following byte. 0xE5CF gives 0xEE, 0x97, 0x8F. The last branch writes three bytes whatever
// the value, so cp must not exceed 0xFFFF; the icon codes used below keep to that.
std::string Utf8(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

// ---- building blocks ----

Text* Icon(RectTransform* rt, char32_t glyph, int size, Color color) {
  Text* t = Label(rt, Utf8(glyph), size, color, TextAnchor::MiddleCenter);
  t->SetFontPath(kIconFont);
  // A glyph a little wider than its small box should run past the edge rather than wrap.
  t->SetHorizontalOverflow(Text::Overflow::Overflow);
  return t;
}

/// A white card with a soft shadow, its top edge at top (from the canvas top), and a title.
RectTransform* Card(const std::string& name, Transform* canvas, float top, float height, const std::string& title) {
  // The shadow is 20 wider than the card and starts 10 lower, so a soft rim shows at the sides and
  // below. For the "Buttons" card (top 290, height 250) the card ends at 540 and the shadow at
  // 566, just short of the next card at 570.
  RectTransform* shadowRt = Node(name + " Shadow", canvas, {0.5f, 1}, {0, -top - 10}, {1000, height + 16});
  shadowRt->GetSceneObject()->AddComponent<UiImage>()->SetSprite(UiShapes::RoundedRect(48, 28));
  auto* shadow = shadowRt->GetSceneObject()->GetComponent<UiImage>();
  // Slicing keeps the rounded corners at their own size while the middle stretches, so one sprite
  // serves cards of different heights.
  shadow->SetType(UiImage::Type::Sliced);
  shadow->SetColor({0.35f, 0.30f, 0.60f, 0.10f});
  // Shadow and card are decoration: with ray casts off they take no taps meant for the controls.
  shadow->SetRaycastTarget(false);
  RectTransform* card = Node(name, canvas, {0.5f, 1}, {0, -top}, {980, height});
  Rounded(card, 40, kCard)->SetRaycastTarget(false);
  Label(Node("Title", card, {0, 1}, {48, -28}, {700, 60}), title, 40, kInk, TextAnchor::MiddleLeft, FontWeight::Bold);
  return card;
}

// Builds a pill button of 280 x 120, whose corner radius of 60 is half the height. The size and
// place are a starting point: a layout group may move the button, and BuildGallery resizes it. No
// listener is attached here; the caller adds one.
Button* MakeButton(const std::string& name, Transform* parent, const std::string& text, Color bg, Color fg) {
  RectTransform* rt = SceneObject::CreateRect(name, parent)->GetRectTransform();
  rt->SetSizeDelta({280, 120});
  UiImage* img = Rounded(rt, 60, bg);
  auto* b = rt->GetSceneObject()->AddComponent<Button>();
  b->SetTargetGraphic(img);
  ColorBlock cb;
  cb.highlightedColor = {0.97f, 0.97f, 0.97f, 1};
  cb.pressedColor = {0.84f, 0.84f, 0.88f, 1};
  cb.disabledColor = {1, 1, 1, 0.45f};
  b->SetColors(cb);
  Label(Fill("Label", rt), text, 40, fg, TextAnchor::MiddleCenter, FontWeight::Bold);
  return b;
}

// ---- looks driven by control state ----

/// Slides a switch's knob and colours its track from the toggle's value, with a short ease.
class SwitchLook : public Behaviour {
 public:
  Ref<Toggle> toggle;
  Ref<RectTransform> knob;
  Ref<UiImage> track;

 protected:
  // Reads the toggle each frame instead of listening for changes, so the look follows the value
  // even when it was set without a notification. Until the three references are filled in, it does
  // nothing.
  void LateUpdate() override {
    if (!toggle || !knob || !track) return;
    const float want = toggle->IsOn() ? 1.0f : 0.0f;
    // The full slide takes 1/6 of a second. Unscaled time keeps the switch moving while the game's
    // time scale is zero.
    t_ = Mathf::MoveTowards(t_, want, Time::UnscaledDeltaTime() * 6.0f);
    // Smoothstep: slow at both ends and fastest in the middle. With t_ at 0.25, e is 0.156 and the
    // knob stands at about -23; at 0.5 it is in the centre.
    const float e = t_ * t_ * (3 - 2 * t_);
    // The 68-wide knob centred 34 from the middle of a 150-wide track leaves a gap of 7 at the
    // end, the same as above and below it in the 82-high track. Change these sizes together.
    knob->SetAnchoredPosition({Mathf::Lerp(-34, 34, e), 0});
    track->SetColor(Color::Lerp(kLine, kGreen, e));
  }

 private:
  // Linear progress from 0 (off) to 1 (on), kept before easing so that a tap in mid-slide turns
  // back from the current place. It starts at off, so a toggle that begins on slides over in the
  // first frames.
  float t_ = 0;
};

/// Segment of a segmented control: white pill with ink text when on, clear with muted text.
class SegmentLook : public Behaviour {
 public:
  Ref<Toggle> toggle;
  Ref<UiImage> pill;
  Ref<Text> label;

 protected:
  void LateUpdate() override {
    if (!toggle || !pill || !label) return;
    // The pill is made transparent, not switched off, so its image stays in place to receive the
    // tap that selects the segment.
    pill->SetColor(toggle->IsOn() ? kCard : Color{1, 1, 1, 0});
    label->SetColor(toggle->IsOn() ? kInk : kMuted);
  }
};

/// Remembers what the last control did and shows it in the status line.
class Status : public Behaviour {
 public:
  Ref<Text> text;
  // Replaces the line at once, with no queue. Calls made before BuildHeader has set the text are
  // dropped.
  void Say(const std::string& what) {
    if (text) text->SetText(what);
  }
};

// ---- the screen ----

void BuildHeader(Transform* canvas, Status* status) {
  Label(Node("Heading", canvas, {0, 1}, {70, -70}, {900, 90}), "Sampler", 72, kInk, TextAnchor::MiddleLeft,
        FontWeight::Bold);
  RectTransform* pill = Node("Status", canvas, {0, 1}, {70, -175}, {940, 76});
  Rounded(pill, 38, kAccentSoft)->SetRaycastTarget(false);
  Icon(Node("Dot", pill, {0, 0.5f}, {22, 0}, {50, 50}), 0xE86C, 40, kAccent);  // check_circle
  // The left inset of 86 clears the icon, which ends at 22 + 50 = 72. This assignment is what
  // connects the status component to the screen; the other builders only call Say().
  status->text =
      Ref<Text>(Label(Fill("Text", pill, 86, 24), "Everything at phone size", 34, kAccent, TextAnchor::MiddleLeft));
}

void BuildButtons(Transform* canvas, Status* status) {
  RectTransform* card = Card("Buttons", canvas, 290, 250, "Buttons");
  RectTransform* row = Node("Row", card, {0.5f, 0}, {0, 36}, {900, 120});
  auto* h = row->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
  // Three buttons of 280 and two gaps of 30 make exactly the row's 900; a fourth button or a
  // longer gap would not fit.
  h->SetSpacing(30);
  h->SetChildAlignment(TextAnchor::MiddleCenter);
  h->SetChildForceExpandWidth(false);
  Button* save = MakeButton("Save", row, "Save", kAccent, kCard);
  Button* share = MakeButton("Share", row, "Share", kAccentSoft, kAccent);
  Button* locked = MakeButton("Locked", row, "Locked", kLine, kMuted);
  locked->SetInteractable(false);
  // The listeners hold a Ref and test it, so a tap does nothing if the status component is no
  // longer there.
  Ref<Status> s(status);
  save->onClick.AddListener(save, [s] {
    if (s) s->Say("Saved!");
  });
  share->onClick.AddListener(share, [s] {
    if (s) s->Say("Shared with a friend");
  });
}

// Adds one labelled switch row to a card; y is measured from the card's top and is negative
// downwards. The toggle shares its object with the track, and the knob and its edge ignore ray
// casts, so the track takes the taps.
void BuildSwitch(RectTransform* card, const std::string& name, float y, Status* status) {
  RectTransform* row = Node(name, card, {0.5f, 1}, {0, y}, {900, 100});
  Label(Fill("Label", row, 8, 200), name, 38, kInk, TextAnchor::MiddleLeft);
  RectTransform* sw = Node("Switch", row, {1, 0.5f}, {-8, 0}, {150, 82});
  UiImage* track = Rounded(sw, 41, kLine);
  auto* toggle = sw->GetSceneObject()->AddComponent<Toggle>();
  // SwitchLook sets the track's colour each frame; a built-in tint transition would be a second
  // hand on the same image.
  toggle->SetTransition(Selectable::Transition::None);
  RectTransform* knob = Node("Knob", sw, {0.5f, 0.5f}, {-34, 0}, {68, 68});
  auto* knobImg = knob->GetSceneObject()->AddComponent<UiImage>();
  knobImg->SetSprite(UiShapes::Circle(48));
  knobImg->SetRaycastTarget(false);
  auto* knobEdge = Fill("Edge", knob)->GetSceneObject()->AddComponent<UiImage>();
  knobEdge->SetSprite(UiShapes::Ring(48, 3));
  knobEdge->SetColor({0.80f, 0.80f, 0.88f, 1});
  knobEdge->SetRaycastTarget(false);
  auto* look = sw->GetSceneObject()->AddComponent<SwitchLook>();
  look->toggle = Ref<Toggle>(toggle);
  look->knob = Ref<RectTransform>(knob);
  look->track = Ref<UiImage>(track);
  Ref<Status> s(status);
  // The name is captured by value: the parameter refers to a temporary made from the caller's
  // literal, which is gone long before the first tap.
  toggle->onValueChanged.AddListener(toggle, [s, name](bool on) {
    if (s) s->Say(name + (on ? " on" : " off"));
  });
}

void BuildToggles(Transform* canvas, Status* status) {
  RectTransform* card = Card("Toggles", canvas, 570, 450, "Toggles");
  BuildSwitch(card, "Music", -110, status);
  BuildSwitch(card, "Vibration", -200, status);
  RectTransform* seg = Node("Segments", card, {0.5f, 0}, {0, 36}, {900, 96});
  Rounded(seg, 48, {0.93f, 0.93f, 0.97f, 1})->SetRaycastTarget(false);
  auto* group = seg->GetSceneObject()->AddComponent<ToggleGroup>();
  auto* layout = seg->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
  // Padding of 8 leaves segments 80 high inside the 96-high bar, which matches the pill radius of
  // 40 below.
  layout->SetPadding({8, 8, 8, 8});
  layout->SetChildControlWidth(true);
  layout->SetChildControlHeight(true);
  const char* names[] = {"Day", "Week", "Month"};
  Ref<Status> s(status);
  for (int i = 0; i < 3; ++i) {
    RectTransform* rt = SceneObject::CreateRect(names[i], seg)->GetRectTransform();
    UiImage* pill = Rounded(rt, 40, kCard);
    auto* t = rt->GetSceneObject()->AddComponent<Toggle>();
    t->SetTransition(Selectable::Transition::None);
    // "Day" is switched on before the listener exists and without notifying, so the status line
    // keeps its opening text.
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    auto* look = rt->GetSceneObject()->AddComponent<SegmentLook>();
    look->toggle = Ref<Toggle>(t);
    look->pill = Ref<UiImage>(pill);
    look->label = Ref<Text>(Label(Fill("Label", rt), names[i], 36, kInk, TextAnchor::MiddleCenter, FontWeight::Bold));
    const std::string n = names[i];
    t->onValueChanged.AddListener(t, [s, n](bool on) {
      // Choosing another segment changes two toggles, one off and one on. Reacting to the one that
      // goes on gives a single message: from Day to Week it says "Showing: Week".
      if (on && s) s->Say("Showing: " + n);
    });
  }
}

void BuildChoices(Transform* canvas, Status* status) {
  RectTransform* card = Card("Choice", canvas, 1050, 430, "Slider, dropdown, text");
  Ref<Status> s(status);

  // Slider: a pill track, an accent fill and a round handle.
  RectTransform* value = Node("Value", card, {1, 1}, {-48, -28}, {300, 60});
  Text* valueText = Label(value, "40 %", 36, kMuted, TextAnchor::MiddleRight);
  RectTransform* sl = Node("Volume", card, {0.5f, 1}, {0, -120}, {880, 70});
  // An invisible image over the full 70-high area takes the touches, since the visible track is
  // just 20 high and the parts drawn over it ignore ray casts.
  auto* hit = sl->GetSceneObject()->AddComponent<UiImage>();
  hit->SetColor(Color::clear());
  RectTransform* track = Fill("Track", sl, 0, 0, 25, 25);
  Rounded(track, 10, kLine)->SetRaycastTarget(false);
  RectTransform* fillArea = Fill("Fill Area", sl, 0, 0, 25, 25);
  RectTransform* fill = Fill("Fill", fillArea);
  Rounded(fill, 10, kAccent)->SetRaycastTarget(false);
  // The inset of 35 is half the handle's width, so the handle stays within the slider at both
  // ends. Its centre travels 810 while the fill spans 880: at 0.4 they stand at 359 and 352, a
  // difference the handle covers.
  RectTransform* handleArea = Fill("Handle Area", sl, 35, 35);
  RectTransform* handle = Node("Handle", handleArea, {0.5f, 0.5f}, {0, 0}, {70, 0});  // as high as its area
  auto* knob = handle->GetSceneObject()->AddComponent<UiImage>();
  knob->SetSprite(UiShapes::Circle(48));
  knob->SetRaycastTarget(false);
  auto* knobEdge = Fill("Edge", handle)->GetSceneObject()->AddComponent<UiImage>();
  knobEdge->SetSprite(UiShapes::Ring(48, 3));
  knobEdge->SetColor({0.80f, 0.80f, 0.88f, 1});
  knobEdge->SetRaycastTarget(false);
  RectTransform* dot = Node("Dot", handle, {0.5f, 0.5f}, {0, 0}, {26, 26});
  auto* dotImg = dot->GetSceneObject()->AddComponent<UiImage>();
  dotImg->SetSprite(UiShapes::Circle(24));
  dotImg->SetColor(kAccent);
  dotImg->SetRaycastTarget(false);
  auto* slider = sl->GetSceneObject()->AddComponent<Slider>();
  slider->SetTransition(Selectable::Transition::None);
  slider->SetFillRect(fill);
  slider->SetHandleRect(handle);
  // Setting the value silently does not run the listener below, so the "40 %" written above must
  // be kept equal to this number by hand.
  slider->SetValueWithoutNotify(0.4f);
  slider->onValueChanged.AddListener(slider, [valueText = Ref<Text>(valueText)](float v) {
    if (valueText) valueText->SetText(std::to_string(Mathf::RoundToInt(v * 100)) + " %");
  });

  // Dropdown: a field with the choice and a chevron.
  RectTransform* dd = Node("Language", card, {0.5f, 1}, {-225, -200}, {430, 110});
  UiImage* ddBg = Rounded(dd, 30, {0.96f, 0.96f, 0.99f, 1});
  auto* dropdown = dd->GetSceneObject()->AddComponent<Dropdown>();
  dropdown->SetTargetGraphic(ddBg);
  // Left empty because the dropdown writes the chosen option here.
  Text* caption = Label(Fill("Label", dd, 36, 80), "", 38, kInk, TextAnchor::MiddleLeft);
  Icon(Node("Arrow", dd, {1, 0.5f}, {-20, 0}, {60, 60}), 0xE5CF, 52, kMuted);  // expand_more
  dropdown->SetCaptionText(caption);
  dropdown->Style().backgroundSprite = UiShapes::RoundedRect(30);
  dropdown->Style().checkSprite = UiShapes::Circle(16);
  dropdown->AddOptions({"English", "Français", "Deutsch", "Español", "中文", "日本語"});
  // The option text is looked up when the choice changes, so later edits to the list are
  // respected. The index must be a valid position in Options().
  dropdown->onValueChanged.AddListener(dropdown, [s, dropdown = Ref<Dropdown>(dropdown)](int v) {
    if (s && dropdown) s->Say("Language: " + dropdown->Options()[static_cast<size_t>(v)].text);
  });

  // Text field with a placeholder.
  RectTransform* nameRt = Node("Name", card, {0.5f, 1}, {225, -200}, {430, 110});
  UiImage* nameBg = Rounded(nameRt, 30, {0.96f, 0.96f, 0.99f, 1});
  auto* field = nameRt->GetSceneObject()->AddComponent<InputField>();
  field->SetTargetGraphic(nameBg);
  field->SetCaretColor(kAccent);
  Text* placeholder = Label(Fill("Placeholder", nameRt, 36, 30), "Your name", 38, kMuted, TextAnchor::MiddleLeft);
  // Same insets and size as the placeholder, so typed text appears exactly where the hint stood.
  Text* typed = Label(Fill("Text", nameRt, 36, 30), "", 38, kInk, TextAnchor::MiddleLeft);
  field->SetTextComponent(typed);
  field->SetPlaceholder(placeholder);
  field->SetCharacterLimit(16);
  // Runs when editing ends, not at each key; an empty field gets its own message instead of
  // "Hello, !".
  field->onEndEdit.AddListener(field, [s](const std::string& text) {
    if (s) s->Say(text.empty() ? "No name yet" : "Hello, " + text + "!");
  });

  // A progress bar and a ring timer under them: filled images.
  RectTransform* bar = Node("Progress", card, {0.5f, 0}, {-60, 60}, {760, 24});
  Rounded(bar, 12, kLine)->SetRaycastTarget(false);
  RectTransform* barFill = Fill("Fill", bar);
  auto* bf = barFill->GetSceneObject()->AddComponent<UiImage>();
  bf->SetSprite(UiShapes::RoundedRect(12));
  bf->SetType(UiImage::Type::Filled);
  bf->SetFillAmount(0.7f);
  bf->SetColor(kGreen);
  bf->SetRaycastTarget(false);
  RectTransform* ring = Node("Timer", card, {1, 0}, {-60, 32}, {80, 80});
  auto* ringBack = ring->GetSceneObject()->AddComponent<UiImage>();
  ringBack->SetSprite(UiShapes::Ring(40, 10));
  ringBack->SetColor(kLine);
  ringBack->SetRaycastTarget(false);
  // A second ring of the same shape lies exactly over the pale one, and its fill of 0.65 draws 234
  // of the 360 degrees in the accent colour.
  RectTransform* ringFillRt = Fill("Fill", ring);
  auto* ringFill = ringFillRt->GetSceneObject()->AddComponent<UiImage>();
  ringFill->SetSprite(UiShapes::Ring(40, 10));
  ringFill->SetType(UiImage::Type::Filled);
  ringFill->SetFillMethod(UiImage::FillMethod::Radial360);
  ringFill->SetFillAmount(0.65f);
  ringFill->SetColor(kAccent);
  ringFill->SetRaycastTarget(false);
}

void BuildGallery(Transform* canvas, Status* status) {
  RectTransform* card = Card("Gallery", canvas, 1510, 380, "Gallery");
  Label(Node("Count", card, {0, 1}, {230, -28}, {300, 60}), "100 items", 34, kMuted, TextAnchor::MiddleLeft);
  Button* flick = MakeButton("Flick", card, "Flick", kAccentSoft, kAccent);
  RectTransform* frt = flick->GetRectTransform();
  // Moves the button from MakeButton's defaults to the card's top right corner. Anchors and pivot
  // come first because the size and position after them are measured from these.
  frt->SetAnchors({1, 1}, {1, 1});
  frt->SetPivot({1, 1});
  frt->SetSizeDelta({200, 76});
  frt->SetAnchoredPosition({-40, -20});

  // The insets leave a window of 890 x 240 in the 980 x 380 card, free of the title above and the
  // scrollbar at the right.
  RectTransform* view = Fill("Viewport", card, 30, 60, 110, 30);
  view->GetSceneObject()->AddComponent<RectMask>();
  view->GetSceneObject()->AddComponent<UiImage>()->SetColor(Color::clear());  // catches drags between tiles
  RectTransform* content = SceneObject::CreateRect("Content", view)->GetRectTransform();
  // Stretched to the window's width and hung from its top edge, so the content grows downwards and
  // the list opens at tile 1.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  content->SetAnchoredPosition({0, 0});
  auto* grid = content->GetSceneObject()->AddComponent<GridLayoutGroup>();
  // Four columns take 4 * 206 + 3 * 16 = 872 of the window's 890. A hundred tiles make 25 rows,
  // 3384 high, of which not quite two rows show at a time.
  grid->SetCellSize({206, 120});
  grid->SetSpacing({16, 16});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(4);
  grid->SetChildAlignment(TextAnchor::UpperCenter);
  auto* fitter = content->GetSceneObject()->AddComponent<ContentSizeFitter>();
  // The content's own height is zero; the fitter takes it from the grid. Without this there would
  // be nothing to scroll.
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  const char32_t icons[] = {0xE87D, 0xE838, 0xE91D, 0xE3A5, 0xE52F, 0xE80C};  // heart, star, pets, ...
  Ref<Status> s(status);
  for (int i = 0; i < 100; ++i) {
    RectTransform* tile = SceneObject::CreateRect("Item " + std::to_string(i + 1), content)->GetRectTransform();
    // Tile colours and icons both repeat after six, so a colour keeps the same icon. kTiles and
    // icons must each hold at least six entries.
    Rounded(tile, 27, kTiles[i % 6]);
    auto* b = tile->GetSceneObject()->AddComponent<Button>();
    Icon(Node("Icon", tile, {0, 0.5f}, {22, 0}, {56, 56}), icons[i % 6], 48, {1, 1, 1, 0.95f});
    Label(Fill("Number", tile, 80, 18), std::to_string(i + 1), 40, kInk, TextAnchor::MiddleRight, FontWeight::Bold);
    b->onClick.AddListener(b, [s, i] {
      if (s) s->Say("Tile " + std::to_string(i + 1));
    });
  }
  auto* scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
  scroll->SetContent(content);
  scroll->SetViewport(view);
  scroll->SetHorizontal(false);
  scroll->SetScrollSensitivity(60);

  // A slim scrollbar along the right edge.
  RectTransform* barRt = Node("Scrollbar", card, {1, 0.5f}, {-24, -40}, {14, 250});
  Rounded(barRt, 7, {0.93f, 0.93f, 0.97f, 1});
  RectTransform* slide = Fill("Sliding Area", barRt);
  RectTransform* handle = Fill("Handle", slide);
  auto* handleImg = Rounded(handle, 7, {0.74f, 0.75f, 0.86f, 1});
  auto* bar = barRt->GetSceneObject()->AddComponent<Scrollbar>();
  bar->SetDirection(SliderDirection::BottomToTop);
  bar->SetHandleRect(handle);
  bar->SetTargetGraphic(handleImg);
  scroll->SetVerticalScrollbar(bar);

  flick->onClick.AddListener(flick, [scroll = Ref<ScrollRect>(scroll), s] {
    // This sets a speed and no target: the scroll view carries the movement on from wherever the
    // list stands.
    if (scroll) scroll->SetVelocity({0, 2600});  // as if flicked upwards by a finger
    if (s) s->Say("Wheee!");
  });
}

// Creates the status component first because the builders pass it to their listeners. The card
// positions are fixed numbers in the builders: they end at 540, 1020, 1480 and 1890, each next one
// starting 30 lower, with 30 left at the foot of the 1920 canvas. Making one card taller means
// moving those below it.
void BuildSampler() {
  RectTransform* canvasRt = PhoneCanvas();
  auto* status = canvasRt->GetSceneObject()->AddComponent<Status>();
  BuildHeader(canvasRt, status);
  BuildButtons(canvasRt, status);
  BuildToggles(canvasRt, status);
  BuildChoices(canvasRt, status);
  BuildGallery(canvasRt, status);
}

}  // namespace

void RegisterUiSamplerScene() {
  SceneManager::Register("UiSampler", [](Scene&) { BuildSampler(); });
}

}  // namespace Demo
