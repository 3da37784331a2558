#pragma once
// PanelSlide: the vertical slides of the panel toggles. Every move is a 0.6 s tween without
// snapping; a new move of a transform first stops the move still running on it, so pressing a
// toggle again mid-slide turns the panel round instead of two tweens fighting over it.
#include <utility>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

class PanelSlide {
 public:
  static constexpr float kDuration = 0.6f;

  /// Slides the anchored Y of t to y (null t: nothing).
  void AnchorY(Engine::RectTransform* t, float y);
  /// Slides the local Y of t to y (null t: nothing).
  void LocalY(Engine::Transform* t, float y);
  /// Stops every move still running, where it is.
  void StopAll();

 private:
  void Track(Engine::Transform* t, Engine::Tween tween);

  std::vector<std::pair<Engine::Ref<Engine::Transform>, Engine::Tween>> moves_;
};
