#pragma once
// Trans: where a placed object was — the undo payload of a move, turn, scale or removal.
#include "engine/math/Vector3.h"
#include "undo/IDURevocation.h"

class Trans : public IAttributes {
 public:
  /// Position, angles and scale; the picture's angles are zero and it is not flipped.
  Trans(Engine::Vector3 pos, Engine::Vector3 eulerAngle, Engine::Vector3 childScale)
      : _pos(pos), _eulerAngle(eulerAngle), _childScale(childScale) {}
  /// All five values.
  Trans(Engine::Vector3 pos, Engine::Vector3 eulerAngle, Engine::Vector3 childScale, Engine::Vector3 childEulerAngle,
        bool childFlipX)
      : _pos(pos),
        _eulerAngle(eulerAngle),
        _childScale(childScale),
        _childEulerAngle(childEulerAngle),
        _childFlipX(childFlipX) {}

  /// World position of the object's root.
  Engine::Vector3 Pos() const { return _pos; }
  /// Root Euler angles in degrees.
  Engine::Vector3 EulerAngle() const { return _eulerAngle; }
  /// Local scale of the picture child (a plain draggable's own local scale).
  Engine::Vector3 ChildScale() const { return _childScale; }
  /// Picture child Euler angles in degrees.
  Engine::Vector3 ChildEulerAngle() const { return _childEulerAngle; }
  /// Whether the picture was flipped.
  bool ChildFlipX() const { return _childFlipX; }

 private:
  Engine::Vector3 _pos;
  Engine::Vector3 _eulerAngle;
  Engine::Vector3 _childScale;
  Engine::Vector3 _childEulerAngle;
  bool _childFlipX = false;
};
