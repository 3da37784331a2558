/*
 * Turns touches into moving, pinching, tapping and removing a placed object, and turns its state
 * into save records and undo records. A press records the old transform if something changed since
 * the last record, moves and pinches mark a change, and the lift removes the object or treats the
 * touch as a tap, then saves. The character and text kinds reuse this flow and add their own
 * payload through ReadRecord and WriteRecord.
 */
#include "composition/draggable/DUDraggable.h"

#include <cmath>

#include "composition/draggable/DUDeleteArea.h"
#include "composition/draggable/FingerDrag.h"
#include "composition/draggable/MainScreenContext.h"
#include "composition/draggable/PlacedObjectSaver.h"
#include "composition/draggable/SortZ.h"
#include "composition/main/MainScene.h"
#include "core/app/Log.h"
#include "core/util/SoundController.h"
#include "core/util/Util.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "save/DUSerialization.h"
#include "save/SavedPicturePath.h"
#include "undo/DURevocationMgr.h"
#include "undo/Revocations.h"

using Nimbra::Inputs::TouchDatum;

using MainScreenContext::DeleteArea;
using MainScreenContext::Finite;
using MainScreenContext::Interactable;

void DUDraggable::Start() { Load(); }

void DUDraggable::Save() { PlacedObjectSaver::Save(*this, templateName); }

void DUDraggable::Destroy() { PlacedObjectSaver::Destroy(*this); }

Engine::SpriteRenderer* DUDraggable::Renderer() const { return GetComponent<Engine::SpriteRenderer>(); }

void DUDraggable::OnTouchDown(TouchDatum&) {
  if (!Interactable()) return;
  // The undo record is taken at the press, before anything moves, so it holds the state to return
  // to. Clearing the flag keeps repeated taps from adding identical records; a move or pinch sets
  // it again.
  if (isChange) {
    Engine::Transform* t = GetTransform();
    AddRevocation(std::make_shared<DUDraggableRevocation>(Engine::Ref<IDUDraggableRevocationItem>(this),
                                                          Trans(t->Position(), t->EulerAngles(), t->LocalScale())));
    isChange = false;
  }
  Engine::Vector3 p = GetTransform()->Position();
  // Comes after the undo record, which therefore keeps the depth the object had before this press.
  p.z = SortZ::Take();
  GetTransform()->SetPosition(p);
}

void DUDraggable::OnTouchMove(TouchDatum& touchDatum) {
  if (!Interactable()) {
    dragging = true;
    if (auto* r = Renderer()) r->SetSortingLayerName("Default");
    return;
  }
  if (!Finite(touchDatum.worldPosition)) return;
  if (!dragging) {
    if (auto* r = Renderer()) r->SetSortingLayerName("Dragging");
    // The offset is taken once, on the first move, and handed to every later Follow call of the
    // same drag.
    dragOffset = FingerDrag::Begin(GetTransform()->Position(), touchDatum);
    isBeginDrag = true;
    dragging = true;
    // Must come after the renderer's layer changes, since InputFieldObj copies that layer to its
    // canvas.
    FixSortingLayer();
  }
  FingerDrag::Follow(GetTransform()->Position(), dragOffset, touchDatum, [this](Engine::Vector3 position) {
    GetTransform()->SetPosition(position);
    // Set only when Follow delivers a position, so a touch that moves nothing causes no undo
    // record at the next press.
    isChange = true;
  });
}

void DUDraggable::OnTouchStationary(TouchDatum&) {
  Nimbra::Log::Debug("OnTouchStationary:" + GetSceneObject()->Name());
}

void DUDraggable::OnTouchUp(TouchDatum& touchDatum) {
  if (!Interactable()) {
    dragging = false;  // a move while not interactable began no drag
    return;
  }
  // The flag tells a drag from a tap: without a move since the press, the lift counts as a click.
  if (dragging) {
    dragging = false;
    if (auto* r = Renderer()) r->SetSortingLayerName("Default");
    if (FingerDrag::Drop(touchDatum)) Remove();
    isBeginDrag = false;
    FixSortingLayer();
  } else {
    OnClick();
  }
  // Taps and removals are saved too. The record is stored first, then the file is written.
  Save();
  DUSerialization::WriteFile();
}

void DUDraggable::OnClick() { Nimbra::Log::Debug("Clicked:" + GetSceneObject()->Name()); }

void DUDraggable::OnZoom(Nimbra::Inputs::ZoomDatum& zoomDatum, Nimbra::Inputs::RotateDatum& rotateDatum) {
  if (!Interactable()) return;
  // A finger lifting mid-gesture can leave values that are not numbers: such an update is
  // dropped rather than written into the object.
  if (!std::isfinite(zoomDatum.value) || !std::isfinite(rotateDatum.angle)) return;
  Engine::Transform* t = GetTransform();
  const float current = t->LocalScale().x;
  const float target = Engine::Mathf::Clamp(current - 5.0f * zoomDatum.value, kMinScale, kMaxScale);
  // Each update covers 2% of the way to the clamped target. From scale 1.0, a zoom value of 0.1
  // gives target 0.5 and a new scale of 0.99. Only x is read, and all three axes get the result.
  const float s = Engine::Mathf::Lerp(current, target, 0.02f);
  if (std::isfinite(s)) t->SetLocalScale({s, s, s});
  // The first pinch update has no earlier angle, so the current one stands in for it.
  if (!isRotate) lastAngle = rotateDatum.angle;
  // fmod keeps the sign, so a negative angle is brought into 0 to 360: -30 becomes 330.
  float z = std::fmod(t->LocalEulerAngles().z, 360.0f);
  if (z < 0) z += 360.0f;
  // The previous angle weighs 20 times, and the Slerp below then takes 2% of the turn. With z = 30
  // and both angles 2, aim is 30 + 2 - 40 = -8, and the object turns from 30 to about 29.24
  // degrees.
  const float aim = z + rotateDatum.angle - 20.0f * lastAngle;
  const Engine::Quaternion blended =
      Engine::Quaternion::Slerp(t->LocalRotation(), Engine::Quaternion::Euler(0, 0, aim), 0.02f);
  if (std::isfinite(blended.x) && std::isfinite(blended.y) && std::isfinite(blended.z) && std::isfinite(blended.w))
    t->SetLocalRotation(blended);
  isRotate = true;
  lastAngle = rotateDatum.angle;
  isChange = true;
  // A second finger ends the drag: the bin goes away, and the next single-finger move begins a new
  // drag with a fresh offset.
  if (isBeginDrag) {
    if (DUDeleteArea* area = DeleteArea()) area->Hide();
    isBeginDrag = false;
    dragging = false;
  }
}

