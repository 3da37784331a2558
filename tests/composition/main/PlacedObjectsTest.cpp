// Placed objects on the real main screen: depth order, the bin, undo of drags, duplicates,
// flips, the turn-and-scale handle, pinches, text and colour of text boxes, plain objects, and
// touches while the screen is not interactable.
#include <cmath>

#include "composition/buttons/ObjectButtons.h"
#include "composition/draggable/DUBoxInputDraggable.h"
#include "composition/draggable/DUDeleteArea.h"
#include "composition/draggable/DUDraggable.h"
#include "composition/draggable/SortZ.h"
#include "composition/main/DUMainCanvas.h"
#include "composition/panels/ShowHideMainBtn.h"
#include "core/colors/HexColor.h"
#include "save/DUSerialization.h"
#include "tests/composition/main/MainFixture.h"
#include "undo/DURevocationMgr.h"
#include "widgets/editing/ColorCodeEntry.h"

namespace Testing {
namespace {

using Nimbra::Inputs::TouchDatum;

class PlacedObjectsTest : public MainFixture {
 protected:
  /// The parent the device copy of name's record gives it (what a game killed now would load).
  static std::string ParentOnDevice(const std::string& name) {
    auto record = RecordOnDevice(name);
    // A missing record gives a text of its own, so a failure message tells it apart from a record
    // without a parent.
    return record ? record->Get<std::string>("parent").value_or("") : "<no record>";
  }
};

// isfinite turns down infinities as well as values that are not a number, and a pinch can produce
// both.
bool Finite(Engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(PlacedObjectsTest, EachPlacementAndTouchComesInFrontAndEmptyingStartsTheOrderAgain) {
  DUBoxDraggable* a = Place("sticker_1");
  DUBoxDraggable* b = Place("sticker_2");
  ASSERT_TRUE(a && b);
  // Depth falls by 0.001 with each placement, and a lower z is nearer to the viewer. The first
  // object of a freshly loaded screen stands at -0.002 here, the second at -0.003.
  EXPECT_FLOAT_EQ(a->GetTransform()->Position().z, -0.002f);
  EXPECT_FLOAT_EQ(b->GetTransform()->Position().z, -0.003f);
  TouchDatum d = MainFixture::At(0, 0);
  a->OnTouchDown(d);  // takes the next free Z: in front of b
  EXPECT_FLOAT_EQ(a->GetTransform()->Position().z, -0.003f);
  EXPECT_FLOAT_EQ(SortZ::Get(), -0.004f);
  a->OnTouchUp(d);
  EXPECT_EQ(Scene().selectItem.Get(), a);

  // Emptying: every object and its record go, the frame comes off, the background stays.
  Background().LoadSprite("background_3");
  Frame().LoadSprite("biankuang_2");
  // The name is copied now, because the object is gone after the emptying and its record can then
  // be asked for by name alone.
  const std::string nameA = a->GetSceneObject()->Name();
  Scene().mainCanvas->GetComponent<DUMainCanvas>()->DeleteObject();
  Step();
  EXPECT_EQ(Placed(), 0);
  EXPECT_FALSE(DUSerialization::HasBeenSaved(nameA));
  // The dictionary of placed objects stays behind with no entries, which is why it can still be
  // loaded and counted.
  EXPECT_EQ(DUSerialization::LoadDictionary(DUSerialization::kObjectDictionary)->Count(), 0u);
  EXPECT_EQ(Frame().key, "biankuang_0");
  EXPECT_EQ(Background().key, "background_3");
  // Emptying cannot be undone: the undo list is cleared along with the objects it refers to.
  EXPECT_EQ(DURevocationMgr::GetRevocationObjectListCount(), 0);
  EXPECT_FLOAT_EQ(SortZ::Get(), 0.0f);
  DUBoxDraggable* c = Place("sticker_1");
  ASSERT_TRUE(c);
  // With the counter back at 0, the next object gets one step below it, -0.001.
  EXPECT_FLOAT_EQ(c->GetTransform()->Position().z, -0.001f);
}

TEST_F(PlacedObjectsTest, TheBinTakesDropsOnItOrJustToItsRight) {
  auto* area = Scene().deleteButton->GetComponent<DUDeleteArea>();
  // The zone is read while the bin is shown, and the bin is hidden again at the end.
  area->Show();
  const Engine::Rect zone = area->zone->Bounds();
  const float y = zone.center().y;
  struct Case {
    float x, y;
    bool hit;
  };
  // The reach is lopsided: 5 units past the right edge still counts and 11 does not, while half a
  // unit past the left or the top edge already misses. The limit on the right therefore lies
  // somewhere between 5 and 11. A change to DropHit that treats the sides alike breaks one of
  // these cases.
  for (const Case c :
       {Case{zone.center().x, y, true}, Case{zone.xMin() - 0.5f, y, false}, Case{zone.xMax() + 5, y, true},
        Case{zone.xMax() + 11, y, false}, Case{zone.center().x, zone.yMax() + 0.5f, false}})
    EXPECT_EQ(DUDeleteArea::DropHit({c.x, c.y}), c.hit) << c.x << "," << c.y;
  area->Hide();
}

TEST_F(PlacedObjectsTest, ADropOnTheBinRemovesAndUndoPutsItBackWhereItWasBeforeTheDrag) {
  DUBoxDraggable* box = Place("sticker_1");
  ASSERT_TRUE(box);
  // The first drag moves the object off the origin, so that undo can be seen to return to the
  // place before the last drag and not to where the object was first put.
  DragTo(*box, -2, 1);
  const Engine::Vector3 before = box->GetTransform()->Position();
  // The object follows the finger and may stop slightly short, hence the wide tolerance. The undo
  // checks below compare with the position it really reached, so they can be tight.
  EXPECT_NEAR(before.x, -2, 0.1f);
  auto* area = Scene().deleteButton->GetComponent<DUDeleteArea>();
  area->Show();
  const Engine::Vector2 bin = area->zone->Bounds().center();
  // The bin was shown just to read its centre. It is hidden before the drag, so the later check of
  // isShow speaks for the state after the drop.
  area->Hide();
  DragTo(*box, bin.x, bin.y);
  // A removed object is not destroyed: it moves under emptyParent, which is what lets undo bring
  // the same object back and keeps box valid.
  EXPECT_EQ(box->GetTransform()->Parent(), Scene().emptyParent->GetTransform());
  EXPECT_FALSE(area->isShow);
  // One undo step restores both the parent and the position, so a drag that ends on the bin counts
  // as a single action.
  DURevocationMgr::RemoveObjectList();
  EXPECT_EQ(box->GetTransform()->Parent(), Scene().stickerParent->GetTransform());
  EXPECT_NEAR(box->GetTransform()->Position().x, before.x, 1e-4f);
  EXPECT_NEAR(box->GetTransform()->Position().y, before.y, 1e-4f);
}

TEST_F(PlacedObjectsTest, ADuplicateStandsAtTheOriginUnselectedWithItsOwnRecordAndUndoDestroysIt) {
  DUBoxDraggable* box = Place("sticker_3");
  ASSERT_TRUE(box);
  // The original is moved away first; otherwise a copy at the origin could not be told from a copy
  // on top of its source.
  DragTo(*box, 2, 3);
  TouchDatum d = At(0, 0);
  box->OnAddButtonClick(d);
  Step(2);
  ASSERT_EQ(Placed(), 2);
  Engine::Transform* parent = Scene().stickerParent->GetTransform();
  // Children are in order of placement, so the original is child 0 and the copy child 1.
  auto* copy = parent->GetChild(1)->GetSceneObject()->GetComponent<DUBoxDraggable>();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy->GetSceneObject()->Name(), box->GetSceneObject()->Name());
  EXPECT_NEAR(copy->GetTransform()->Position().x, 0, 1e-5f);
  EXPECT_NEAR(copy->GetTransform()->Position().y, 0, 1e-5f);
  EXPECT_LT(copy->GetTransform()->Position().z, box->GetTransform()->Position().z);
  // The selection frame is drawn by spriteRenderer, so a disabled renderer means the copy is not
  // selected.
  EXPECT_FALSE(copy->spriteRenderer->Enabled());
  // Kept as a string because undo destroys the copy, and the record is looked up after that.
  const std::string name = copy->GetSceneObject()->Name();
  EXPECT_TRUE(DUSerialization::HasBeenSaved(name));
  // Undoing a duplicate differs from undoing a removal: the object is destroyed and its record
  // erased, not moved to another parent. The count is read one frame later.
  DURevocationMgr::RemoveObjectList();
  Step();
  EXPECT_EQ(Placed(), 1);
  EXPECT_FALSE(DUSerialization::HasBeenSaved(name));
}

TEST_F(PlacedObjectsTest, FlippingTwiceAndUndoingOnceLeavesThePictureFlippedAndSaved) {
  DUBoxDraggable* box = Place("sticker_1");
  ASSERT_TRUE(box);
  TouchDatum d = At(0, 0);
  box->OnFlipButtonClick(d);
  box->OnFlipButtonClick(d);
  EXPECT_FALSE(box->childSpriteRenderer->FlipX());
  // Each flip has its own undo step. The picture goes unflipped, flipped, unflipped, and one undo
  // leads back to flipped; if the two flips shared a step, it would end unflipped.
  DURevocationMgr::RemoveObjectList();
  EXPECT_TRUE(box->childSpriteRenderer->FlipX());
  auto record = DUSerialization::LoadDictionary(box->GetSceneObject()->Name());
  // The field is optional, and an empty optional does not equal true, so a record that lacks the
  // field fails here too.
  EXPECT_EQ(record->Get<bool>("childFlipx"), true);
}

TEST_F(PlacedObjectsTest, TheHandleClampsTheScaleAndTurnsWithTheFinger) {
  DUBoxDraggable* box = Place("sticker_1");
  ASSERT_TRUE(box);
  box->OnRotateButtonTouchDown();
  // The magnitude is the reference length of the gesture: the scale follows from the finger's
  // distance divided by it, on top of the scale at touch-down.
  box->SetMagnitude();
  // Ten times the reference length would mean ten times the size, which the upper limit cuts off.
  box->OnRotateButtonSetScale(box->magnitude * 10);
  EXPECT_FLOAT_EQ(box->child->GetTransform()->LocalScale().x, DUBoxDraggable::kMaxScale);
  // A finger right on the centre gives length 0; the lower limit keeps the picture from shrinking
  // to nothing.
  box->OnRotateButtonSetScale(0.0f);
  EXPECT_FLOAT_EQ(box->child->GetTransform()->LocalScale().x, DUBoxDraggable::kMinScale);
  box->OnRotateButtonSetScale(box->magnitude);
  // The reference length itself gives 1 again, although the last call left the picture at the
  // lower limit. The scale is thus worked out from touch-down each time and does not build up from
  // one move to the next.
  EXPECT_FLOAT_EQ(box->child->GetTransform()->LocalScale().x, 1.0f);
  // The frame follows the picture with its margin.
  EXPECT_NEAR(box->spriteRenderer->Size().x, box->spriteSzie.x * DUBoxDraggable::kFrameMargin, 1e-4f);

  // From (1, 0) to (0, 1) about the centre is a quarter turn anticlockwise: +90.
  EXPECT_NEAR(DURotateEvent::SweptAngle({0, 1}, {1, 0}), 90.0f, 1e-3f);
  EXPECT_NEAR(DURotateEvent::SweptAngle({0, -1}, {1, 0}), -90.0f, 1e-3f);
  // A zero vector has no direction, so the swept angle is exactly 0 and the object does not turn.
  EXPECT_EQ(DURotateEvent::SweptAngle({0, 0}, {1, 0}), 0.0f);
  box->OnRotateButtonSetRotate(30);
  // The turn is applied to the box itself, while the scale above went to its child.
  EXPECT_NEAR(box->GetTransform()->EulerAngles().z, 30.0f, 1e-3f);
  box->OnRotateButtonSetSave();
  DURevocationMgr::RemoveObjectList();  // back to the state at the handle's touch-down
  EXPECT_NEAR(box->child->GetTransform()->LocalScale().x, 1.0f, 1e-5f);
  // Adding 360 and taking the remainder lets an angle of 0 and one of 360 read the same.
  EXPECT_NEAR(std::fmod(box->GetTransform()->EulerAngles().z + 360.0f, 360.0f), 0.0f, 1e-3f);
}

TEST_F(PlacedObjectsTest, AMoveWhileTheScreenIsNotInteractableLeavesNoDragBehind) {
  DUBoxDraggable* box = Place("sticker_1");
  ASSERT_TRUE(box);
  // Counts of undo steps are compared with this starting value, because placing the object may
  // already have added some.
  const int records = DURevocationMgr::GetRevocationObjectListCount();
  Scene().interactable = false;
  TouchDatum d = At(0, 0);
  box->OnTouchDown(d);
  d.worldPosition = {3, 3, 0};
  box->OnTouchMove(d);
  // The drag flag is set even though the screen ignores the move, so the touch-up has to clear it
  // in this state as well.
  EXPECT_TRUE(box->dragging);
  box->OnTouchUp(d);
  EXPECT_FALSE(box->dragging);
  // Neither a new undo step nor a new position may come from a touch in this mode; otherwise undo
  // would spend a step on nothing visible.
  EXPECT_EQ(DURevocationMgr::GetRevocationObjectListCount(), records);
  EXPECT_NEAR(box->GetTransform()->Position().x, 0, 1e-5f);
  // Back in edit mode, the next drag records its own undo step.
  Scene().interactable = true;
  DragTo(*box, 1, 1);
  // Exactly one more step: the ignored touch left nothing that the real drag could add to or lose
  // its own step to.
  EXPECT_EQ(DURevocationMgr::GetRevocationObjectListCount(), records + 1);
}

TEST_F(PlacedObjectsTest, APinchWhoseFingersLiftOneAfterTheOtherKeepsEveryValueANumber) {
  DUBoxDraggable* box = Place("sticker_1");
  ASSERT_TRUE(box);
  // Both gesture records below hold the same two shared touches, so a change to a or b reaches the
  // zoom and the rotation together.
  auto a = std::make_shared<TouchDatum>(0);
  auto b = std::make_shared<TouchDatum>(1);
  a->worldPosition = {-1, 0, 0};
  b->worldPosition = {1, 0, 0};
  Nimbra::Inputs::ZoomDatum zoom;
  zoom.touchData = {a, b};
  Nimbra::Inputs::RotateDatum rotate;
  rotate.touchData = {a, b};
  rotate.angle = 180;
  // The first call gives the pinch its starting state: fingers 2 units apart at 180 degrees.
  box->OnZoom(zoom, rotate);
  // The fingers spread and turn: bigger and turned.
  a->worldOffset = {-0.5f, 0, 0};
  a->worldPosition = {-1.5f, 0.1f, 0};
  b->worldPosition = {1.5f, -0.1f, 0};
  rotate.angle = 176;
  // The distance has grown from 2 to about 3.007 (3 across, 0.2 up) and the angle has changed by 4
  // degrees. The test asks only that the picture is larger, not by how much.
  box->OnZoom(zoom, rotate);
  const float scaled = box->child->GetTransform()->LocalScale().x;
  EXPECT_GT(scaled, 1.0f);
  // One finger lifts: its record reads minus infinity, the angle is not a number.
  b->Reset();
  rotate.angle = std::nanf("");
  zoom.value = std::nanf("");
  box->OnZoom(zoom, rotate);
  // With the second finger gone too, both positions are unusable, so even their difference is not
  // a number.
  a->Reset();
  box->OnZoom(zoom, rotate);
  EXPECT_TRUE(Finite(box->child->GetTransform()->LocalScale()));
  EXPECT_TRUE(Finite(box->GetTransform()->Position()));
  EXPECT_TRUE(Finite(box->GetTransform()->EulerAngles()));
  // The scale is the same as before the fingers lifted: a bad update is dropped, not clamped to
  // one of the limits.
  EXPECT_FLOAT_EQ(box->child->GetTransform()->LocalScale().x, scaled);
  TouchDatum up = At(0, 0);
  box->OnTouchUp(up);  // ends the pinch with one save
  auto record = DUSerialization::LoadDictionary(box->GetSceneObject()->Name());
  ASSERT_TRUE(record);
  // The saved value is checked apart from the one on screen, since a bad number in the record
  // would come back at the next start.
  EXPECT_TRUE(Finite(*record->Get<Engine::Vector3>("childLocalScale")));

  // A plain draggable drops a pinch update that is not a number as well.
  auto* plainObject = Engine::SceneObject::Create("Plain", Scene().stickerParent->GetTransform());
  auto* plain = plainObject->AddComponent<DUDraggable>();
  // One frame lets the component added by hand start before it is touched.
  Step();
  plain->OnZoom(zoom, rotate);
  EXPECT_TRUE(Finite(plain->GetTransform()->LocalScale()));
  EXPECT_TRUE(Finite(plain->GetTransform()->LocalEulerAngles()));
}

TEST_F(PlacedObjectsTest, TextBoxesKeepTheirTextAndColourAcrossARestart) {
  auto* box = dynamic_cast<DUBoxInputDraggable*>(Place("textbox_1"));
  // Covers two failures at once: nothing was placed, or what was placed is not a text box, for
  // which the cast gives null.
  ASSERT_TRUE(box);
  box->inputField->SetText("Hello");
  box->InputFieldSave();
  box->ChangeColor({1, 0, 0, 1}, 1);
  // Relaunch unloads the scene and box with it, so the name is what links the saved object to the
  // loaded one.
  const std::string name = box->GetSceneObject()->Name();
  Relaunch();
  Engine::Transform* t = Scene().stickerParent->GetTransform();
  // Exactly one child: the text box is loaded once, and nothing else was placed on this fresh
  // folder.
  ASSERT_EQ(t->ChildCount(), 1);
  auto* loaded = t->GetChild(0)->GetSceneObject()->GetComponent<DUBoxInputDraggable>();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->GetSceneObject()->Name(), name);
  EXPECT_EQ(loaded->inputField->GetText(), "Hello");
  EXPECT_EQ(loaded->index, 1);
  // The colour given was pure red, so a green part of 0 shows that it was restored; white would
  // give 1 here.
  EXPECT_FLOAT_EQ(loaded->inputField->TextComponent()->GetColor().g, 0.0f);
  EXPECT_TRUE(loaded->toggles[1]->IsOn());
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

TEST_F(PlacedObjectsTest, ATextEditAndAColourAreTypedChangesOnTheDeviceAtOnceThatUndoLeavesAsTheyAre) {
  auto* box = dynamic_cast<DUBoxInputDraggable*>(Place("textbox_1"));
  ASSERT_TRUE(box);
  const std::string name = box->GetSceneObject()->Name();
  std::vector<std::string> texts;
  std::vector<int> entries;
  box->Placed().textEdited.AddListener([&texts](const std::string& text) { texts.push_back(text); });
  box->Placed().recoloured.AddListener([&entries](Engine::Color, int entry) { entries.push_back(entry); });
  // Taken after placing, so that later differences come from the text and the colour alone.
  const int records = DURevocationMgr::GetRevocationObjectListCount();

  box->inputField->SetText("Hello");
  box->InputFieldSave();
  box->toggles[2]->SetIsOn(true);
  EXPECT_EQ(texts, std::vector<std::string>{"Hello"});
  // Comparing whole lists also checks the count: one tick raises one change, and the swatch that
  // loses its tick raises none.
  EXPECT_EQ(entries, std::vector<int>{2});
  EXPECT_EQ(DURevocationMgr::GetRevocationObjectListCount(), records) << "text and colour push no undo record";
  // The file is read with no WriteFile or Relaunch in between, so the edits must have been written
  // by the changes themselves.
  auto stored = RecordOnDevice(name);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Get<std::string>("Text"), "Hello");
  EXPECT_EQ(stored->Get<std::int32_t>("Index"), 2);

