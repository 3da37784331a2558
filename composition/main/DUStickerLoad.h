#pragma once
// DUStickerLoad sits on the parent of the placed objects: when the main screen is made it
// re-creates every object listed in "objectDictionary" under itself (each then loads its own
// record), and it empties the screen on request. EmptyParent sits on the parent that keeps
// removed objects so that undo can bring them back, and purges them for good when the screen
// is left.
#include "engine/scene/Component.h"

class DUStickerLoad : public Engine::Behaviour {
 public:
  /// Destroys every placed object under this parent with its record, last child first.
  void Remove();

 protected:
  /// Re-creates the saved objects from the preloaded templates (loading any that are missing).
  void Awake() override;
  /// Empties the object undo stack: a new visit starts without undo history.
  void Start() override;
};

class EmptyParent : public Engine::Behaviour {
 public:
  /// Destroys, with their records, every child from the last down to the second; the first
  /// child (index 0) stays.
  void Destroy();
};

/// Destroys one placed object of any kind with its record (and its "objectDictionary" entry).
void DestroyPlacedObject(Engine::SceneObject* object);
