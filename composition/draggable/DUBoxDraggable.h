#pragma once
// DUBoxDraggable: a sticker placed on the main screen. Touching it selects it (a frame with
// corner buttons appears around the picture) and brings it in front; dragging moves it with
// smoothing; releasing it over the bin removes it (undo brings it back). The corner buttons
// duplicate, flip and turn-and-scale it; two fingers pinch and turn it. Every completed change
// pushes one undo record and is written to the save file at once; a gesture saves once, at its
// end, never per move.
//
// Structure: the root carries this component and the frame renderer (sliced, resizable); its
// first child (`child`) the picture; the touch area (collider, forwarder, DUDraggableEvent)
// and the buttons "FlipButton", "AddButton", "RotateButton" (and "ColorButton" on text boxes)
// are further children.
//
// The object is a view: what the player does with it goes through its PlacedObject (placed()),
// whose events this view shows, undo records (PlacedObjectUndo) and the saver stores
// (PlacedObjectSaver); the fingers are read by its BoxGestures. The operations below keep the
// names the buttons, the touch forwarders and the undo records call.
#include <array>
#include <memory>
#include <string>

#include "composition/draggable/BoxGestures.h"
#include "composition/draggable/DUDraggableTranform.h"
#include "composition/draggable/TouchableInterfaces.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "input/TouchHandlers.h"
#include "model/placed/PlacedObject.h"
#include "undo/IDURevocation.h"
#include "undo/RevocationItems.h"
#include "undo/Trans.h"

