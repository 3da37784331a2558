#pragma once
// DUTransform: a saveable object that also saves where it sits: "parent" (only when it has
// one), "localPosition", "localRotation", "localScale". Derived kinds add their own keys and
// then call DUTransform::Serialize, so these keys close the record; Save stores it.
#include "save/DUObject.h"

class DUTransform : public DUObject {
 public:
  /// Adds the transform keys.
  void Serialize(Engine::SaveRecord& dict) override;
  /// Re-parents to the object registered under "parent" (top level when none is), then sets
  /// the local pose. A missing or mistyped pose key is logged and that value left as it is.
  void Deserialize(const Engine::SaveRecord& dict) override;
};
