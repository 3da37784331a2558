// What a box object's gestures tell through its record on the real main screen: each gesture
// is one edit begun, its changes and one commit, however many moves it has; undo restores
// without beginning an edit, so undoing records nothing new.
#include <string>
#include <vector>

#include "composition/draggable/DUBoxDraggable.h"
#include "model/placed/PlacedObject.h"
#include "tests/composition/main/MainFixture.h"
#include "undo/DURevocationMgr.h"

namespace Testing {
namespace {

using Nimbra::Inputs::TouchDatum;

/// Counts what one object's record tells.
struct Told {
  // Counting starts at construction, so a test builds this after the setup it does not want
  // counted. The listeners capture this, so the object must not be copied or moved afterwards.
  explicit Told(PlacedObject& placed) {
    placed.editBegun.AddListener(
        [this](PlacedEdit edit, const PlacedPose&) { ++(edit == PlacedEdit::Flip ? flipEdits : poseEdits); });
    placed.moved.AddListener([this](Engine::Vector3) { ++moves; });
    placed.scaled.AddListener([this](Engine::Vector3) { ++scales; });
    placed.turned.AddListener([this](Engine::Vector3) { ++turns; });
    placed.flipped.AddListener([this](bool) { ++flips; });
    placed.removed.AddListener([this] { ++removals; });
    placed.restored.AddListener([this] { ++restores; });
    placed.committed.AddListener([this] { ++commits; });
  }
  int poseEdits = 0, flipEdits = 0, moves = 0, scales = 0, turns = 0, flips = 0, removals = 0, restores = 0,
      commits = 0;
};

class BoxGesturesTest : public MainFixture {};

TEST_F(BoxGesturesTest, ADragIsOneEditOfManyMovesAndOneCommitAndItsUndoRecordsNothing) {
  DUBoxDraggable* box = Place("sticker_1");
  ASSERT_TRUE(box);
  Told told(box->Placed());
  DragTo(*box, 2, 1);
  EXPECT_EQ(told.poseEdits, 1);
  EXPECT_GT(told.moves, 30) << "the touch-down and every move update";
  EXPECT_EQ(told.commits, 1) << "stored once, at the touch-up";
  // Read after the drag, so it includes the drag's own record. Undo takes that one off and adds
  // none, which leaves one fewer.
  const int records = DURevocationMgr::GetRevocationObjectListCount();

  DURevocationMgr::RemoveObjectList();
  EXPECT_EQ(told.poseEdits, 1) << "undo begins no edit";
  EXPECT_EQ(told.restores, 1);
  EXPECT_EQ(told.commits, 2) << "the restored pose is stored";
  EXPECT_EQ(DURevocationMgr::GetRevocationObjectListCount(), records - 1);
  EXPECT_NEAR(box->GetTransform()->Position().x, 0, 1e-5f);
}

TEST_F(BoxGesturesTest, TheHandleTheFlipButtonAndTheRemoveButtonAreEachOneEditAndOneCommit) {
  DUBoxDraggable* box = Place("sticker_1");
  ASSERT_TRUE(box);
  TouchDatum d = At(0, 0);
  // This tap comes before the counters are attached, so whatever it raises stays out of the
  // totals.
  box->OnTouchDown(d);
  box->OnTouchUp(d);
  Told told(box->Placed());

  box->OnRotateButtonTouchDown();
  for (int i = 1; i <= 5; ++i) {
    // The five passes ask for 1.05 to 1.25 times the box's magnitude. Each gives one scale and one
    // turn, yet all of them belong to a single edit.
    box->OnRotateButtonSetScale(box->magnitude * (1.0f + 0.05f * static_cast<float>(i)));
    box->OnRotateButtonSetRotate(3);
    Step();
  }
  // The handle's changes are committed here, once, and not on each pass.
  box->OnRotateButtonSetSave();
  EXPECT_EQ(told.poseEdits, 1);
  EXPECT_EQ(told.scales, 5);
  EXPECT_EQ(told.turns, 5);
  EXPECT_EQ(told.commits, 1);

  box->OnFlipButtonClick(d);
  EXPECT_EQ(told.flipEdits, 1);
  EXPECT_EQ(told.flips, 1);
  EXPECT_EQ(told.commits, 2);

  box->OnRemoveButtonClick(d);
  // Removal begins a pose edit too, so the count goes from the handle's 1 to 2, and the commits
  // reach 3: handle, flip and removal.
  EXPECT_EQ(told.poseEdits, 2);
  EXPECT_EQ(told.removals, 1);
  EXPECT_EQ(told.commits, 3);
  // A removed box is not destroyed but moved under emptyParent, which is why its transform can
  // still be asked for here.
  EXPECT_EQ(box->GetTransform()->Parent(), Scene().emptyParent->GetTransform());
}

}  // namespace
}  // namespace Testing
