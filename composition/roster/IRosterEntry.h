#pragma once
// IRosterEntry: what the roster of saved characters asks of one of its entries (the main
// screen's entry component fills it in).
#include <string>

/// One roster entry as the roster list fills it (the main screen's entry component).
class IRosterEntry {
 public:
  virtual ~IRosterEntry() = default;
  /// The character's ID, its snapshot picture and its creation time (the ID as a number).
  virtual void SetEntry(const std::string& objectID, const std::string& spritePath, double createdTime) = 0;
  virtual double CreatedTime() const = 0;
};
