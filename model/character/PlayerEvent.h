#pragma once
// PlayerEvent: which slot of the character a player's change is for. The values are stable:
// catalogue lists and the draw-order button are wired to them.
#include <cstdint>

enum class PlayerEvent : std::int32_t {
  SetHair = 0,
  SetEyebrow = 1,
  SetEye = 2,
  SetMouth = 3,
  SetBlush = 4,
  SetBodyAndHandColor = 5,
  SetVest = 6,
  SetDownClothes = 7,
  SetUpClothes = 8,
  SetSock = 9,
  SetShoe = 10,
  SetHeadgear = 11,
  SetEarrings = 12,
  SetFaceAccessories = 13,
  SetNecklace = 14,
  SetBags = 15,
  SetBackOrnament = 16,
  /// Has no effect anywhere.
  SetTattoo = 17,
  SetGlasses = 18,
  SetLegAccessories = 19,
  SetShoeSort = 20,
  SetUpClothesSort = 21,
};