  // One undo puts back the drag that followed, and keeps the text and colour on the device.
  const Engine::Vector3 before = box->GetTransform()->Position();
  DragTo(*box, 1, 1);
  // The drag is the newest step and the only one since the edits, so undo takes back the position.
  // It must not bring back a record from before the edits, which would lose the text.
  DURevocationMgr::RemoveObjectList();
  EXPECT_NEAR(box->GetTransform()->Position().x, before.x, 1e-4f);
  // The earlier result is a copy and would not show what undo did to the file, so the record is
  // read again.
  stored = RecordOnDevice(name);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Get<std::string>("Text"), "Hello");
  EXPECT_EQ(stored->Get<std::int32_t>("Index"), 2);
  EXPECT_EQ(box->inputField->GetText(), "Hello");
}

TEST_F(PlacedObjectsTest, APlainObjectFollowsTheFingerIsStoredAndADropOnTheBinRemovesItUntilUndone) {
  auto* plainObject = Engine::SceneObject::Create("Plain", Scene().stickerParent->GetTransform());
  // The object is built by hand and has no box, frame or buttons, so what is tested is the
  // behaviour of DUDraggable by itself.
  auto* plain = plainObject->AddComponent<DUDraggable>();
  Step();
  auto* area = Scene().deleteButton->GetComponent<DUDeleteArea>();
  area->Show();
  const Engine::Vector2 bin = area->zone->Bounds().center();
  area->Hide();

  DragTo(*plain, 1, 1);
  EXPECT_NEAR(plain->GetTransform()->Position().x, 1, 0.1f);
  EXPECT_NEAR(plain->GetTransform()->Position().y, 1, 0.1f);
  // The record goes by the object's name, which is why it can be looked up as "Plain".
  EXPECT_TRUE(StoredOnDevice("Plain"));
  DragTo(*plain, bin.x, bin.y);
  EXPECT_EQ(plain->GetTransform()->Parent(), Scene().emptyParent->GetTransform());
  EXPECT_FALSE(area->isShow);
  // The parent is stored by name, and that name decides where a restart puts the object.
  EXPECT_EQ(ParentOnDevice("Plain"), Scene().emptyParent->Name());
  DURevocationMgr::RemoveObjectList();
  EXPECT_EQ(plain->GetTransform()->Parent(), Scene().stickerParent->GetTransform());
}