void DUDraggable::Remove() {
  PlaySoundEffect(SoundEffect::Delete);
  MainScene* scene = MainScene::instance();
  // The object is only moved to another parent, not destroyed, so RevocationRemove can bring it
  // back by setting stickerParent again.
  if (scene && scene->emptyParent) GetTransform()->SetParent(scene->emptyParent->GetTransform());
  AddRevocation(std::make_shared<DURemoveRevocation>(Engine::Ref<IDUDraggableRevocationItem>(this)));
}

void DUDraggable::AddRevocation(std::shared_ptr<IDURevocation> record) {
  DURevocationMgr::AddObjectList(std::move(record));
}

void DUDraggable::RevocationInit() { Destroy(); }

// The values must match those OnTouchDown puts into Trans: world position, world angles, local
// scale. Nothing is saved here.
void DUDraggable::RevocationTransform(const Trans& trans) {
  Engine::Transform* t = GetTransform();
  t->SetPosition(trans.Pos());
  t->SetEulerAngles(trans.EulerAngle());
  t->SetLocalScale(trans.ChildScale());
}

void DUDraggable::RevocationRemove() {
  MainScene* scene = MainScene::instance();
  if (scene && scene->stickerParent) GetTransform()->SetParent(scene->stickerParent->GetTransform());
}

// ---- character picture

PlacedRecordReading DUDraggable::ReadRecord(const Engine::SaveRecord& dict, PlacedKind kind) {
  // The current transform goes in as the fallback, and keys the record lacks are skipped when it
  // is shown, so an incomplete record leaves those values as they are.
  PlacedRecordReading reading = ReadPlacedRecord(dict, {kind, CaptureTransform(), {}, {}});
  ShowTransform(reading.placed.transform, [&reading](const char* key) { return reading.Lacks(key); });
  return reading;
}

void DUDraggable::WriteRecord(Engine::SaveRecord& dict, PlacedKind kind, PlacedPayload payload) const {
  // The picture part stays empty, because plain kinds have no frame or picture child to describe.
  WritePlacedRecord({kind, CaptureTransform(), {}, std::move(payload)}, dict);
}

void DUMainPlayerDraggable::Serialize(Engine::SaveRecord& dict) {
  WriteRecord(dict, PlacedKind::PlainCharacter, {.spritePath = SavedPicturePath::StoredForm(spritePath)});
}

void DUMainPlayerDraggable::Deserialize(const Engine::SaveRecord& dict) {
  const PlacedRecordReading reading = ReadRecord(dict, PlacedKind::PlainCharacter);
  const std::string path = SavedPicturePath::Resolve(reading.placed.payload.spritePath);
  // A record without a path keeps the picture the object already has; only a path that fails to
  // load destroys the object.
  if (path.empty()) return;
  Engine::SpritePtr sprite = Nimbra::Utils::Util::LoadSprite(path);
  if (!sprite) {
    Destroy();
    return;
  }
  if (auto* r = Renderer()) r->SetSprite(sprite);
  if (MainScene* scene = MainScene::instance()) scene->AddItemToSpritePaths(path);
  // Kept in resolved form; Serialize turns it back into the stored form.
  spritePath = path;
}

// ---- plain text box

void InputFieldObj::Start() {
  DUDraggable::Start();
  if (auto* c = canvas.Get()) c->SetRenderMode(Engine::RenderMode::WorldSpace);
}

void InputFieldObj::Serialize(Engine::SaveRecord& dict) {
  WriteRecord(dict, PlacedKind::PlainText, {.text = inputField ? inputField->GetText() : std::string()});
}

void InputFieldObj::Deserialize(const Engine::SaveRecord& dict) {
  const PlacedRecordReading reading = ReadRecord(dict, PlacedKind::PlainText);
  // Set without notifying, so that restoring the text does not raise the field's change event as
  // if the user had typed.
  if (inputField) inputField->SetTextWithoutNotify(reading.placed.payload.text);
}

void InputFieldObj::InputFieldSave() {
  Save();
  DUSerialization::WriteFile();
}

void InputFieldObj::OnClick() {
  // OnTouchUp saves right after this, with the text as it was before typing; the edit itself is
  // saved through InputFieldSave.
  if (inputField) inputField->ActivateInputField();
}

void InputFieldObj::FixSortingLayer() {
  if (auto* c = canvas.Get())
    if (auto* r = Renderer()) c->SetSortingLayerName(r->SortingLayerName());
}
