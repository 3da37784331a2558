#pragma once
// What undo hears from a box object: each edit that begins records the state it starts from on
// the main screen's undo stack (a move, turn or scale its pose, a flip the flag before it).
#include "model/placed/PlacedObject.h"
#include "undo/Trans.h"

class DUBoxDraggable;

namespace PlacedObjectUndo {

/// The undo payload of a pose.
Trans TransOf(const PlacedPose& pose);
/// The pose an undo payload restores.
PlacedPose PoseOf(const Trans& trans);
/// From now on each edit of placed that begins pushes its record about box.
void RecordEdits(PlacedObject& placed, DUBoxDraggable& box);

}  // namespace PlacedObjectUndo
