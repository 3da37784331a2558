// The live placed object on its own: one gesture is told to its listeners as an edit begun
// (with the pose before it), the changes, and a commit; undo's setters tell the changes alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/placed/PlacedObject.h"

namespace {

struct FakeScreen : PlacedObject::PoseSource {
  PlacedPose shown;
  PlacedPose ShownPose() const override { return shown; }
};

/// Everything the object tells, one line per event, and the screen kept up to date the way
/// the view keeps it.
struct Recorder {
  explicit Recorder(PlacedObject& placed, FakeScreen& screen) {
    placed.editBegun.AddListener([this](PlacedEdit edit, const PlacedPose& before) {
      lines.push_back(std::string(edit == PlacedEdit::Flip ? "edit flip" : "edit pose") +
                      " from x=" + std::to_string(static_cast<int>(before.position.x)));
    });
    placed.moved.AddListener([this, &screen](Engine::Vector3 p) {
      screen.shown.position = p;
      lines.push_back("moved");
    });
    placed.turned.AddListener([this](Engine::Vector3) { lines.push_back("turned"); });
    placed.scaled.AddListener([this](Engine::Vector3) { lines.push_back("scaled"); });
    placed.pictureTurned.AddListener([this](Engine::Vector3) { lines.push_back("picture turned"); });
    placed.flipped.AddListener([this](bool flip) { lines.push_back(flip ? "flipped" : "unflipped"); });
    placed.removed.AddListener([this] { lines.push_back("removed"); });
    placed.restored.AddListener([this] { lines.push_back("restored"); });
    placed.committed.AddListener([this] { lines.push_back("committed"); });
  }
  std::vector<std::string> lines;
};

TEST(PlacedObject, AGestureIsAnEditFromThePoseShownThenItsChangesThenACommit) {
  FakeScreen screen;
  screen.shown.position = {2, 0, 0};
  PlacedObject placed(screen);
  Recorder recorder(placed, screen);

  placed.BeginEdit(PlacedEdit::Pose);
  placed.MoveTo({5, 0, 0});
  placed.MoveTo({7, 0, 0});
  EXPECT_EQ(placed.Pose().position.x, 7) << "the pose read back is the one shown";
  placed.Commit();
  placed.BeginEdit(PlacedEdit::Flip);
  placed.SetFlip(true);
  placed.Commit();
  EXPECT_EQ(recorder.lines, (std::vector<std::string>{"edit pose from x=2", "moved", "moved", "committed",
                                                      "edit flip from x=7", "flipped", "committed"}));
}

TEST(PlacedObject, UndoSetsTheWholePoseInOrderAndBeginsNoEdit) {
  FakeScreen screen;
  PlacedObject placed(screen);
  Recorder recorder(placed, screen);
  placed.Restore();
  placed.SetPose({{1, 2, 3}, {0, 0, 45}, {0.5f, 0.5f, 0.5f}, {}, false});
  placed.Remove();
  EXPECT_EQ(recorder.lines, (std::vector<std::string>{"restored", "moved", "turned", "scaled", "picture turned",
                                                      "unflipped", "removed"}));
}

}  // namespace
