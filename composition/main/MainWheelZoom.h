#pragma once
// MainWheelZoom: the mouse wheel on the main screen. The touch engine reports a wheel turn to
// its zoom listeners only; this listener hands it to the placed box object under the mouse,
// which scales its picture.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "input/NimTouch2D.h"

class MainWheelZoom : public Engine::Behaviour {
 public:
  Engine::Ref<Nimbra::Inputs::NimTouch2D> touch;
  /// A zoom report: a wheel turn (one record) goes to the box object it touched.
  void OnZoom(Nimbra::Inputs::ZoomDatum& zoom);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int listener_ = 0;
};
