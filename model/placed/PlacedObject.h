#pragma once
// PlacedObject: the one way a placed object of the main screen is changed while the player
// plays with it. Gestures and undo call its operations; it tells its listeners, by typed
// events, what changed: the view shows it, undo records the state an edit started from, and
// the saver stores the object when a change is complete. It holds no copy of the pose: the
// screen shows the object, and the pose is read from what it shows (PoseSource), so a pose
// read back is always the one the player sees.
//
// One gesture is one edit:  BeginEdit (undo records the pose before)  ->  MoveTo / TurnTo /
// ScalePicture / SetFlip / Remove, any number of times (each tells the view)  ->  Commit (the
// saver stores). Undo calls the setters directly, with no BeginEdit, so it records nothing.
// A text box's text and colour change without BeginEdit too (they push no undo record):
// EditText / Recolour (the view shows it)  ->  Commit. Every call tells its listeners, even of
// a value equal to the one shown: the view then sets exactly what it was given, as a screen
// that is re-shown would.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Event.h"

/// The pose of a placed object that gestures change and undo restores, in world terms.
struct PlacedPose {
  /// World position of the root; Z is its depth (smaller is nearer).
  Engine::Vector3 position;
  /// Euler angles of the root, degrees.
  Engine::Vector3 eulerAngles;
  /// Local scale of the picture (the root's own for a plain object).
  Engine::Vector3 pictureScale = Engine::Vector3::one();
  /// Euler angles of the picture, degrees.
  Engine::Vector3 pictureEulerAngles;
  /// The picture is mirrored left to right.
  bool flipX = false;
};

/// What an edit changes, so undo knows what to record.
enum class PlacedEdit {
  Pose,  ///< position, turn or scale
  Flip,  ///< the mirror flag
};

class PlacedObject {
 public:
  /// Where the pose is read from: the object as the screen shows it.
  class PoseSource {
   public:
    virtual ~PoseSource() = default;
    virtual PlacedPose ShownPose() const = 0;
  };

  explicit PlacedObject(const PoseSource& source) : source_(source) {}
  PlacedObject(const PlacedObject&) = delete;
  PlacedObject& operator=(const PlacedObject&) = delete;

  /// The pose shown now.
  PlacedPose Pose() const { return source_.ShownPose(); }

  /// Starts an edit: editBegun carries the pose before it.
  void BeginEdit(PlacedEdit edit) { editBegun.Invoke(edit, Pose()); }
  void MoveTo(Engine::Vector3 position) { moved.Invoke(position); }
  void TurnTo(Engine::Vector3 eulerAngles) { turned.Invoke(eulerAngles); }
  void ScalePicture(Engine::Vector3 scale) { scaled.Invoke(scale); }
  void TurnPicture(Engine::Vector3 eulerAngles) { pictureTurned.Invoke(eulerAngles); }
  void SetFlip(bool flipX) { flipped.Invoke(flipX); }
  /// Every part of pose, in the order position, turn, scale, picture turn, flip.
  void SetPose(const PlacedPose& pose) {
    MoveTo(pose.position);
    TurnTo(pose.eulerAngles);
    ScalePicture(pose.pictureScale);
    TurnPicture(pose.pictureEulerAngles);
    SetFlip(pose.flipX);
  }
  /// A text box's text as the player left it after editing.
  void EditText(const std::string& text) { textEdited.Invoke(text); }
  /// A text box's text colour; paletteEntry is the swatch that has it, -1 for none.
  void Recolour(Engine::Color color, int paletteEntry) { recoloured.Invoke(color, paletteEntry); }
  /// Takes the object off the screen (kept for undo).
  void Remove() { removed.Invoke(); }
  /// Puts it back among the placed objects.
  void Restore() { restored.Invoke(); }
  /// The change is complete: store it.
  void Commit() { committed.Invoke(); }

  Engine::Event<PlacedEdit, const PlacedPose&> editBegun;
  Engine::Event<Engine::Vector3> moved, turned, scaled, pictureTurned;
  Engine::Event<bool> flipped;
  Engine::Event<const std::string&> textEdited;
  Engine::Event<Engine::Color, int> recoloured;
  Engine::Event<> removed, restored, committed;

 private:
  const PoseSource& source_;
};
