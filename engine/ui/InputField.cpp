/*
 * Edits UTF-8 text through the keyboard, clipboard and pointer, and draws its caret and selection.
 * The caret and anchor are counted in characters and turned into byte offsets only where the
 * string is cut or measured. Focus goes with the event system's selection: gaining it starts SDL
 * text input, and SDL events then change the text until EndEdit. An edit changes the text first,
 * then refreshes the shown text, then raises onValueChanged, so listeners see a consistent field.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/app/SdlEvents.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiPainter.h"

namespace Engine {

namespace {
// UTF-8 continuation bytes have the top bits 10. In é (C3 A9), A9 & C0 is 80, a continuation,
// while C3 & C0 is C0, a start.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int CodepointCount(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) n += !IsContinuation(c);
  return n;
}

// Steps over whole characters, so a cut here never splits one: in "aéb", cp 2 gives byte 3. A cp
// past the end gives the size, a negative one gives 0.
size_t ByteOf(const std::string& s, int cp) {
  size_t i = 0;
  for (int k = 0; i < s.size() && k < cp; ++k) {
    ++i;
    while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
  }
  return i;
}

// Draws the caret and the selection of its field over the field's text.
class InputCaret : public Graphic {
 public:
  Ref<InputField> field;

 protected:
  // Positions are in the text's own rectangle, which is why its transform goes to the painter. A
  // non-empty selection replaces the caret.
  void OnDraw(UiPainter& painter) override {
    InputField* f = field.Get();
    Text* text = f ? f->TextComponent() : nullptr;
    if (!f || !text || !f->IsFocused()) return;
    const RectTransform* rt = text->GetRectTransform();
    const Rect tr = text->TextRect();
    const std::string shown = f->DisplayText();
    // Offsets are taken in the shown string, not the stored one: a password bullet is three bytes,
    // so caret 2 is byte 6 whatever was typed.
    auto xAt = [&](int cp) { return tr.xMin() + (shown.empty() ? 0.0f : text->CaretX(ByteOf(shown, cp))); };
    const float alpha = text->EffectiveColor().a;
    if (f->CaretPosition() != f->SelectionAnchorPosition()) {
      // The caret may stand on either side of the anchor; ordering them keeps the width from going
      // negative.
      const float x0 = xAt(std::min(f->CaretPosition(), f->SelectionAnchorPosition()));
      const float x1 = xAt(std::max(f->CaretPosition(), f->SelectionAnchorPosition()));
      Color c = f->SelectionColor();
      // Fades the highlight together with the text, including any group fader above it.
      c.a *= alpha;
      painter.DrawRect(*rt, Rect{x0, tr.yMin(), x1 - x0, tr.height}, nullptr, {}, c);
    } else if (f->CaretVisible()) {
      Color c = f->CaretColor();
      c.a *= alpha;
      // On the line it stands on (a long text wraps), and never outside the field.
      const Rect spot =
          shown.empty() ? Rect{tr.xMin(), tr.yMin(), 0, tr.height} : text->CaretRect(ByteOf(shown, f->CaretPosition()));
      const Rect box = rt->GetRect();
      const float x = std::clamp(spot.x, box.xMin(), box.xMax());
      painter.DrawRect(*rt, Rect{x - f->CaretWidth() * 0.5f, spot.y, f->CaretWidth(), spot.height}, nullptr, {}, c);
    }
  }
};
}  // namespace

// A text assigned before Awake was only stored; passing it in again builds the caret.
void InputField::Awake() {
  Selectable::Awake();
  SetTextComponent(textComponent_.Get());
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = Ref<Text>(text);
  if (!text || !IsAwake()) return;
  if (caretGraphic_) return;
  SceneObject* caret = SceneObject::CreateRect("Caret", text->GetTransform());
  auto* g = caret->AddComponent<InputCaret>();
  g->field = Ref<InputField>(this);
  // The caret lies over the text, so it must not take the pointer hits meant for what is beneath.
  g->SetRaycastTarget(false);
  caretGraphic_ = Ref<Graphic>(g);
  Refresh();
}

void InputField::SetPlaceholder(Graphic* g) {
  placeholder_ = Ref<Graphic>(g);
  Refresh();
}

void InputField::OnEnable() {
  // The handler captures a Ref, not this, so an event that comes after the field is destroyed
  // finds null.
  sdlHandler_ = SdlEvents::AddHandler([r = Ref<InputField>(this)](const SDL_Event& e) {
    if (InputField* f = r.Get()) f->ProcessEvent(e);
  });
  Refresh();
}

// Ending the edit here keeps the typed text and raises onEndEdit, but not onSubmit.
void InputField::OnDisable() {
  SdlEvents::RemoveHandler(sdlHandler_);
  if (focused_) EndEdit(false, false);
  Selectable::OnDisable();
}

// One bullet per character keeps caret indexes the same in the stored and shown text, though byte
// offsets differ.
std::string InputField::DisplayText() const {
  if (contentType_ != ContentType::Password) return text_;
  std::string out;
  for (int i = 0, n = CodepointCount(text_); i < n; ++i) out += "\xE2\x80\xA2";  // a bullet per character
  return out;
}

// Must follow a change of text_: the text may have become shorter, leaving the caret or anchor
// past its end. Raises no event; callers do that.
void InputField::Refresh() {
  if (Text* t = textComponent_.Get()) t->SetText(DisplayText());
  if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
  caret_ = std::clamp(caret_, 0, Length());
  anchor_ = std::clamp(anchor_, 0, Length());
}

int InputField::Length() const { return CodepointCount(text_); }

void InputField::Set(std::string text, bool notify) {
  // Text set from code obeys the limit and the content type like typed text.
  text = Filter(text);
  // Cuts between characters: with a limit of 3, "naïve" is cut at byte 4 and becomes "naï".
  if (characterLimit_ > 0 && CodepointCount(text) > characterLimit_) text.resize(ByteOf(text, characterLimit_));
  if (text == text_) return;
  text_ = std::move(text);
  Refresh();
  if (notify) onValueChanged.Invoke(text_);
}

// Judges signs and points against the output so far, not the field's text: as a decimal,
// "-12-3.4.5" becomes "-123.45". Insert adds the checks against the existing text.
std::string InputField::Filter(const std::string& in) const {
  std::string out;
  for (size_t i = 0; i < in.size(); ++i) {
    const char c = in[i];
    if (lineType_ == LineType::SingleLine && (c == '\n' || c == '\r')) continue;
    switch (contentType_) {
      case ContentType::IntegerNumber:
        if (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && out.empty())) out += c;
        break;
      case ContentType::DecimalNumber:
        if (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && out.empty()) ||
            (c == '.' && out.find('.') == std::string::npos))
          out += c;
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Collapses the selection and restarts the blink, so the caret shows at once after a move.
void InputField::SetCaretPosition(int cp) {
  caret_ = anchor_ = std::clamp(cp, 0, Length());
  blinkStart_ = Time::UnscaledTime();
}

void InputField::SetSelectionAnchorPosition(int cp) { anchor_ = std::clamp(cp, 0, Length()); }

bool InputField::CaretVisible() const {
  if (!focused_) return false;
  const double t = Time::UnscaledTime() - blinkStart_;
  return std::fmod(t, 1.0) < 0.5;  // on for half a second, off for half
}

void InputField::ActivateInputField() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (EventSystem::Current().CurrentSelectedObject() != GetSceneObject())
    EventSystem::Current().SetSelectedObject(GetSceneObject());  // OnSelect comes back here
  // Selecting the object may already have run this method through OnSelect; a second pass would
  // repeat the setup.
  if (focused_) return;
  focused_ = true;
  // Kept so that a cancelled edit can bring it back.
  original_ = text_;
  SetCaretPosition(Length());
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    // Tell the platform where the field is, so an on-screen keyboard or IME window avoids it.
    if (const RectTransform* rt = GetRectTransform()) {
      const Rect r = UiGeometry::ScreenRect(*rt);
      const float h = Canvas::ScreenSize().y;
      // SDL measures from the top, the interface from the bottom: on a screen 1920 high, a yMax of
      // 500 becomes a top of 1420.
      SDL_Rect area{static_cast<int>(r.xMin()), static_cast<int>(h - r.yMax()), static_cast<int>(r.width),
                    static_cast<int>(r.height)};
      SDL_SetTextInputRect(&area);
    }
    SDL_StartTextInput();
  }
}

void InputField::DeactivateInputField() {
  if (focused_) EndEdit(false, false);
}

// Focus is cleared first, so a deselect caused by a callback does not end the edit twice. A
// cancelled edit restores the text before onEndEdit, so listeners get the restored value; onSubmit
// comes last.
void InputField::EndEdit(bool cancelled, bool submit) {
  focused_ = false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
  if (cancelled) Set(original_, true);
  caret_ = anchor_ = Length();
  onEndEdit.Invoke(text_);
  if (submit) onSubmit.Invoke(text_);
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  ActivateInputField();
}

// Picks the gap between characters nearest in x. With gaps at 0, 10 and 22, x = 17 gives 2; a tie
// keeps the earlier gap.
int InputField::CaretFromScreen(Vector2 screen) const {
  Text* t = textComponent_.Get();
  if (!t || text_.empty()) return 0;
  Vector2 local;
  if (!UiGeometry::ScreenPointToLocalPointInRectangle(*t->GetRectTransform(), screen, local)) return Length();
  const std::string shown = DisplayText();
  const float x = local.x - t->TextRect().xMin();
  int best = 0;
  float bestD = std::fabs(x);
  for (int cp = 1, n = Length(); cp <= n; ++cp) {
    const float d = std::fabs(t->CaretX(ByteOf(shown, cp)) - x);
    if (d < bestD) best = cp, bestD = d;
  }
  return best;
}

void InputField::OnPointerDown(PointerEventData& e) {
  // Read before the base call, which may give focus; a press that does so leaves the caret at the
  // end.
  const bool wasFocused = focused_;
  Selectable::OnPointerDown(e);
  if (wasFocused) SetCaretPosition(CaretFromScreen(e.position));  // a tap in the text moves the caret
}

// Leaves the refresh and the event to the caller.
void InputField::DeleteSelection() {
  if (!HasSelection()) return;
  const int a = std::min(caret_, anchor_), b = std::max(caret_, anchor_);
  text_.erase(ByteOf(text_, a), ByteOf(text_, b) - ByteOf(text_, a));
  caret_ = anchor_ = a;
}

void InputField::Insert(const std::string& utf8) {
  std::string add = Filter(utf8);
  if (contentType_ == ContentType::IntegerNumber || contentType_ == ContentType::DecimalNumber) {
    // A minus sign only at the very start, a decimal point only once.
    std::string filtered;
    for (char c : add) {
      if (c == '-' && (std::min(caret_, anchor_) != 0 || text_.find('-') != std::string::npos)) continue;
      if (c == '.' && text_.find('.') != std::string::npos) continue;
      filtered += c;
    }
    add = filtered;
  }
  DeleteSelection();
  if (characterLimit_ > 0) {
    // Measured after the selection is gone, so replaced characters free room: limit 5, "hello"
    // with two selected leaves room for 2.
    const int room = characterLimit_ - Length();
    if (room <= 0)
      add.clear();
    else if (CodepointCount(add) > room)
      add.resize(ByteOf(add, room));
  }
  if (add.empty()) {
    Refresh();
    return;
  }
  text_.insert(ByteOf(text_, caret_), add);
  caret_ = anchor_ = caret_ + CodepointCount(add);
  blinkStart_ = Time::UnscaledTime();
  Refresh();
  onValueChanged.Invoke(text_);
}

void InputField::ProcessEvent(const SDL_Event& e) {
  // Every enabled field has a handler, so only the focused and selected one may react.
  if (!focused_ || EventSystem::Current().CurrentSelectedObject() != GetSceneObject()) return;
  // Typed characters arrive as text input, already composed; key presses below serve only for
  // commands.
  if (e.type == SDL_TEXTINPUT) {
    Insert(e.text.text);
    return;
  }
  if (e.type != SDL_KEYDOWN) return;
  const bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
  const bool ctrl = (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  // With Shift the anchor stays put, so the selection grows or shrinks with the caret.
  auto moveTo = [&](int cp) {
    caret_ = std::clamp(cp, 0, Length());
    if (!shift) anchor_ = caret_;
    blinkStart_ = Time::UnscaledTime();
  };
  switch (e.key.keysym.sym) {
    case SDLK_BACKSPACE:
    case SDLK_DELETE: {
      if (!HasSelection()) {
        // Without a selection, selects the neighbouring character and deletes that: Backspace at
        // caret 3 removes character 2. At either end of the text nothing happens.
        const int other = e.key.keysym.sym == SDLK_BACKSPACE ? caret_ - 1 : caret_ + 1;
        if (other < 0 || other > Length()) return;
        anchor_ = other;
      }
      DeleteSelection();
      Refresh();
      onValueChanged.Invoke(text_);
      return;
    }
    case SDLK_LEFT:
      // With a selection and no Shift, arrows go to its edge instead of stepping: for 2 to 5, Left
      // gives 2 and Right gives 5.
      moveTo(HasSelection() && !shift ? std::min(caret_, anchor_) : caret_ - 1);
      return;
    case SDLK_RIGHT:
      moveTo(HasSelection() && !shift ? std::max(caret_, anchor_) : caret_ + 1);
      return;
    case SDLK_HOME:
      moveTo(0);
      return;
    case SDLK_END:
      moveTo(Length());
      return;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (lineType_ == LineType::MultiLine && !ctrl) {
        Insert("\n");
        return;
      }
      // Ends the edit before clearing the selection, so the OnDeselect that follows finds no focus
      // and raises nothing again.
      EndEdit(false, true);
      EventSystem::Current().SetSelectedObject(nullptr);
      return;
    case SDLK_ESCAPE:
      EndEdit(!escapeKeepsText_, false);
      EventSystem::Current().SetSelectedObject(nullptr);
      return;
    case SDLK_a:
      if (ctrl) {
        anchor_ = 0;
        caret_ = Length();
      }
      return;
    case SDLK_c:
    case SDLK_x:
      // A password is never copied or cut to the clipboard.
      if (ctrl && HasSelection() && contentType_ != ContentType::Password && SDL_WasInit(SDL_INIT_VIDEO)) {
        const int a = std::min(caret_, anchor_), b = std::max(caret_, anchor_);
        SDL_SetClipboardText(text_.substr(ByteOf(text_, a), ByteOf(text_, b) - ByteOf(text_, a)).c_str());
        if (e.key.keysym.sym == SDLK_x) {
          DeleteSelection();
          Refresh();
          onValueChanged.Invoke(text_);
        }
      }
      return;
    case SDLK_v:
      if (ctrl && SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        char* clip = SDL_GetClipboardText();
        if (clip) Insert(clip);
        // SDL hands over ownership of the clipboard string, so it is freed once Insert has used
        // it.
        SDL_free(clip);
      }
      return;
    default:
      return;
  }
}

void InputField::Update() {
  // Losing the selection by other means (another control selected) ends editing.
  if (focused_ && EventSystem::Current().CurrentSelectedObject() != GetSceneObject()) EndEdit(false, false);
}

}  // namespace Engine
