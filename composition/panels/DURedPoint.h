#pragma once
// DURedPoint: a "new" badge shown while its preference flag is true (default true). It re-reads
// the flag on "UpdateRedPoint" from its creation until it is first disabled.
#include <string>

#include "engine/scene/Component.h"

class DURedPoint : public Engine::Behaviour {
 public:
  /// The encrypted preference flag (e.g. "SuitButton").
  std::string key;

  /// Reads the flag: scale (1, 1, 1) when true, (0, 0, 0) when false.
  void UpdateRedPoint();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  bool registered_ = false;
};
