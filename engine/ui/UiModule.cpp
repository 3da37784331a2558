#include "engine/ui/UiModule.h"

#include "engine/app/ScriptCommands.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiGeometry.h"

namespace Engine {

SceneObject* FindObjectByPath(const std::string& path) {
  if (SceneObject* o = SceneManager::GetActiveScene().Find(path)) return o;
  return SceneManager::SurvivorsScene().Find(path);
}

bool ScreenPositionOf(const SceneObject& object, Vector2& screen) {
  if (const RectTransform* rt = object.GetRectTransform(); rt && object.GetComponentInParent<Canvas>()) {
    screen = UiGeometry::ScreenRect(*rt).center();
    return true;
  }
  if (const Camera* cam = Camera::main()) {
    const Vector3 s = cam->WorldToScreenPoint(object.GetTransform()->Position());
    screen = {s.x, s.y};
    return true;
  }
  return false;
}

namespace {
// Taps at the object's screen point through the input module, like a player's finger, and
// waits until the release has been seen.
class TapAction : public ScriptAction {
 public:
  explicit TapAction(std::string path) : path_(std::move(path)) {}
  ScriptResult Tick() override {
    if (frame_++ == 0) {
      SceneObject* o = FindObjectByPath(path_);
      if (!o) return ScriptResult::Fail("tap-object: no object at \"" + path_ + "\"");
      if (!o->ActiveInHierarchy()) return ScriptResult::Fail("tap-object: \"" + path_ + "\" is not active");
      Vector2 at;
      if (!ScreenPositionOf(*o, at)) return ScriptResult::Fail("tap-object: \"" + path_ + "\" is not on screen");
      Input::InjectTap(at);
    }
    return frame_ < 3 ? ScriptResult::Running() : ScriptResult::Done();  // down, then up, then seen
  }

 private:
  std::string path_;
  int frame_ = 0;
};

// Turns this frame's input picture into pointer events: fingers when the game reads touches,
// otherwise the mouse (which also hovers) and its wheel.
void FeedFromInput() {
  EventSystem& es = EventSystem::Current();
  if (Input::TouchSupported()) {
    for (const Touch& t : Input::Touches()) {
      switch (t.phase) {
        case TouchPhase::Began:
          es.InjectPointerDown(t.fingerId, t.position);
          break;
        case TouchPhase::Moved:
          es.InjectPointerMove(t.fingerId, t.position);
          break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
          es.InjectPointerUp(t.fingerId, t.position);
          break;
        case TouchPhase::Stationary:
          break;
      }
    }
    return;
  }
  static Vector2 last{-1, -1};
  const Vector3 m = Input::MousePosition();
  const Vector2 pos{m.x, m.y};
  if (pos != last) es.InjectPointerMove(kMousePointerId, pos);
  last = pos;
  if (Input::GetMouseButtonDown(0)) es.InjectPointerDown(kMousePointerId, pos);
  if (Input::GetMouseButtonUp(0)) es.InjectPointerUp(kMousePointerId, pos);
  const float wheel = Input::GetAxis("Mouse ScrollWheel");
  if (wheel != 0.0f) es.InjectScroll(pos, {0, wheel * 10.0f});  // back to wheel notches
}
}  // namespace

void InstallUiModule() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  EventSystem::Current();
  // Pointers come from the input module's per-frame picture, read right after it is made.
  FrameLoop::AddSystem(FramePhase::Input, "ui.pointers", &FeedFromInput, 0);
  ScriptCommands::Register(
      "tap-object", "tap-object PATH",
      [](const std::vector<std::string>& args, std::string& error) -> std::unique_ptr<ScriptAction> {
        if (args.size() != 1) {
          error = "usage: tap-object PATH";
          return nullptr;
        }
        return std::make_unique<TapAction>(args[0]);
      });
}

}  // namespace Engine
