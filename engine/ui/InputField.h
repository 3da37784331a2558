#pragma once
// InputField: a box the player types into. Selecting it (a tap) opens editing: SDL text input
// starts, a caret blinks at the end, typed text goes in at the caret, a selection (shift +
// arrows, ctrl+A) is replaced by what is typed. Editing ends when another object is selected,
// on Return (single line) or Escape (which restores the text from before editing); then
// onEndEdit is raised with the text.
#include <SDL.h>

#include <string>

#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Password };
  enum class LineType { SingleLine, MultiLine };

  Event<std::string> onValueChanged;
  /// Raised with the text when editing ends (also when it is cancelled).
  Event<std::string> onEndEdit;
  /// Raised with the text when Return ends editing of a single-line field.
  Event<std::string> onSubmit;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { Set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
  Text* TextComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* text);
  /// Shown while the text is empty (hidden otherwise).
  Graphic* Placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* g);
  /// Most characters (code points) the text may hold; 0 = no limit.
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int n) { characterLimit_ = n < 0 ? 0 : n; }
  ContentType GetContentType() const { return contentType_; }
  void SetContentType(ContentType t) {
    contentType_ = t;
    Refresh();
  }
  LineType GetLineType() const { return lineType_; }
  void SetLineType(LineType t) { lineType_ = t; }
  /// Escape ends the edit; by default it also gives back the text from before the edit. With
  /// this on it keeps what was typed, as a phone's back key closing the keyboard does.
  bool EscapeKeepsText() const { return escapeKeepsText_; }
  void SetEscapeKeepsText(bool keep) { escapeKeepsText_ = keep; }
  Color CaretColor() const { return caretColor_; }
  void SetCaretColor(Color c) { caretColor_ = c; }
  Color SelectionColor() const { return selectionColor_; }
  void SetSelectionColor(Color c) { selectionColor_ = c; }
  float CaretWidth() const { return caretWidth_; }
  void SetCaretWidth(float w) { caretWidth_ = w; }

  bool IsFocused() const { return focused_; }
  /// Starts editing (selects the field and starts SDL text input).
  void ActivateInputField();
  /// Ends editing, raising onEndEdit.
  void DeactivateInputField();
  /// Caret and selection in code points: the selection runs between anchor and caret.
  int CaretPosition() const { return caret_; }
  void SetCaretPosition(int cp);
  int SelectionAnchorPosition() const { return anchor_; }
  void SetSelectionAnchorPosition(int cp);
  /// Handles a keyboard or text event while editing (the SDL feed calls this).
  void ProcessEvent(const SDL_Event& event);
  /// The text as shown (bullets for passwords).
  std::string DisplayText() const;
  /// Whether the caret is visible this frame (it blinks).
  bool CaretVisible() const;

  void OnPointerClick(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Set(std::string text, bool notify);
  void Refresh();
  void Insert(const std::string& utf8);
  void DeleteSelection();
  bool HasSelection() const { return caret_ != anchor_; }
  int Length() const;  // code points
  std::string Filter(const std::string& utf8) const;
  void EndEdit(bool cancelled, bool submit);
  int CaretFromScreen(Vector2 screen) const;

  std::string text_;
  std::string original_;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  Ref<Graphic> caretGraphic_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  LineType lineType_ = LineType::SingleLine;
  bool escapeKeepsText_ = false;
  Color caretColor_{0.2f, 0.22f, 0.3f, 1};
  Color selectionColor_{0.66f, 0.8f, 1.0f, 0.6f};
  float caretWidth_ = 4.0f;
  bool focused_ = false;
  int caret_ = 0, anchor_ = 0;
  double blinkStart_ = 0;
  int sdlHandler_ = 0;
};

}  // namespace Engine
