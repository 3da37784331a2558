/*
 * Runs vertical slides and remembers them in moves_, so that a later slide of the same transform,
 * or StopAll, can kill them. AnchorY and LocalY share that list.
 */
#include "widgets/panels/PanelSlide.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

void PanelSlide::AnchorY(Engine::RectTransform* t, float y) {
  if (!t) return;
  Track(t, Engine::Tweens::AnchorPosY(t, y, kDuration, false));
}

void PanelSlide::LocalY(Engine::Transform* t, float y) {
  if (!t) return;
  Track(t, Engine::Tweens::LocalMoveY(t, y, kDuration, false));
}

void PanelSlide::StopAll() {
  for (auto& move : moves_) move.second.Kill();
  moves_.clear();
}

// Keeps at most one entry per transform. Entries whose transform is gone or whose tween has ended
// are dropped first, which also stops the list growing. A slide reversed after 0.2 s still gets
// the full 0.6 s for its way back.
void PanelSlide::Track(Engine::Transform* t, Engine::Tween tween) {
  std::erase_if(moves_, [](const auto& move) { return !move.first || !move.second.IsActive(); });
  for (auto& move : moves_) {
    if (move.first == t) {
      move.second.Kill();  // stays where it got to; the new tween starts from there
      move.second = tween;
      return;
    }
  }
  moves_.emplace_back(Engine::Ref<Engine::Transform>(t), tween);
}
