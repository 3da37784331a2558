#pragma once
// StoredTransform: where a saved object sits, as its record holds it: the name of its parent
// object ("parent", written only when it has one) and its local pose ("localPosition",
// "localRotation", "localScale"). These keys close every record of an object that saves its
// transform; the pair of pure functions here is the one place they are written and read.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/storage/SaveRecord.h"

struct StoredTransform {
  static constexpr const char* kParent = "parent";
  static constexpr const char* kLocalPosition = "localPosition";
  static constexpr const char* kLocalRotation = "localRotation";
  static constexpr const char* kLocalScale = "localScale";

  /// The parent object's name; none for an object at the top of its scene.
  std::optional<std::string> parent;
  Engine::Vector3 localPosition;
  Engine::Quaternion localRotation = Engine::Quaternion::identity();
  Engine::Vector3 localScale = Engine::Vector3::one();
};

/// Appends the transform keys in their fixed order ("parent" only when there is one).
void WriteStoredTransform(const StoredTransform& pose, Engine::SaveRecord& record);

/// Reads the transform keys of record over pose: "parent" becomes the stored name (none when
/// the record has none); a pose key that is missing or of another kind leaves that value of
/// pose as it is and is returned, in key order.
std::vector<const char*> ReadStoredTransform(const Engine::SaveRecord& record, StoredTransform& pose);

/// True when keys holds key (compared as text: the same key may sit at another address).
bool ListsKey(const std::vector<const char*>& keys, std::string_view key);
