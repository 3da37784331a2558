#pragma once
// What the editing screens give back at a touch: a small burst of stars wherever the player
// touches, drawn over the screen's panels and never into a captured picture, and the random
// outfit button's own rattle with a hop of its badge.
namespace Engine {
class Button;
}

namespace Tinselle::Extras {

/// The burst of stars at every touch of the screen being built.
void AddTouchBurst();
/// The random-outfit button sounds its own rattle ("shuffle") and pops its badge when pressed.
void AddRandomButtonFeedback(Engine::Button* random);

}  // namespace Tinselle::Extras
