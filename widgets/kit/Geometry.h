#pragma once
// The geometry of the game's one visual language, beside its palette and type sizes: the
// design canvas, the safe margin from the screen's edges, the sizes of buttons and the steps
// of the rows they stand in. Design units of the 1080 x 1920 portrait canvas. Screens take
// their spacing from here; what only one screen has lives in that screen's layout table.
namespace Nimbra::UI::Kit {

struct Geometry {
  /// The design canvas every screen canvas scales to.
  float canvasWidth = 1080;
  float canvasHeight = 1920;
  /// Nothing the player must reach sits closer than this to the screen's edge.
  float safeMargin = 36;
  /// Every touch target is at least this big; round buttons are bigger still.
  float minTouch = 120;
  float buttonSize = 150;
  float smallButtonSize = 124;
  /// Centre to centre of neighbouring buttons in a row (a gap of 20 between 150-unit buttons).
  float buttonStep = 170;
  /// Between two rows of buttons.
  float rowGap = 24;
  /// A row across the whole canvas: from its end to the centre of the first button there.
  float rowInset = 100;
  /// Height of a row across the canvas (a button and its gaps).
  float rowHeight = 170;
  /// How far one notch of the mouse wheel scrolls a list or a row of tabs.
  float scrollSensitivity = 60;
  /// A tab's label keeps inside the outline of its pill: in from the pill's sides, top and
  /// bottom.
  float tabLabelSide = 14;
  float tabLabelTop = 6;
  float tabLabelBottom = 12;
};

/// The game's geometry.
inline constexpr Geometry kGeometry{};

}  // namespace Nimbra::UI::Kit
