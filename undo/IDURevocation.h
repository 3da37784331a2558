#pragma once
// The contracts of undo: a record restores one recorded state when executed; an item is an
// object that can be restored and hands records about itself to the undo manager; a payload is
// the state a record carries.
//
// Redo: just before the manager executes a record it asks the record for its inverse — a record
// that puts back the state as it is at that moment. Executing the inverse afterwards therefore
// redoes what the record undid, and the inverse's own inverse undoes it again.
#include <memory>

namespace Engine {
class Object;
}

/// An undo record; Execute puts the recorded state back.
class IDURevocation {
 public:
  virtual ~IDURevocation() = default;
  virtual void Execute() = 0;
  /// A record that restores the state as it is now (taken before Execute); null when this
  /// record cannot be reversed (the redo list then ends here).
  virtual std::shared_ptr<IDURevocation> CaptureInverse() { return nullptr; }
  /// The live engine object the record restores, or null (for keeping a redone change).
  virtual Engine::Object* RevocationSubject() const { return nullptr; }
  /// True when executing this record as an undo must also keep the result like a player's change
  /// (records made for redo; the game's own records keep what their item does).
  virtual bool StoresWhenUndone() const { return false; }
};

/// An object that can be restored: it passes records about itself to the right undo stack.
class IDURevocationItem {
 public:
  virtual ~IDURevocationItem() = default;
  virtual void AddRevocation(std::shared_ptr<IDURevocation> record) = 0;
};

/// Marker for the state payload of a record.
class IAttributes {
 public:
  virtual ~IAttributes() = default;
};
