/*
 * Turns the start of an edit into an undo record: RecordEdits listens to editBegun, and TransOf
 * packs the pose from before the edit, which PoseOf can unpack again.
 */
#include "composition/draggable/PlacedObjectUndo.h"

#include <memory>

#include "composition/draggable/DUBoxDraggable.h"
#include "undo/Revocations.h"

namespace PlacedObjectUndo {

Trans TransOf(const PlacedPose& pose) {
  return Trans(pose.position, pose.eulerAngles, pose.pictureScale, pose.pictureEulerAngles, pose.flipX);
}

PlacedPose PoseOf(const Trans& trans) {
  // Same field order as in TransOf, so a pose survives the round trip.
  return {trans.Pos(), trans.EulerAngle(), trans.ChildScale(), trans.ChildEulerAngle(), trans.ChildFlipX()};
}

void RecordEdits(PlacedObject& placed, DUBoxDraggable& box) {
  // box is held by reference and must outlive the listener, whereas before is copied into the
  // record's payload at once.
  placed.editBegun.AddListener([&box](PlacedEdit edit, const PlacedPose& before) {
    if (edit == PlacedEdit::Flip)
      box.AddRevocation(
          std::make_shared<DUFlipRevocation>(Engine::Ref<IDUFlipRevocationItem>(&box), DuFlipAttributes(before.flipX)));
    else
      box.AddRevocation(
          std::make_shared<DUDraggableRevocation>(Engine::Ref<IDUDraggableRevocationItem>(&box), TransOf(before)));
  });
}

}  // namespace PlacedObjectUndo
