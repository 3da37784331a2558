#pragma once
// Where the creator stands its character (local y of the character's parent, world units,
// while the item panel is out). A character made from a pasted code stands there too, so its
// picture matches one the creator would take.
namespace Tinselle {

inline constexpr float kPlayerPointY = -9.0f;

}  // namespace Tinselle
