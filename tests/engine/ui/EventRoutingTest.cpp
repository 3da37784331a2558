// Pointer events: what a press, a release, a drag and a wheel turn into, and who gets them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::PointerEventData;
using Engine::Vector2;

// Writes every event it gets into a shared log as "<name>:<event>".
class Recorder : public Engine::Behaviour,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler,
                 public Engine::IPointerEnterHandler,
                 public Engine::IPointerExitHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler,
                 public Engine::IScrollHandler {
 public:
  // The log is borrowed, not owned, so it must outlive the component; the tests pass the fixture's
  // member. With drags false the object still implements the drag interfaces and can still be
  // picked as a drag target, and only its log entries are held back.
  Recorder(std::vector<std::string>* log, bool drags) : log_(log), drags_(drags) {}
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
  void OnBeginDrag(PointerEventData&) override { Add("begin-drag"); }
  void OnDrag(PointerEventData&) override {
    // Only the last entry is compared, so an event from another object in between starts a new
    // run. How many frames a drag takes therefore doesn't change the expected log, while its place
    // among other events still shows.
    if (log_->empty() || log_->back() != Name() + ":drag") Add("drag");  // one entry per run of drags
  }
  void OnEndDrag(PointerEventData&) override { Add("end-drag"); }
  void OnScroll(PointerEventData&) override { Add("scroll"); }

 private:
  // Looked up on each event from the owning object, so the recorder has to be attached to one
  // before events arrive.
  std::string Name() const { return GetSceneObject()->Name(); }
  void Add(const char* what) {
    // Objects that do not take drags pretend not to: only log drag events when asked.
    const std::string w = what;
    // All three drag events are dropped together. For a muted recorder the run check in OnDrag
    // never finds a match, so each drag gets as far as this line and stops here.
    if (!drags_ && (w == "begin-drag" || w == "drag" || w == "end-drag")) return;
    log_->push_back(Name() + ":" + w);
  }
  std::vector<std::string>* log_;
  bool drags_;
};

// Clicks only (no drag handler).
class ClickRecorder : public Engine::Behaviour,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IPointerClickHandler {
 public:
  // The class leaves out the drag interfaces on purpose for routing: a drag that starts on such an
  // object has to look further up the tree for a handler, which a Recorder would have stopped.
  explicit ClickRecorder(std::vector<std::string>* log) : log_(log) {}
  void OnPointerDown(PointerEventData&) override { log_->push_back(GetSceneObject()->Name() + ":down"); }
  void OnPointerUp(PointerEventData&) override { log_->push_back(GetSceneObject()->Name() + ":up"); }
  void OnPointerClick(PointerEventData&) override { log_->push_back(GetSceneObject()->Name() + ":click"); }

 private:
  std::vector<std::string>* log_;
};

// All recorders of a test write to this one log, so a comparison checks the order across objects
// as well as the events of each. GoogleTest builds a new fixture for each test, so the log starts
// empty and is cleared only between steps inside a test.
class EventRoutingTest : public Testing::UiFixture {
 protected:
  std::vector<std::string> log;
  using Log = std::vector<std::string>;
};

// A covers x 150 to 250 and B covers x 350 to 450, so the pointer positions used below fall
// clearly inside one box or outside both.
TEST_F(EventRoutingTest, PressAndReleaseOnTheSameTargetIsAClick) {
  auto* a = Box("A", {200, 200}, {100, 100});
  auto* b = Box("B", {400, 200}, {100, 100});
  a->AddComponent<ClickRecorder>(&log);
  b->AddComponent<ClickRecorder>(&log);

  Tap({200, 200});
  EXPECT_EQ(log, (Log{"A:down", "A:up", "A:click"}));

  log.clear();
  // Press, move and release are sent separately so that the release lands on B. The release still
  // belongs to A, the object that took the press, and the click is withheld because the two ends
  // differ.
  Down({200, 200});
  Move({400, 200});
  Up({400, 200});
  EXPECT_EQ(log, (Log{"A:down", "A:up"})) << "released over another object: no click, and B hears nothing";

  log.clear();
  Tap({700, 700});
  EXPECT_TRUE(log.empty()) << "a tap on nothing reaches nobody";
}

TEST_F(EventRoutingTest, DragPastTheThresholdSendsNoClick) {
  // Area spans 200 to 800 on both axes and Item 450 to 550, so each point below lies over both.
  // Item is the child and is hit first, but having no enter, exit or drag handler it leaves those
  // events to Area.
  auto* area = Box("Area", {500, 500}, {600, 600});
  area->AddComponent<Recorder>(&log, true);
  auto* item = Box("Item", {500, 500}, {100, 100}, area->GetTransform());
  item->AddComponent<ClickRecorder>(&log);

  // Within the threshold (10 px) the press stays a press: a small wobble still clicks.
  Drag({500, 500}, {505, 503}, 2);
  // The finger travels sqrt(5 * 5 + 3 * 3), about 5.8 px, which is under the 10 px threshold, so
  // Area gets no drag events even though it logs them.
  EXPECT_EQ(log, (Log{"Area:enter", "Item:down", "Item:up", "Item:click", "Area:exit"}))
      << "a lifted finger leaves what it was over";

  log.clear();
  // Here the finger travels 60 px. The order matters: Area begins the drag first, then Item gets
  // its release, and only then does the first drag arrive, so the pressed item is let go before
  // the content starts to move.
  Drag({500, 500}, {500, 560}, 6);
  EXPECT_EQ(log,
            (Log{"Area:enter", "Item:down", "Area:begin-drag", "Item:up", "Area:drag", "Area:end-drag", "Area:exit"}))
      << "the drag goes to the nearest drag handler above the item, and the item is released without a click";
}

