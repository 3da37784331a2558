#pragma once
// What the roster of saved characters needs from the main screen above it, installed by the
// main screen while it is open: the roster lives with the characters, the screen with the
// placed objects, and the layers keep the screen above the roster.
#include <functional>
#include <string>

#include "ads/listeners/DUAdsController.h"
#include "engine/scene/Ref.h"

/// One roster entry as the roster list fills it (the main screen's entry component).
class IRosterEntry {
 public:
  virtual ~IRosterEntry() = default;
  /// The character's ID, its snapshot picture and its creation time (the ID as a number).
  virtual void SetEntry(const std::string& objectID, const std::string& spritePath, double createdTime) = 0;
  virtual double CreatedTime() const = 0;
};

struct RosterHooks {
  /// Saves every placed object and purges the removed ones kept for undo (before leaving).
  static inline std::function<void()> saveScreen;
  /// The main screen's reward controller (its catalogue panel).
  static inline Engine::Ref<DUAdsController> adsController;
};
