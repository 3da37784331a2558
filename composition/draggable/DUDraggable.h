#pragma once
// DUDraggable: a plain placed object without a selection frame: dragged with one finger,
// pinched and turned with two, dropped on the bin to remove it. DUMainPlayerDraggable shows a
// character snapshot picture file; InputFieldObj is a plain text box (a text input on its own
// world-space canvas). Their records hold the transform keys ("spritePath" or "Text" first).
// The drag is the one the box objects have too (FingerDrag); the pinch is this kind's own.
#include <memory>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "input/TouchHandlers.h"
#include "model/placed/PlacedObjectRecord.h"
#include "save/DUTransform.h"
#include "undo/IDURevocation.h"
#include "undo/RevocationItems.h"

class DUDraggable : public DUTransform,
                    public Nimbra::Inputs::ITouchable,
                    public IDURevocationItem,
                    public IDUDraggableRevocationItem {
 public:
  /// The pinch keeps the object's scale within these.
  static constexpr float kMinScale = 0.2f;
  static constexpr float kMaxScale = 1.8f;

  std::string templateName;
  /// The object changed since its last undo record.
  bool isChange = true;
  bool dragging = false;
  /// A pinch has been seen.
  bool isRotate = false;
  float lastAngle = 0;
  bool isBeginDrag = true;
  Engine::Vector3 dragOffset;

  /// Lists the object in "objectDictionary", then stores its record.
  void Save() override;
  void Destroy() override;

  void OnTouchDown(Nimbra::Inputs::TouchDatum& touchDatum) override;
  void OnTouchMove(Nimbra::Inputs::TouchDatum& touchDatum) override;
  void OnTouchStationary(Nimbra::Inputs::TouchDatum& touchDatum) override;
  void OnTouchUp(Nimbra::Inputs::TouchDatum& touchDatum) override;
  void OnZoom(Nimbra::Inputs::ZoomDatum& zoomDatum, Nimbra::Inputs::RotateDatum& rotateDatum) override;

  /// Moves the object under the screen's parent of removed objects and records the removal.
  virtual void Remove();
  void AddRevocation(std::shared_ptr<IDURevocation> record) override;
  void RevocationInit() override;
  void RevocationTransform(const Trans& trans) override;
  void RevocationRemove() override;

 protected:
  void Start() override;
  virtual void OnClick();
  /// The renderer that changes sorting layer while dragged (the object's own).
  Engine::SpriteRenderer* Renderer() const;
  virtual void FixSortingLayer() {}
  /// Writes the record of a plain kind: its payload, then where it sits.
  void WriteRecord(Engine::SaveRecord& dict, PlacedKind kind, PlacedPayload payload) const;
  /// Reads the record of a plain kind and puts the object where it says; returns the reading.
  PlacedRecordReading ReadRecord(const Engine::SaveRecord& dict, PlacedKind kind);
};

class DUMainPlayerDraggable : public DUDraggable {
 public:
  static constexpr const char* kSpritePath = PlacedKeys::kSpritePath;
  std::string spritePath;
  void Serialize(Engine::SaveRecord& dict) override;
  /// Reads "spritePath" and shows that picture; a picture that does not load removes the object.
  void Deserialize(const Engine::SaveRecord& dict) override;
};

class InputFieldObj : public DUDraggable {
 public:
  static constexpr const char* kText = PlacedKeys::kText;
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Ref<Engine::InputField> inputField;
  /// Saves the object and writes the save file (the text was edited).
  void InputFieldSave();
  void Serialize(Engine::SaveRecord& dict) override;
  void Deserialize(const Engine::SaveRecord& dict) override;

 protected:
  void Start() override;
  void OnClick() override;
  void FixSortingLayer() override;
};