TEST_F(EventRoutingTest, EventsBubbleToTheNearestHandlerAbove) {
  auto* panel = Box("Panel", {500, 500}, {400, 400});
  panel->AddComponent<ClickRecorder>(&log);
  auto* label = Box("Label", {500, 500}, {100, 100}, panel->GetTransform());
  (void)label;  // a graphic without handlers of its own

  Tap({500, 500});
  EXPECT_EQ(log, (Log{"Panel:down", "Panel:up", "Panel:click"}));

  // Wheel scrolls go the same way.
  log.clear();
  // The panel now carries two recorders. ClickRecorder has no scroll handler, so exactly one entry
  // is expected; the Recorder is added only after the tap, or its enter and exit would have shown
  // up in the first log.
  panel->AddComponent<Recorder>(&log, false);
  Engine::EventSystem::Current().InjectScroll({500, 500}, {0, 1});
  // The injected scroll is handled when the frame runs, so the log is read after this step.
  Step();
  EXPECT_EQ(log, (Log{"Panel:scroll"}));
}

TEST_F(EventRoutingTest, TopMostGraphicTakesThePointer) {
  // Both boxes have the same position and size, which leaves sibling order as the only thing that
  // can decide who is hit.
  auto* under = Box("Under", {300, 300}, {200, 200});
  auto* over = Box("Over", {300, 300}, {200, 200});  // later sibling: drawn on top
  under->AddComponent<ClickRecorder>(&log);
  over->AddComponent<ClickRecorder>(&log);
  Tap({300, 300});
  EXPECT_EQ(log, (Log{"Over:down", "Over:up", "Over:click"}));

  log.clear();
  // Ray casts are switched off on the image alone; the ClickRecorder stays on the object, which
  // shows that the graphic decides whether an object can be hit, not its handlers.
  over->GetComponent<Engine::UiImage>()->SetRaycastTarget(false);
  Tap({300, 300});
  EXPECT_EQ(log, (Log{"Under:down", "Under:up", "Under:click"})) << "a graphic that takes no ray casts lets it through";
}

TEST_F(EventRoutingTest, AGraphicSquashedToNothingTakesNoPointer) {
  auto* under = Box("Under", {300, 300}, {200, 200});
  under->AddComponent<ClickRecorder>(&log);
  // A full-screen layer shrunk to scale 0 on one or both axes (a panel tweened away) covers
  // nothing, wherever the pointer is.
  for (const Engine::Vector3 scale : {Engine::Vector3{0, 0, 1}, Engine::Vector3{0, 1, 1}, Engine::Vector3{1, 0, 1}}) {
    // Unscaled, this box spans the 1080 x 1920 area and, as the later sibling, would win the tap
    // at (300, 300). A hit test that ignored the scale would therefore log Over instead of Under.
    auto* over = Box("Over", {540, 960}, {1080, 1920});
    over->AddComponent<ClickRecorder>(&log);
    over->GetTransform()->SetLocalScale(scale);
    log.clear();
    Tap({300, 300});
    EXPECT_EQ(log, (Log{"Under:down", "Under:up", "Under:click"})) << scale.x << " x " << scale.y;
    // Removed at once, so that each pass tests a single squashed layer and not a pile left by the
    // earlier scales.
    Engine::DestroyImmediate(over);
  }
}

