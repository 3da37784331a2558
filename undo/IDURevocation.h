#pragma once
// The contracts of undo: a record restores one recorded state when executed; an item is an
// object that can be restored and hands records about itself to the undo manager; a payload is
// the state a record carries.
#include <memory>

/// An undo record; Execute puts the recorded state back.
class IDURevocation {
 public:
  virtual ~IDURevocation() = default;
  virtual void Execute() = 0;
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
