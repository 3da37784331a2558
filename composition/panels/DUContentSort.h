#pragma once
// DUContentSort: a short item grid (fewer than index items) sits at the left with a small
// inset; a full one is centred. Runs before the first frame and whenever the screen's
// category tab opens this list.
#include "engine/scene/Component.h"

class DUContentSort : public Engine::Behaviour {
 public:
  static constexpr int kShortLeftPadding = 20;

  /// Item count below which the grid is left-aligned.
  int index = 8;

  /// The list view's item count when the object has a list view, else the number of children
  /// of its scroll area's content (0 without one).
  int ItemCount() const;
  /// Sets the alignment and left padding of the content's grid layout.
  void Sort();

 protected:
  void Start() override;
};