TEST_F(EventRoutingTest, GroupThatDoesNotBlockRaycastsHidesItsSubtree) {
  // Back is a sibling of the panel, not its parent. When it receives the tap later on, that comes
  // from the ray passing through the panel and not from an event bubbling up.
  auto* back = Box("Back", {300, 300}, {300, 300});
  back->AddComponent<ClickRecorder>(&log);
  auto* panel = Box("Panel", {300, 300}, {300, 300});
  auto* child = Box("Child", {300, 300}, {100, 100}, panel->GetTransform());
  child->AddComponent<ClickRecorder>(&log);
  auto* group = panel->AddComponent<Engine::CanvasGroup>();

  Tap({300, 300});
  EXPECT_EQ(log, (Log{"Child:down", "Child:up", "Child:click"}));

  log.clear();
  group->SetBlocksRaycasts(false);
  // Asked directly, with no frame run since the flag changed, so the group's setting has to be
  // read at ray cast time.
  EXPECT_TRUE(Engine::EventSystem::Current().Raycast({300, 300}).sceneObject == Engine::Ref<Engine::SceneObject>(back));
  Tap({300, 300});
  EXPECT_EQ(log, (Log{"Back:down", "Back:up", "Back:click"})) << "the whole subtree is invisible to the pointer";

  // A button under a non-interactable group is hit but does not click.
  group->SetBlocksRaycasts(true);
  // The two flags are separate: blocking is back on, so the child is hit again, while the group's
  // lack of interactability must keep the button from reporting a click.
  group->SetInteractable(false);
  auto* button = child->AddComponent<Engine::Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Tap({300, 300});
  EXPECT_EQ(clicks, 0);
  // The second tap differs only in this flag, which ties the missing click above to the group and
  // not to the button's setup.
  group->SetInteractable(true);
  Tap({300, 300});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventRoutingTest, KnowsWhetherAPointerIsOverTheUi) {
  Box("Button", {200, 200}, {100, 100});
  auto& es = Engine::EventSystem::Current();
  EXPECT_FALSE(es.IsPointerOverUiElement(0)) << "an unknown pointer is over nothing";
  // No frame is run before the next check, so the answer has to come from the injected position
  // and not from already routed events.
  es.InjectPointerDown(0, {200, 200});
  EXPECT_TRUE(es.IsPointerOverUiElement(0)) << "a finger that just went down counts before its events are handled";
  EXPECT_FALSE(es.IsPointerOverUiElement(1));
  Step();
  es.InjectPointerMove(0, {800, 800});
  Step();
  EXPECT_FALSE(es.IsPointerOverUiElement(0));
  Up({800, 800});
  EXPECT_FALSE(es.IsPointerOverUiElement(0)) << "a lifted finger is forgotten";

  // No press is involved: moving the mouse pointer over the box is enough, unlike a finger, which
  // is known only between its press and its release.
  es.InjectPointerMove(Engine::kMousePointerId, {200, 200});
  Step();
  EXPECT_TRUE(es.IsPointerOverUiElement()) << "the mouse hovers";
}

TEST_F(EventRoutingTest, EnterAndExitFollowTheMouse) {
  auto* a = Box("A", {200, 200}, {100, 100});
  a->AddComponent<Recorder>(&log, false);
  auto& es = Engine::EventSystem::Current();
  // The points are inside, inside, outside and inside. The second one adds nothing to the log,
  // because enter is sent on crossing into the object and not for moving within it.
  for (Vector2 p : {Vector2{200, 200}, Vector2{210, 210}, Vector2{600, 600}, Vector2{200, 200}}) {
    es.InjectPointerMove(Engine::kMousePointerId, p);
    Step();
  }
  EXPECT_EQ(log, (Log{"A:enter", "A:exit", "A:enter"}));
}

TEST_F(EventRoutingTest, TwoFingersPressTwoButtonsIndependently) {
  auto* a = Box("A", {200, 200}, {100, 100});
  auto* b = Box("B", {600, 200}, {100, 100});
  a->AddComponent<ClickRecorder>(&log);
  b->AddComponent<ClickRecorder>(&log);
  // Finger 1 presses and releases while finger 0 is still down. Each release must find the press
  // with the same pointer id; with a single shared press, A would lose its click.
  Down({200, 200}, 0);
  Down({600, 200}, 1);
  Up({600, 200}, 1);
  Up({200, 200}, 0);
  EXPECT_EQ(log, (Log{"A:down", "B:down", "B:up", "B:click", "A:up", "A:click"}));
}

TEST_F(EventRoutingTest, SelectionMovesWithPressesAndClearsOnEmptySpace) {
  auto* a = Box("A", {200, 200}, {100, 100});
  auto* b = Box("B", {600, 200}, {100, 100});
  a->AddComponent<Engine::Button>();
  b->AddComponent<Engine::Button>();
  auto& es = Engine::EventSystem::Current();
  // Selection needs a Button here, with no handler of the test's own. The last tap, at (900, 900),
  // misses both boxes and leaves null instead of the previous choice.
  Tap({200, 200});
  EXPECT_EQ(es.CurrentSelectedObject(), a);
  Tap({600, 200});
  EXPECT_EQ(es.CurrentSelectedObject(), b);
  Tap({900, 900});
  EXPECT_EQ(es.CurrentSelectedObject(), nullptr);
}

TEST_F(EventRoutingTest, DestroyingTheTargetMidPressIsHarmless) {
  auto* a = Box("A", {200, 200}, {100, 100});
  a->AddComponent<ClickRecorder>(&log);
  Down({200, 200});
  // A frame runs between the destroy and the release, so the release meets a press whose target is
  // gone. The log belongs to the fixture and outlives the recorder, so it can still be checked.
  Engine::Destroy(a);
  Step();
  Up({200, 200});
  EXPECT_EQ(log, (Log{"A:down"}));
}

}  // namespace