class DUBoxDraggable : public DUDraggableTranform,
                       public Nimbra::Inputs::ITouchable,
                       public IDURevocationItem,
                       public IDUDraggableRevocationItem,
                       public IDUFlipRevocationItem,
                       public IDUAddTouchable,
                       public IDUFlipTouchable,
                       public IDURotateTouchable,
                       public IDURemoveTouchable {
  /// Reads the pose from what the screen shows.
  struct Shown : PlacedObject::PoseSource {
    explicit Shown(const DUBoxDraggable& box) : box(box) {}
    PlacedPose ShownPose() const override { return box.ShownPose(); }
    const DUBoxDraggable& box;
  };
  Shown shown_{*this};
  PlacedObject placed_{shown_};
  BoxGestures gestures_{*this, placed_};

 public:
  DUBoxDraggable();

  /// The frame is the picture's size with this margin.
  static constexpr float kFrameMargin = 1.1f;
  /// The handle keeps the picture between these multiples of its template size.
  static constexpr float kMinScale = 0.3f;
  static constexpr float kMaxScale = 1.6f;
  static constexpr const char* kDraggingLayer = "Dragging";
  static constexpr const char* kDefaultLayer = "Default";

  /// Template this object was made from; listed in "objectDictionary" so it can be made again.
  std::string templateName;
  Engine::Ref<Engine::SceneObject> flipTarget, addTarget, rotateTarget;
  /// A drag is in progress (the gesture's).
  bool& dragging = gestures_.dragging;
  /// Object position minus finger world position at drag begin (the gesture's).
  Engine::Vector3& dragOffset = gestures_.dragOffset;
  /// Picture bounds at scale 1.
  Engine::Vector2 spriteSzie;
  /// Frame corners in local units: top-left, top-right, bottom-left, bottom-right.
  std::array<Engine::Vector2, 4> boundPos{};
  Engine::Vector2 selfSpriteSize;
  /// Half-diagonal of the frame at picture scale 1: the handle's reference length.
  float magnitude = 1.0f;
  /// Last rotation set through the handle.
  Engine::Vector3 eulerAngles;

  /// The object as gestures and undo change it; its events say what changed. Its Commit saves
  /// the object and writes the save file.
  PlacedObject& Placed() { return placed_; }

  // ---- saving (DUObject)
  /// Lists the object in "objectDictionary", then stores its record.
  void Save() override;
  /// Unlists the object, erases its record (writing the file) and destroys it.
  void Destroy() override;

  // ---- virtual operations in order
  /// Runs once before the first frame: load the record, find the parts, hide the frame.
  virtual void StartUp();
  virtual void BeginDrag(Nimbra::Inputs::TouchDatum& touchDatum);
  virtual void EndDrag(Nimbra::Inputs::TouchDatum& touchDatum);
  virtual void Click(Nimbra::Inputs::TouchDatum& touchDatum);
  void RevocationTransform(const Trans& trans) override;
  virtual void HideBox();
  virtual void ShowBox();
  virtual void StartHideBox();
  void OnAddButtonClick(Nimbra::Inputs::TouchDatum& touchDatum) override;
  void OnAddButtonTouchDown(Nimbra::Inputs::TouchDatum& touchDatum) override;
  void OnFlipButtonOouchDown(Nimbra::Inputs::TouchDatum& touchDatum) override;
  /// Share of the view's half height kept free around reachable handles.
  static constexpr float kHandleMarginShare = 0.07f;
  virtual void FixBox();
  virtual void SetMagnitude();
  void OnRotateButtonTouchDown() override;

  // ---- touches (read by the gestures)
  void OnTouchDown(Nimbra::Inputs::TouchDatum& touchDatum) override;
  void OnTouchMove(Nimbra::Inputs::TouchDatum& touchDatum) override;
  void OnTouchStationary(Nimbra::Inputs::TouchDatum& touchDatum) override;
  void OnTouchUp(Nimbra::Inputs::TouchDatum& touchDatum) override;
  /// Two fingers: scale by the change of their distance and turn by the change of their angle.
  void OnZoom(Nimbra::Inputs::ZoomDatum& zoomDatum, Nimbra::Inputs::RotateDatum& rotateDatum) override;
  /// The mouse wheel over the object: scales (turns with Shift held).
  void OnWheel(float value, bool turn);

  // ---- buttons
  void OnFlipButtonClick(Nimbra::Inputs::TouchDatum& touchDatum) override;
  Engine::Transform* GetTransform() const override { return Engine::Component::GetTransform(); }
  void OnRotateButtonSetScale(float magnitude) override;
  void OnRotateButtonSetRotate(float angle) override;
  void OnRotateButtonSetSave() override;
  void OnRemoveButtonClick(Nimbra::Inputs::TouchDatum& touchDatum) override;
  void OnRemoveButtonTouchDown(Nimbra::Inputs::TouchDatum& touchDatum) override;

  // ---- undo
  /// Passes the record to the main screen's undo stack.
  void AddRevocation(std::shared_ptr<IDURevocation> record) override;
  void RevocationInit() override;
  void RevocationRemove() override;
  void RevocationFlip(const DuFlipAttributes& attributes) override;

  /// Moves the object under the screen's parent of removed objects (undo brings it back).
  virtual void Remove();

 protected:
  friend class BoxGestures;

  /// A copy of this object under the screen's parent of placed objects (named newName, not
  /// yet saved): same template, picture scale, flip, turn and contents.
  virtual DUBoxDraggable* MakeCopy(const std::string& newName);
  /// Local scale of the root while placed.
  virtual Engine::Vector3 RootScale() const { return Engine::Vector3::one(); }
  /// The picture's size at scale 1 that the frame follows.
  virtual Engine::Vector2 PictureSize() const { return spriteSzie; }

  void Start() override;
  void OnDestroy() override;
  /// Copies what a duplicate keeps besides the picture transform (text boxes: text and colour).
  virtual void CopyContentsTo(DUBoxDraggable& copy) const;
  /// Text boxes keep their text canvas on the frame's sorting layer.
  virtual void FixSortingLayer() {}
  /// Every button this kind shows with the frame.
  virtual void SetButtonsActive(bool active);
  void SetFrameLayer(const char* layer);

  /// The optional remove button (corner 2 of boxes that have no colour button).
  Engine::Ref<Engine::SceneObject> removeTarget_;

 private:
  /// Moves any handle that a big scale pushed off screen or under the catalogue panel back
  /// where a finger reaches it (FixBox does this after placing them at the corners).
  void KeepHandlesReachable();
  /// The pose as the screen shows it.
  PlacedPose ShownPose() const;
  /// Shows each change of the record.
  void ShowChanges();
};
