#include "engine/ui/UiModule.h"

#include "engine/app/ScriptCommands.h"
#include "engine/app/SdlEvents.h"
#include "engine/render/Camera.h"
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
// Presses at a screen point on the first frame and releases on the next, as SDL mouse events,
// so everything that listens to SDL sees the same tap a player would make.
class TapAction : public ScriptAction {
 public:
  explicit TapAction(std::string path) : path_(std::move(path)) {}
  ScriptResult Tick() override {
    if (frame_ == 0) {
      SceneObject* o = FindObjectByPath(path_);
      if (!o) return ScriptResult::Fail("tap-object: no object at \"" + path_ + "\"");
      if (!o->ActiveInHierarchy()) return ScriptResult::Fail("tap-object: \"" + path_ + "\" is not active");
      if (!ScreenPositionOf(*o, at_)) return ScriptResult::Fail("tap-object: \"" + path_ + "\" is not on screen");
      Send(SDL_MOUSEBUTTONDOWN);
      ++frame_;
      return ScriptResult::Running();
    }
    Send(SDL_MOUSEBUTTONUP);
    return ScriptResult::Done();
  }

 private:
  void Send(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    const float h = Canvas::ScreenSize().y;
    e.button.x = static_cast<Sint32>(at_.x);
    e.button.y = static_cast<Sint32>(h - at_.y);
    SdlEvents::Dispatch(e);
  }
  std::string path_;
  Vector2 at_;
  int frame_ = 0;
};
}  // namespace

void InstallUiModule(bool mouseIsTouch) {
  static bool installed = false;
  if (installed) return;
  installed = true;
  EventSystem::Current();
  SdlEvents::AddHandler([mouseIsTouch](const SDL_Event& e) { EventSystem::Current().HandleSdlEvent(e, mouseIsTouch); });
  ScriptCommands::Register("tap-object", "tap-object PATH",
                           [](const std::vector<std::string>& args, std::string& error) -> std::unique_ptr<ScriptAction> {
                             if (args.size() != 1) {
                               error = "usage: tap-object PATH";
                               return nullptr;
                             }
                             return std::make_unique<TapAction>(args[0]);
                           });
}

}  // namespace Engine
