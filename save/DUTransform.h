#pragma once
// DUTransform: a saveable object that also saves where it sits: "parent" (only when it has
// one), "localPosition", "localRotation", "localScale" (StoredTransform writes and reads them).
// Derived kinds add their own keys and then call DUTransform::Serialize, so these keys close
// the record; Save stores it.
#include <string_view>

#include "model/transform/StoredTransform.h"
#include "save/DUObject.h"

class DUTransform : public DUObject {
 public:
  /// Adds the transform keys.
  void Serialize(Engine::SaveRecord& dict) override;
  /// Re-parents to the object registered under "parent" (top level when none is), then sets
  /// the local pose. A missing or mistyped pose key is logged and that value left as it is.
  void Deserialize(const Engine::SaveRecord& dict) override;

 protected:
  /// Where the object sits now, as its record stores it.
  StoredTransform CaptureTransform() const;
  /// Puts the object where pose says; lacks(key) tells which pose keys the record had not
  /// (each is logged and that value left as it is).
  template <class Lacks>
  void ShowTransform(const StoredTransform& pose, Lacks lacks) {
    ShowTransform(pose, lacks(StoredTransform::kLocalPosition), lacks(StoredTransform::kLocalRotation),
                  lacks(StoredTransform::kLocalScale));
  }

 private:
  void ShowTransform(const StoredTransform& pose, bool noPosition, bool noRotation, bool noScale);
};
