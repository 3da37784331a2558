#pragma once
// DUReference: gives a scene object a persistent ID — its name without "(Clone)" — and keeps it
// registered in DURefMgr while the component lives, so saved children can find it again.
#include <string>

#include "engine/scene/Component.h"

class DUReference : public Engine::Behaviour {
 public:
  /// The scene object's name with every "(Clone)" removed.
  virtual std::string ID() const;
  /// Unregisters, renames the scene object to newName and registers the new ID.
  void Rename(const std::string& newName);
  /// Renames to prefix followed by the current name.
  void RenameWithPrefix(const std::string& prefix);

 protected:
  void Awake() override;
  void OnDestroy() override;
};
