#pragma once
// A 200 x 400 pixel screen seen by a main camera 20 world units high (20 pixels per unit, the
// screen centre (100, 200) at world (0, 0)), a touch engine on the camera, and a recording
// handler that lists every call it gets, in order, in one shared log with the engine's
// listener lists. Handlers are reached through the bound forwarders, as the game's are.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "input/Forwarders.h"
#include "input/NimTouch2D.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

using Log = std::vector<std::string>;

/// Implements the handler contracts without deriving from the base components.
class Recorder : public Engine::Behaviour,
                 public Nimbra::Inputs::ITouchable,
                 public Nimbra::Inputs::IDraggable,
                 public Nimbra::Inputs::IClickable {
 public:
  using TouchDatum = Nimbra::Inputs::TouchDatum;
  Log* log = nullptr;
  float lastZoom = 0, lastAngle = 0;

  void OnTouchDown(TouchDatum&) override { Add("OnTouchDown"); }
  void OnTouchMove(TouchDatum&) override { Add("OnTouchMove"); }
  void OnTouchStationary(TouchDatum&) override { Add("OnTouchStationary"); }
  void OnTouchUp(TouchDatum&) override { Add("OnTouchUp"); }
  void OnZoom(Nimbra::Inputs::ZoomDatum& z, Nimbra::Inputs::RotateDatum& r) override {
    lastZoom = z.value;
    lastAngle = r.angle;
    Add("OnZoom");
  }
  void OnBeginDrag(TouchDatum&) override { Add("OnBeginDrag"); }
  void OnDrag(TouchDatum&) override { Add("OnDrag"); }
  void OnEndDrag(TouchDatum&) override { Add("OnEndDrag"); }
  void OnClick(TouchDatum&) override { Add("OnClick"); }

 private:
  void Add(const char* call) {
    if (log) log->push_back(GetSceneObject()->Name() + "." + call);
  }
};

class InputFixture : public EngineFixture {
 protected:
  static constexpr float kPixelsPerUnit = 20;

  void SetUp() override {
    EngineFixture::SetUp();
    if (!Engine::Display::IsOpen()) {
      ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
      ASSERT_TRUE(Engine::Display::Open({200, 400, true, "input tests"}));
    }
    Engine::Input::ResetForTests();
    Engine::Input::SetTouchSupported(true);
    Engine::EventSystem::Current().Reset();
    auto* camObject = Engine::SceneObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->GetTransform()->SetPosition({0, 0, -10});
    camera = camObject->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(10);
    touch = camObject->AddComponent<Nimbra::Inputs::NimTouch2D>();
  }
  void TearDown() override {
    Engine::EventSystem::Current().Reset();
    Engine::Input::ResetForTests();
    EngineFixture::TearDown();
  }

  /// Screen pixel of a world point.
  static Engine::Vector2 Screen(Engine::Vector2 world) {
    return {100 + world.x * kPixelsPerUnit, 200 + world.y * kPixelsPerUnit};
  }

  /// A box collider of size at a world position, recording through the three forwarders.
  Recorder* Target(const std::string& name, Engine::Vector2 world, Engine::Vector2 size = {2, 2}) {
    auto* o = Engine::SceneObject::Create(name);
    o->GetTransform()->SetPosition({world.x, world.y, 0});
    o->AddComponent<Engine::BoxCollider2D>()->SetSize(size);
    auto* r = o->AddComponent<Recorder>();
    r->log = &log;
    o->AddComponent<Nimbra::Inputs::TouchForwardToComponent<Recorder>>();
    o->AddComponent<Nimbra::Inputs::DragForwardToComponent<Recorder>>();
    o->AddComponent<Nimbra::Inputs::ClickForwardToComponent<Recorder>>();
    return r;
  }

  /// Records the engine's listener lists into the log as "onX".
  void ListenToEngine() {
    using Nimbra::Inputs::TouchDatum;
    auto add = [this](Engine::Event<TouchDatum&>& e, const char* name) {
      e.AddListener([this, name](TouchDatum&) { log.push_back(name); });
    };
    add(touch->onTouchDown, "onTouchDown");
    add(touch->onTouchMove, "onTouchMove");
    add(touch->onTouchStationary, "onTouchStationary");
    add(touch->onTouchUp, "onTouchUp");
    add(touch->onBeginDrag, "onBeginDrag");
    add(touch->onDrag, "onDrag");
    add(touch->onEndDrag, "onEndDrag");
    add(touch->onClick, "onClick");
    add(touch->onTouchDownScreen, "onTouchDownScreen");
    add(touch->onTouchMoveScreen, "onTouchMoveScreen");
    add(touch->onTouchStationaryScreen, "onTouchStationaryScreen");
    add(touch->onTouchUpScreen, "onTouchUpScreen");
    touch->onPan.AddListener([this](TouchDatum&) { log.push_back("onPan"); });
    touch->onIdle.AddListener([this] { log.push_back("onIdle"); });
    touch->onZoom.AddListener([this](Nimbra::Inputs::ZoomDatum&) { log.push_back("onZoom"); });
  }

  /// Injects a finger event at a world point and runs one frame.
  void Finger(Engine::TouchPhase phase, Engine::Vector2 world, int fingerId = 0) {
    Engine::Input::InjectTouch(fingerId, phase, Screen(world));
    Step();
  }

  Engine::Camera* camera = nullptr;
  Nimbra::Inputs::NimTouch2D* touch = nullptr;
  Log log;
};

}  // namespace Testing
