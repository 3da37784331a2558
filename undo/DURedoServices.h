#pragma once
// IDURedoServices: what redo needs from the layers above undo. Bringing back a placed object
// that undo destroyed needs its template and saved record, and a redone change must be kept
// like any other change of its screen (stored and written on the main screen, marked as a change
// of the character in the creator). The game installs one implementation at start-up; without
// one, placements are not redoable and redone steps are applied but not stored.
#include <functional>
#include <string>

namespace Engine {
class Object;
}

class IDURevocation;

class IDURedoServices {
 public:
  /// The two undo histories.
  enum class Screen { Objects, Player };
  /// Whether a step was just undone or redone.
  enum class Step { Undone, Redone };

  virtual ~IDURedoServices() = default;

  /// Called before undo destroys a placed object: a function that brings the object back as it
  /// is now (same name, template, parent and saved record) and returns it, or null when the
  /// object cannot be captured.
  virtual std::function<Engine::Object*()> CaptureRecreation(Engine::Object& placed) = 0;
  /// Called after a step ran: keeps the changed subject (may be null) as its screen keeps a
  /// player's change.
  virtual void KeepChange(Screen screen, Step step, IDURevocation& record) = 0;

  /// The installed services (null when none); the game owns the object.
  static IDURedoServices* Installed();
  static void Install(IDURedoServices* services);
};