TEST_F(PlacedObjectsTest, AColourTypedAsACodeTicksTheSwatchOfThatColourOrNoneAndKeepsItAcrossARestart) {
  auto* box = dynamic_cast<DUBoxInputDraggable*>(Place("textbox_1"));
  ASSERT_TRUE(box);
  auto* entry = box->GetSceneObject()->GetComponentInChildren<Nimbra::UI::ColorCodeEntry>(true);
  ASSERT_TRUE(entry);
  // Index 3 is used below, so there must be at least four swatches.
  ASSERT_GE(box->toggles.size(), 4u);
  // Collects all ticked swatches and not just the first, so two ticks at once would show up as a
  // failure.
  auto ticked = [](DUBoxInputDraggable& b) {
    std::vector<int> on;
    for (std::size_t i = 0; i < b.toggles.size(); ++i)
      if (b.toggles[i]->IsOn()) on.push_back(static_cast<int>(i));
    return on;
  };
  // The colour is taken from the swatch itself, so the test does not depend on which colours the
  // palette holds.
  const Engine::Color third = box->toggles[3]->GetComponent<DUColorToggleEvent>()->color;
  ASSERT_TRUE(entry->Submit(Nimbra::HexColor::Format(third)));
  EXPECT_EQ(ticked(*box), std::vector<int>{3}) << "the swatch of the typed colour";
  EXPECT_EQ(box->index, 3);

  ASSERT_TRUE(entry->Submit("#123456"));  // a colour no swatch has
  EXPECT_EQ(ticked(*box), std::vector<int>{}) << "no swatch claims a colour it does not have";
  // Compared as 8-bit channels (#123456 is 18, 52, 86), because the float values may differ
  // slightly after the conversion.
  EXPECT_EQ(Engine::Color32::From(box->inputField->TextComponent()->GetColor()),
            Engine::Color32::From(*Nimbra::HexColor::Parse("#123456")));

  const std::string name = box->GetSceneObject()->Name();
  Relaunch();
  auto* loaded =
      Scene().stickerParent->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<DUBoxInputDraggable>();
  ASSERT_TRUE(loaded);
  // -1 stands for a colour that belongs to no swatch, and it has to survive the restart so that
  // none is ticked by mistake.
  EXPECT_EQ(loaded->index, -1);
  EXPECT_EQ(ticked(*loaded), std::vector<int>{});
  EXPECT_EQ(Engine::Color32::From(loaded->inputField->TextComponent()->GetColor()),
            Engine::Color32::From(*Nimbra::HexColor::Parse("#123456")));

  // A tapped swatch is ticked again, and a second tap on it keeps it ticked.
  loaded->toggles[2]->SetIsOn(true);
  // The second tap arrives as a request to switch off. It is refused, since a tapped colour stays
  // in use until another one is chosen.
  loaded->toggles[2]->SetIsOn(false);
  EXPECT_EQ(ticked(*loaded), std::vector<int>{2});
  EXPECT_EQ(loaded->index, 2);
}

