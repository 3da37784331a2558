#pragma once
// Dropdown: shows the chosen option's text; a click opens a list of every option over the
// screen, a click on one chooses it (raising onValueChanged) and closes the list, a click
// anywhere else just closes it. The list is built in code from ListStyle.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    SpritePtr image;
  };
  /// How the popup list looks; sizes are canvas units.
  struct ListStyle {
    float itemHeight = 110.0f;
    int fontSize = 40;
    int maxVisibleItems = 6;
    Color background{1, 1, 1, 1};
    Color itemText{0.20f, 0.22f, 0.28f, 1};
    Color selectedItem{0.90f, 0.93f, 1.0f, 1};
    Color checkColor{0.36f, 0.47f, 0.95f, 1};
    Color shade{0, 0, 0, 0.25f};  ///< the blocker behind the list
    Color itemHighlighted{0.97f, 0.97f, 1.0f, 1};
    Color itemPressed{0.88f, 0.9f, 0.98f, 1};
    SpritePtr backgroundSprite;  ///< sliced; plain rectangle when null
    SpritePtr checkSprite;       ///< mark of the chosen option; a small square when null
    float listPadding = 12.0f;   ///< inside the list, above the first and below the last item
    float listGap = 8.0f;        ///< between the dropdown and its list
    float labelInsetLeft = 40.0f;
    float labelInsetRight = 90.0f;  ///< leaves room for the check mark
    float checkSize = 22.0f;
    float checkInsetRight = 50.0f;  ///< from the item's right edge to the mark's centre
  };

  /// Raised with the new index when the player (or SetValue) changes the choice.
  Event<int> onValueChanged;

  const std::vector<OptionData>& Options() const { return options_; }
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& options);
  void ClearOptions();
  /// Index of the chosen option (clamped to the options; 0 when there are none).
  int Value() const { return value_; }
  void SetValue(int index) { Set(index, true); }
  void SetValueWithoutNotify(int index) { Set(index, false); }
  /// The text showing the chosen option.
  Text* CaptionText() const { return caption_.Get(); }
  void SetCaptionText(Text* text);
  ListStyle& Style() { return style_; }
  /// Shows the caption again from the current value.
  void RefreshShownValue();

  /// Opens the list (no-op when open or when there is no canvas).
  void Show();
  /// Closes the list.
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  /// The open list ("Dropdown List"; items are its "Content" children "Item i: text"), or null.
  SceneObject* ListObject() const { return list_.Get(); }

  void OnPointerClick(PointerEventData& e) override;

 protected:
  void OnDisable() override;

 private:
  void Set(int index, bool notify);
  /// The canvas-wide shade behind the list; a click on it closes the list.
  void BuildBlocker(RectTransform* root);
  /// The list frame under (or above) the dropdown with its scrolling viewport; returns the
  /// content the items go in.
  RectTransform* BuildList(RectTransform* root, RectTransform* self);
  /// Option i as a button in content.
  void BuildItem(RectTransform* content, int i);

  std::vector<OptionData> options_;
  int value_ = 0;
  Ref<Text> caption_;
  ListStyle style_;
  Ref<SceneObject> list_;
  Ref<SceneObject> blocker_;
};

}  // namespace Engine
