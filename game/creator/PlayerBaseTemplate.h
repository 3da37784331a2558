#pragma once
// The "PlayerBase" object template: the creator's character, a DUSelectPlayer over one child
// per sprite part. Every part is a sprite renderer with a sprite resolver whose sprite-library
// category and sorting order come from the slot table (the parts no slot owns are listed in the
// template); all parts share one canvas, so they line up when stacked by their
// sorting orders (lower draws first).
#include <string>
#include <string_view>
#include <vector>

namespace Tinselle {

inline constexpr const char* kPlayerBaseTemplate = "PlayerBase";
/// Hair colours: one front and one back category each ("hairFront<i>", "hairBack<i>").
inline constexpr int kHairColorCount = 8;

/// Registers "PlayerBase" with the object templates (idempotent).
void RegisterPlayerBaseTemplate();
/// The resource paths of the pictures a new "PlayerBase" shows from its first frame.
std::vector<std::string> PlayerBaseFirstPictures();

}  // namespace Tinselle
