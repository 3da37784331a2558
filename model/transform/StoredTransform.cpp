#include "model/transform/StoredTransform.h"

#include <algorithm>
#include <type_traits>

void WriteStoredTransform(const StoredTransform& pose, Engine::SaveRecord& record) {
  if (pose.parent) record.Set(StoredTransform::kParent, *pose.parent);
  record.Set(StoredTransform::kLocalPosition, pose.localPosition);
  record.Set(StoredTransform::kLocalRotation, pose.localRotation);
  record.Set(StoredTransform::kLocalScale, pose.localScale);
}

std::vector<const char*> ReadStoredTransform(const Engine::SaveRecord& record, StoredTransform& pose) {
  std::vector<const char*> missing;
  pose.parent = record.Get<std::string>(StoredTransform::kParent);
  auto read = [&](const char* key, auto& into) {
    if (auto value = record.Get<std::remove_reference_t<decltype(into)>>(key))
      into = *value;
    else
      missing.push_back(key);
  };
  read(StoredTransform::kLocalPosition, pose.localPosition);
  read(StoredTransform::kLocalRotation, pose.localRotation);
  read(StoredTransform::kLocalScale, pose.localScale);
  return missing;
}

bool ListsKey(const std::vector<const char*>& keys, std::string_view key) {
  return std::any_of(keys.begin(), keys.end(), [key](const char* k) { return key == k; });
}
