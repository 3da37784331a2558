#pragma once
// What the undo records call on the objects they restore. The objects themselves (placed
// draggables, the background and frame, the character) live in the screens above this layer and
// implement these small interfaces; the records only know them through these.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "model/character/CharacterSlots.h"
#include "undo/RevocationAttributes.h"
#include "undo/Trans.h"

/// A placed object of the main screen (plain draggable or box object).
class IDUDraggableRevocationItem {
 public:
  virtual ~IDUDraggableRevocationItem() = default;
  /// Undoes placing or duplicating: the object goes away.
  virtual void RevocationInit() = 0;
  /// Puts the object back where trans says.
  virtual void RevocationTransform(const Trans& trans) = 0;
  /// Undoes a removal: the object returns under the screen's object parent.
  virtual void RevocationRemove() = 0;
};

/// A box object whose picture can be flipped.
class IDUFlipRevocationItem {
 public:
  virtual ~IDUFlipRevocationItem() = default;
  virtual void RevocationFlip(const DuFlipAttributes& attributes) = 0;
};

/// The background or the frame: shows the picture registered under a key.
class IDUSpriteKeyRevocationItem {
 public:
  virtual ~IDUSpriteKeyRevocationItem() = default;
  virtual void LoadSprite(const std::string& key) = 0;
  /// For redo: the key shown now; none when the item cannot tell (its changes are then not
  /// redoable).
  virtual std::optional<std::string> CurrentSpriteKey() const { return std::nullopt; }
};

/// The character: applies one recorded slot change without recording a new one.
class IDUChangeClothRevocationItem {
 public:
  virtual ~IDUChangeClothRevocationItem() = default;
  virtual void Revocation(const std::string& objEvent, const std::string& key, Engine::Color color,
                          std::int32_t hairIndex) = 0;
  /// For redo: the values objEvent would record for the character as it is now (the payload
  /// that puts today's state back); none when the event is unknown or the item cannot tell.
  virtual std::optional<DuChangeClothAttributes> CurrentClothAttributes(const std::string& /*objEvent*/) const {
    return std::nullopt;
  }
};

/// The character as a whole outfit: the plain (non-recording) setters.
class IDUSuitTarget {
 public:
  virtual ~IDUSuitTarget() = default;
  /// The label of one slot (hair: in the current colour).
  virtual void SetSlotLabel(CharacterSlot slot, const std::string& label) = 0;
  virtual void SetHair(const std::string& label, std::int32_t hairIndex) = 0;
  virtual void SetEyebrowColor(Engine::Color color) = 0;
  virtual void SetHandColor(Engine::Color color) = 0;
  /// For redo: the outfit worn now, as a whole-look record keeps it; none when unknown.
  virtual std::optional<DuSuitAttributes> CurrentSuit() const { return std::nullopt; }
};
