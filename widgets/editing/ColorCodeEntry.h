#pragma once
// ColorCodeEntry: the typed-colour and recent-colours piece of a colour choice. A pill field
// takes a hex code ("#FF88AA", "ff88aa" or the short "#f8a"); a valid code picks the colour, any
// other text is refused — the field goes back to the code it showed and a hint says what to
// type. Below it, the eight most recent colours (RecentColors) are round swatches, newest first;
// tapping one picks that colour. Every pick moves the colour to the front of the recent colours.
// The screen that owns the colour choice listens to onColorChosen and applies the colour.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Nimbra::UI {

class ColorCodeEntry : public Engine::Behaviour {
 public:
  /// Swatches are round touch targets of this size (design units).
  static constexpr float kSwatchSize = 120;
  static constexpr float kFieldHeight = 120;

  /// Builds the entry under parent, width units wide, its top edge at pos from anchor; it is
  /// kFieldHeight + 40 + rows of swatches tall (see Height).
  static ColorCodeEntry* Build(Engine::Transform* parent, Engine::Vector2 anchor, Engine::Vector2 pos, float width);
  /// Height of an entry of that width showing every recent colour.
  static float Height(float width);

  /// When set, the field shows this colour each time the entry is shown.
  std::function<Engine::Color()> currentColor;

  /// Raised with the colour the player picked (by code or swatch), after it joined the recent
  /// colours.
  Engine::Event<Engine::Color> onColorChosen;

  /// Shows color's code in the field and the preview (nothing is picked).
  void ShowColor(Engine::Color color);
  /// Takes text as if it had been typed: true (and a pick) for a valid code; otherwise the field
  /// keeps the code it showed before and the hint appears.
  bool Submit(const std::string& text);
  /// Picks color as a swatch tap would.
  void Choose(Engine::Color color);
  /// Reads the recent colours again (after a colour was picked elsewhere).
  void RefreshRecent();

  /// The code the field shows ("" before any).
  const std::string& Code() const { return code_; }
  Engine::InputField* Field() const { return field_.Get(); }
  /// The recent swatch buttons, newest first; hidden ones have no colour yet.
  const std::vector<Engine::Ref<Engine::Button>>& Swatches() const { return swatches_; }
  bool HintShown() const;

 protected:
  void OnEnable() override {
    RefreshRecent();
    if (currentColor) ShowColor(currentColor());
  }

 private:
  /// The recent colours' title shows while there are some and no hint takes its row.
  void ShowTitle();

  std::string code_;
  std::vector<Engine::Color> recent_;
  Engine::Ref<Engine::InputField> field_;
  Engine::Ref<Engine::UiImage> preview_;
  Engine::Ref<Engine::SceneObject> hint_;
  Engine::Ref<Engine::SceneObject> recentTitle_;
  std::vector<Engine::Ref<Engine::Button>> swatches_;
};

}  // namespace Nimbra::UI
