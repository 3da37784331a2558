#pragma once
// The contracts between a placed box object and the small button components on its selection
// frame: each button finds the nearest owner among its parents that implements its interface
// and turns the touch phases it receives into these calls.
#include "engine/scene/Transform.h"
#include "input/TouchDatum.h"

/// The duplicate button.
class IDUAddTouchable {
 public:
  virtual ~IDUAddTouchable() = default;
  virtual void OnAddButtonClick(Nimbra::Inputs::TouchDatum& touchDatum) = 0;
  virtual void OnAddButtonTouchDown(Nimbra::Inputs::TouchDatum& touchDatum) = 0;
};

/// The flip button.
class IDUFlipTouchable {
 public:
  virtual ~IDUFlipTouchable() = default;
  virtual void OnFlipButtonClick(Nimbra::Inputs::TouchDatum& touchDatum) = 0;
  virtual void OnFlipButtonOouchDown(Nimbra::Inputs::TouchDatum& touchDatum) = 0;
};

/// The turn-and-scale handle.
class IDURotateTouchable {
 public:
  virtual ~IDURotateTouchable() = default;
  /// The object's root (the centre the handle turns about).
  virtual Engine::Transform* GetTransform() const = 0;
  /// The finger's distance from the centre; the owner divides it by its reference length.
  virtual void OnRotateButtonSetScale(float magnitude) = 0;
  /// Degrees swept about the centre since the previous update (anticlockwise positive).
  virtual void OnRotateButtonSetRotate(float angle) = 0;
  virtual void OnRotateButtonSetSave() = 0;
  virtual void OnRotateButtonTouchDown() = 0;
};

/// The remove button.
class IDURemoveTouchable {
 public:
  virtual ~IDURemoveTouchable() = default;
  virtual void OnRemoveButtonClick(Nimbra::Inputs::TouchDatum& touchDatum) = 0;
  virtual void OnRemoveButtonTouchDown(Nimbra::Inputs::TouchDatum& touchDatum) = 0;
};

/// The colour button of a text box.
class IDUColorTouchable {
 public:
  virtual ~IDUColorTouchable() = default;
  virtual void OnColorButtonClick(Nimbra::Inputs::TouchDatum& touchDatum) = 0;
};
