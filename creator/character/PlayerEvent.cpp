/*
 * Translates between the character's slot events and their text names, such as the "SetHair" that
 * undo records carry. One table serves both directions and is searched from the top, so a name and
 * its event cannot drift apart.
 */
#include "creator/character/PlayerEvent.h"

#include <array>
#include <utility>

namespace {

// The size must equal the number of rows: a missing row would leave a zero-filled pair, event 0
// with an empty name, and a lookup of empty text would then find SetHair.
constexpr std::array<std::pair<PlayerEvent, std::string_view>, 22> kNames = {{
    {PlayerEvent::SetHair, "SetHair"},
    {PlayerEvent::SetEyebrow, "SetEyebrow"},
    {PlayerEvent::SetEye, "SetEye"},
    {PlayerEvent::SetMouth, "SetMouth"},
    {PlayerEvent::SetBlush, "SetBlush"},
    {PlayerEvent::SetBodyAndHandColor, "SetBodyAndHandColor"},
    {PlayerEvent::SetVest, "SetVest"},
    {PlayerEvent::SetDownClothes, "SetDownClothes"},
    {PlayerEvent::SetUpClothes, "SetUpClothes"},
    {PlayerEvent::SetSock, "SetSock"},
    {PlayerEvent::SetShoe, "SetShoe"},
    {PlayerEvent::SetHeadgear, "SetHeadgear"},
    {PlayerEvent::SetEarrings, "SetEarrings"},
    {PlayerEvent::SetFaceAccessories, "SetFaceAccessories"},
    {PlayerEvent::SetNecklace, "SetNecklace"},
    {PlayerEvent::SetBags, "SetBags"},
    {PlayerEvent::SetBackOrnament, "SetBackOrnament"},
    {PlayerEvent::SetTattoo, "SetTattoo"},
    {PlayerEvent::SetGlasses, "SetGlasses"},
    {PlayerEvent::SetLegAccessories, "SetLegAccessories"},
    {PlayerEvent::SetShoeSort, "SetShoeSort"},
    {PlayerEvent::SetUpClothesSort, "SetUpClothesSort"},
}};

}  // namespace

std::string_view PlayerEventName(PlayerEvent playerEvent) {
  for (const auto& [e, name] : kNames)
    if (e == playerEvent) return name;
  // A value outside the table gives an empty view.
  return {};
}

std::optional<PlayerEvent> PlayerEventFromName(std::string_view name) {
  for (const auto& [e, n] : kNames)
    if (n == name) return e;
  return std::nullopt;
}
