#pragma once
// NimTouch2D: the touch engine of the 2D screens. Once per tick it reads the fingers (or the
// primary mouse button and the wheel where there is no touch screen), keeps one TouchDatum per
// finger, finds the 2D collider under a finger when it goes down, and turns the finger's life
// into down / move / stationary / up, begin drag / drag / end drag, click, pan and two-finger
// zoom-and-rotate reports. Each report goes to the public listener lists and, for a touch that
// went down on an object, to that object's Touchable / Draggable / Clickable component.
//
// Order of calls for one touch on an object:
//   down            onTouchDown, Touchable.OnTouchDown
//   each update     onTouchMove, then at the down position: onTouchStationary,
//                   Touchable.OnTouchStationary; away from it: Touchable.OnTouchMove and the
//                   drag recognition (onBeginDrag+OnBeginDrag once, later onDrag+OnDrag)
//   up              onTouchUp, then onEndDrag+OnEndDrag after a drag, or onClick+OnClick when
//                   released over the same object, then Touchable.OnTouchUp; record reset
// A drag begins on a moving update once the finger is more than TOUCH_SLOP world units from
// where it went down, or more than DRAG_TIME_THRESHOLD seconds after it went down.
#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/EventSystem.h"
#include "input/TouchDatum.h"
#include "input/TouchHandlers.h"

namespace Nimbra::Inputs {

/// Which tick drives the touch engine.
enum class UpdateMode { EveryFrame = 0, LateFrame = 1, PhysicsStep = 2 };

class NimTouch2D : public Engine::Behaviour {
 public:
  static constexpr float TOUCH_SLOP = 1.0f;           ///< world units
  static constexpr float DRAG_TIME_THRESHOLD = 0.5f;  ///< seconds

  // ---- settings
  int layerMask = Engine::Physics2D::kDefaultRaycastLayers;  ///< layers the hit test sees
  UpdateMode updateMode = UpdateMode::EveryFrame;
  bool disableOverUGUI = false;    ///< ignore pointers over user-interface elements
  bool enableZoomGesture = false;  ///< two-finger zoom and the mouse wheel
  bool multitouch = true;          ///< follow every finger, not only the first

  // ---- listener lists
  Engine::Event<TouchDatum&> onTouchDown;
  Engine::Event<TouchDatum&> onTouchMove;
  Engine::Event<TouchDatum&> onTouchStationary;
  Engine::Event<TouchDatum&> onTouchUp;
  Engine::Event<> onIdle;
  Engine::Event<TouchDatum&> onPan;
  Engine::Event<ZoomDatum&> onZoom;
  Engine::Event<TouchDatum&> onBeginDrag;
  Engine::Event<TouchDatum&> onDrag;
  Engine::Event<TouchDatum&> onEndDrag;
  Engine::Event<TouchDatum&> onClick;
  Engine::Event<TouchDatum&> onTouchDownScreen;
  Engine::Event<TouchDatum&> onTouchMoveScreen;
  Engine::Event<TouchDatum&> onTouchStationaryScreen;
  Engine::Event<TouchDatum&> onTouchUpScreen;

  /// The record of fingerId, growing the list with fresh records for every missing id.
  /// Records live as long as the component; a negative id gives null.
  TouchDatum* GetTouchDatum(int fingerId);
  /// The same record as a shared handle (for gesture records that outlive the call).
  TouchDatumPtr GetTouchDatumPtr(int fingerId);

  /// The camera converting positions: the assigned one, else the main camera (looked up once).
  Engine::Camera* CurrentCamera();
  /// Assigns the camera (null = use the main camera when first needed).
  void SetCurrentCamera(Engine::Camera* camera) { currentCamera = camera; }
  /// Screen rectangle in which positions are accepted.
  Engine::Rect CameraRect() const { return cameraRect; }

  // ---- virtual operations
  /// One tick of input reading (deltaTime is passed on but not used).
  virtual void Update(float deltaTime);
  /// The first 2D collider along the camera ray through the screen point, within layerMask.
  virtual Engine::RaycastHit2D HitTest(Engine::Vector2 screenPosition);
  /// A finger went down (entry point of the tick; may be called to inject a touch).
  virtual void OnTouchDown(Engine::Vector2 screenPosition, int fingerId);
  /// A finger moved or rests (entry point of the tick).
  virtual void OnTouchMove(Engine::Vector2 screenPosition, int fingerId);
  /// A finger was released or cancelled (entry point of the tick).
  virtual void OnTouchUp(Engine::Vector2 screenPosition, int fingerId);
  /// The finger is exactly at its down position (called by OnTouchMove).
  virtual void OnTouchStationary(TouchDatum& touchDatum);
  /// Mouse mode without button activity and without the zoom gesture: raises onIdle.
  virtual void OnIdle();
  /// Down on an object: tells its Touchable.
  virtual void OnTouchDownTransform(TouchDatum& touchDatum);
  /// Moving on an object: tells its Touchable, then begins or continues a drag.
  virtual void OnTouchMoveTransform(TouchDatum& touchDatum);
  /// Resting on an object: tells its Touchable.
  virtual void OnTouchStationaryTransform(TouchDatum& touchDatum);
  /// Released from an object: ends the drag or clicks, tells its Touchable, resets the record.
  virtual void OnTouchUpTransform(TouchDatum& touchDatum);
  /// The same four phases for a touch that went down on no object: raise the …Screen lists.
  virtual void OnTouchDownScreen(TouchDatum& touchDatum);
  virtual void OnTouchMoveScreen(TouchDatum& touchDatum);
  virtual void OnTouchStationaryScreen(TouchDatum& touchDatum);
  virtual void OnTouchUpScreen(TouchDatum& touchDatum);

  /// The wheel zoom at the mouse position (value = wheel axis, also the turn angle): reaches the
  /// onZoom listeners and the Touchable under the mouse.
  void OnZoomByMouse(float value);

 protected:
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;

 private:
  TouchDatum* DownUpdate(Engine::Vector2 screenPosition, int fingerId);
  TouchDatum* MoveUpdate(Engine::Vector2 screenPosition, int fingerId);
  Engine::Vector3 ScreenToWorld(Engine::Vector2 screenPosition);
  Engine::EventSystem& CurrentEventSystem();
  bool OverUI(int pointerId);
  void TickTouches();
  void TickMouse();
  void TwoFingerGesture();
  void NotePassResult(int fingerId, TouchDatum* record);

  Engine::Ref<Engine::Camera> currentCamera;
  Engine::EventSystem* eventSystem = nullptr;
  Engine::Rect cameraRect = Engine::Rect::MinMax(-3.4028235e38f, -3.4028235e38f, 3.4028235e38f, 3.4028235e38f);
  bool mainCameraLookedUp_ = false;
  std::vector<TouchDatumPtr> touchData;
  // What the per-touch pass of this tick produced per finger id (null: touch-down rejected).
  struct PassResult {
    int fingerId;
    TouchDatum* record;
  };
  std::vector<PassResult> passResults_;
};

}  // namespace Nimbra::Inputs
