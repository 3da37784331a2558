#pragma once
// ButtonRow: a row of buttons laid out once everything is in it. Buttons pack in from the two
// ends of the row, one step apart (the first at each end where the row says), so a screen's
// extras add theirs (a redo button beside undo) before the builder lays the row out, instead
// of moving what is there. Only the buttons' x changes; each keeps the anchor, pivot and y it
// was built with.
//
//   start: [0] [1] [2] ...             ... [2] [1] [0] :end
#include <vector>

#include "engine/scene/RectTransform.h"
#include "widgets/kit/Geometry.h"

namespace Nimbra::UI::Kit {

class ButtonRow {
 public:
  /// startX and endX: the anchored x of the first button at the start (left) and end (right);
  /// step: from one button to the next one in from its end.
  ButtonRow(float startX, float endX, float step = kGeometry.buttonStep);
  /// A row across a parent of the given width whose buttons are anchored at its centre.
  static ButtonRow Across(float width, float inset = kGeometry.rowInset, float step = kGeometry.buttonStep);

  /// Adds a button next in from the start (left) or from the end (right).
  void AddStart(Engine::RectTransform* button);
  void AddEnd(Engine::RectTransform* button);
  /// Puts button in the place of existing, which moves one place in with the rest of its end.
  void InsertAt(Engine::RectTransform* existing, Engine::RectTransform* button);
  /// Puts button one place in from existing.
  void InsertAfter(Engine::RectTransform* existing, Engine::RectTransform* button);
  /// Gives button the place of existing too (two buttons never shown at once).
  void Share(Engine::RectTransform* existing, Engine::RectTransform* button);

  /// Sets the anchored x of every button (the builder calls it once, after the extras).
  void Layout() const;

 private:
  struct Place {
    std::vector<Engine::RectTransform*> buttons;  // all stand at one place
  };
  /// The end that holds existing and the index of its place, or false when it is in none.
  bool Find(const Engine::RectTransform* existing, std::vector<Place>*& end, std::size_t& index);

  float startX_, endX_, step_;
  std::vector<Place> start_, end_;
};

}  // namespace Nimbra::UI::Kit
