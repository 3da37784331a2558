#pragma once
// The "PlayerBase" object template: the creator's character, a DUSelectPlayer over one child
// per sprite part. Every part is a sprite renderer with a sprite resolver whose sprite-library
// category is fixed here; all parts share one canvas, so they line up when stacked by their
// sorting orders (lower draws first).
#include <string_view>

namespace Tinselle {

inline constexpr const char* kPlayerBaseTemplate = "PlayerBase";
/// Hair colours: one front and one back category each ("hairFront<i>", "hairBack<i>").
inline constexpr int kHairColorCount = 8;

/// Sorting orders of the parts whose place the draw-order switches move: the vest and the shoes
/// go to 64 or 66, around the down clothes.
inline constexpr int kVestSortingOrder = 64;
inline constexpr int kDownClothesSortingOrder = 65;
inline constexpr int kShoeSortingOrder = 66;

/// Registers "PlayerBase" with the object templates (idempotent).
void RegisterPlayerBaseTemplate();

}  // namespace Tinselle
