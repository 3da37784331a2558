/*
 * Derives the ID from the current name on each call, so a registered object must be renamed
 * through Rename or its old entry stays behind.
 */
#include "save/DUReference.h"

#include "save/DURefMgr.h"

std::string DUReference::ID() const {
  static constexpr std::string_view kClone = "(Clone)";
  std::string id = GetSceneObject()->Name();
  // Erasing moves the rest of the name to the same position, where the search resumes:
  // "Hero(Clone)(Clone)" becomes "Hero".
  for (size_t at = id.find(kClone); at != std::string::npos; at = id.find(kClone, at)) id.erase(at, kClone.size());
  return id;
}

void DUReference::Rename(const std::string& newName) {
  // Has to run before SetName, since afterwards ID() would give the new key.
  DURefMgr::RemoveReference(ID(), GetTransform());
  GetSceneObject()->SetName(newName);
  DURefMgr::AddReference(ID(), GetTransform());
}

void DUReference::RenameWithPrefix(const std::string& prefix) { Rename(prefix + GetSceneObject()->Name()); }

void DUReference::Awake() { DURefMgr::AddReference(ID(), GetTransform()); }

void DUReference::OnDestroy() { DURefMgr::RemoveReference(ID(), GetTransform()); }