TEST_F(PlacedObjectsTest, PuttingThePanelAwayHidesTheSelectedObjectsFrame) {
  DUBoxDraggable* box = Place("sticker_1");
  ASSERT_TRUE(box);
  TouchDatum d = MainFixture::At(0, 0);
  // A touch down and up without a move selects the object and shows its frame, the state that
  // putting the panel away has to undo.
  box->OnTouchDown(d);
  box->OnTouchUp(d);
  ASSERT_TRUE(box->spriteRenderer->Enabled());
  auto* arrow = Scene().showBtn->GetComponent<ShowHideMainBtn>();
  arrow->Hide();
  EXPECT_FALSE(box->spriteRenderer->Enabled());
  // The selection itself is cleared and not only its frame, so no later action can go to an object
  // that looks unselected.
  EXPECT_EQ(Scene().selectItem.Get(), nullptr);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

TEST_F(PlacedObjectsTest, TheCornerRemoveButtonIsOnTheDeviceAtOnceAndUndoBringsTheStickerBack) {
  DUBoxDraggable* box = Place("sticker_1");
  ASSERT_TRUE(box);
  const std::string name = box->GetSceneObject()->Name();
  // The button as the touch engine presses it: down and up on its own collider.
  Engine::SceneObject* button = box->GetSceneObject()->GetTransform()->Find("RemoveButton")->GetSceneObject();
  auto* remove = button->GetComponent<DURemoveEvent>();
  ASSERT_TRUE(remove);
  TouchDatum d = At(0, 0);
  remove->OnTouchDown(d);
  remove->OnTouchUp(d);
  EXPECT_EQ(box->GetTransform()->Parent(), Scene().emptyParent->GetTransform());
  // The device copy is read right after the touch-up, before any other write could save the
  // removal.
  EXPECT_EQ(ParentOnDevice(name), Scene().emptyParent->Name()) << "a game killed now keeps it removed";
  DURevocationMgr::RemoveObjectList();
  EXPECT_EQ(box->GetTransform()->Parent(), Scene().stickerParent->GetTransform());
  EXPECT_EQ(ParentOnDevice(name), Scene().stickerParent->Name());
  // Removed again, it stays away at the next start and is not drawn.
  remove->OnTouchDown(d);
  // The same button still works, because undo moved the original object back and did not build a
  // new one.
  remove->OnTouchUp(d);
  Relaunch();
  EXPECT_EQ(Placed(), 0);
  bool waitsUnderTheRemoved = false;
  // A removed object is loaded again at the next start, but under emptyParent. It is searched for
  // by name, as box belongs to the unloaded scene.
  for (Engine::Transform* t : Scene().emptyParent->GetTransform()->Children())
    waitsUnderTheRemoved |= t->GetSceneObject()->Name() == name;
  EXPECT_TRUE(waitsUnderTheRemoved);
}

TEST_F(PlacedObjectsTest, ACharacterAndATextBoxDroppedOnTheBinAreRemovedSavedAsRemovedAndUndoneBack) {
  auto* area = Scene().deleteButton->GetComponent<DUDeleteArea>();
  area->Show();
  const Engine::Vector2 bin = area->zone->Bounds().center();
  area->Hide();
  // "character" is not a catalogue key; it picks PlaceCharacter, since characters come from a
  // saved picture and not from a tile.
  for (const char* kind : {"character", "textbox_1"}) {
    DUBoxDraggable* box = std::string(kind) == "character" ? PlaceCharacter() : Place(kind);
    ASSERT_TRUE(box) << kind;
    const std::string name = box->GetSceneObject()->Name();
    // A known position away from the origin, which the undo below must restore.
    DragTo(*box, 1, 1);
    DragTo(*box, bin.x, bin.y);
    EXPECT_EQ(box->GetTransform()->Parent(), Scene().emptyParent->GetTransform()) << kind;
    EXPECT_EQ(ParentOnDevice(name), Scene().emptyParent->Name()) << kind;
    // Undoes the drop alone: the drag to (1, 1) is an older step and stays in force, as the
    // position checks show.
    DURevocationMgr::RemoveObjectList();
    EXPECT_EQ(box->GetTransform()->Parent(), Scene().stickerParent->GetTransform()) << kind;
    EXPECT_NEAR(box->GetTransform()->Position().x, 1, 0.1f) << kind;
    EXPECT_NEAR(box->GetTransform()->Position().y, 1, 0.1f) << kind;
  }
}

TEST_F(PlacedObjectsTest, AStickerGrabbedAwayFromItsCentreKeepsTheGrabbedPointUnderTheFinger) {
  DUBoxDraggable* box = Place("sticker_2");
  ASSERT_TRUE(box);
  const Engine::Vector3 start = box->GetTransform()->Position();
  // The grab point lies 0.6 to the right of the centre and 0.4 below it. This offset has to stay
  // the same for the whole drag.
  const Engine::Vector2 grab{start.x + 0.6f, start.y - 0.4f};
  TouchDatum d = At(grab.x, grab.y);
  box->OnTouchDown(d);
  // The first move, a hair's breadth away: the sticker does not jump to put its centre there.
  d.worldPosition = {grab.x + 0.01f, grab.y, 0};
  box->OnTouchMove(d);
  Step();
  EXPECT_NEAR(box->GetTransform()->Position().x, start.x, 0.05f);
  EXPECT_NEAR(box->GetTransform()->Position().y, start.y, 0.05f);
  const Engine::Vector2 finger{-1.5f, 2.0f};
  // The finger rests at its goal for 90 frames, so an object that follows with a delay has time to
  // arrive.
  for (int i = 0; i < 90; ++i) {
    d.worldPosition = {finger.x, finger.y, 0};
    box->OnTouchMove(d);
    Step();
  }
  box->OnTouchUp(d);
  // With the finger at (-1.5, 2.0) the centre belongs at (-2.1, 2.4), the finger's position less
  // the grab offset.
  EXPECT_NEAR(box->GetTransform()->Position().x, finger.x - 0.6f, 0.02f);
  EXPECT_NEAR(box->GetTransform()->Position().y, finger.y + 0.4f, 0.02f);
}

TEST_F(PlacedObjectsTest, TheCopyOfAFlippedTurnedAndScaledObjectKeepsItsFlipTurnAndScale) {
  for (const char* key : {"sticker_1", "textbox_1"}) {
    DUBoxDraggable* box = Place(key);
    ASSERT_TRUE(box) << key;
    TouchDatum d = At(0, 0);
    box->OnFlipButtonClick(d);
    // The calls follow the order of a real use of the handle: touch-down, reference length,
    // change, save. The save is what puts the new scale and angle into the record.
    box->OnRotateButtonTouchDown();
    box->SetMagnitude();
    box->OnRotateButtonSetScale(box->magnitude * 1.4f);
    box->GetTransform()->SetEulerAngles({0, 0, 35});
    box->OnRotateButtonSetSave();
    // The count is taken anew for each kind, because the objects of the earlier round are still on
    // the screen.
    const int before = Placed();
    box->OnAddButtonClick(d);
    Step(2);
    ASSERT_EQ(Placed(), before + 1) << key;
    Engine::Transform* parent = Scene().stickerParent->GetTransform();
    auto* copy = parent->GetChild(parent->ChildCount() - 1)->GetSceneObject()->GetComponent<DUBoxDraggable>();
    // The last child must be a new object; if it were the original, the checks below would pass
    // without any copy.
    ASSERT_TRUE(copy && copy != box) << key;
    EXPECT_TRUE(copy->childSpriteRenderer->FlipX()) << key;
    EXPECT_NEAR(copy->child->GetTransform()->LocalScale().x, 1.4f, 1e-3f) << key;
    EXPECT_NEAR(copy->GetTransform()->EulerAngles().z, 35.0f, 1e-2f) << key;
    // And its record says so, for the next start.
    auto record = DUSerialization::LoadDictionary(copy->GetSceneObject()->Name());
    ASSERT_TRUE(record) << key;
    EXPECT_EQ(record->Get<bool>("childFlipx"), true) << key;
  }
}

}  // namespace
}  // namespace Testing
