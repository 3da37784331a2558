#pragma once
// The payloads of the undo records other than Trans: each holds the state before a change.
#include <array>
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "model/character/CharacterSlots.h"
#include "undo/IDURevocation.h"

/// The picture flip before a flip.
class DuFlipAttributes : public IAttributes {
 public:
  explicit DuFlipAttributes(bool flipx_ = false) : flipx(flipx_) {}
  bool flipx;
};

/// The picture key a background or frame showed before a change.
class DUBackGroundRevocationAttributes : public IAttributes {
 public:
  explicit DUBackGroundRevocationAttributes(std::string key = {}) : _key(std::move(key)) {}
  std::string _key;
};

/// One slot change of the character: which set operation, and the values before it.
class DuChangeClothAttributes : public IAttributes {
 public:
  DuChangeClothAttributes() = default;
  DuChangeClothAttributes(std::string objEvent, std::string key, Engine::Color color, std::int32_t hairIndex)
      : _objEvent(std::move(objEvent)), _key(std::move(key)), _color(color), _hairIndex(hairIndex) {}
  std::string _objEvent;  ///< e.g. "SetShoe"
  std::string _key;       ///< item label or value
  Engine::Color _color = Engine::Color::white();
  std::int32_t _hairIndex = 0;
};

/// A whole outfit, as worn before a suit or a random outfit replaced it: the label of every
/// slot (hair with its colour) and the two colours; draw orders are not part of it.
class DuSuitAttributes : public IAttributes {
 public:
  std::array<std::string, kCharacterSlotCount> labels;
  const std::string& Label(CharacterSlot slot) const { return labels[SlotIndex(slot)]; }
  std::string& Label(CharacterSlot slot) { return labels[SlotIndex(slot)]; }
  std::int32_t hairIndex = 0;
  Engine::Color setEyebrowColor;
  Engine::Color setHandColor;
};
