#pragma once
// A canvas on a 1080 x 1920 screen with scale 1 (one canvas unit = one pixel, origin at the
// bottom-left), helpers to build rectangles on it and to play pointer gestures through the
// event system, one queued event per frame like real input.
#include <string>

#include "engine/render/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiShapes.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

class UiFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Engine::Canvas::SetScreenSizeOverride({1080, 1920});
    Engine::EventSystem::Current().Reset();
    canvasObject = Engine::SceneObject::CreateRect("Canvas");
    canvas = canvasObject->AddComponent<Engine::Canvas>();
  }
  void TearDown() override {
    Engine::EventSystem::Current().Reset();
    EngineFixture::TearDown();
    Engine::UiShapes::ClearCache();
    Engine::Fonts::CloseAll();  // measured or drawn text opened fonts
    Engine::Canvas::SetScreenSizeOverride({});
  }

  /// A rectangle of size at a position (its centre, in screen pixels when under the canvas).
  Engine::SceneObject* Box(const std::string& name, Engine::Vector2 centre, Engine::Vector2 size,
                           Engine::Transform* parent = nullptr, bool image = true) {
    auto* o = Engine::SceneObject::CreateRect(name, parent ? parent : canvasObject->GetTransform());
    auto* rt = o->GetRectTransform();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta(size);
    rt->SetPosition({centre.x, centre.y, 0});
    if (image) o->AddComponent<Engine::UiImage>();
    return o;
  }

  void Down(Engine::Vector2 p, int id = 0) {
    Engine::EventSystem::Current().InjectPointerDown(id, p);
    Step();
  }
  void Move(Engine::Vector2 p, int id = 0) {
    Engine::EventSystem::Current().InjectPointerMove(id, p);
    Step();
  }
  void Up(Engine::Vector2 p, int id = 0) {
    Engine::EventSystem::Current().InjectPointerUp(id, p);
    Step();
  }
  void Tap(Engine::Vector2 p, int id = 0) {
    Down(p, id);
    Up(p, id);
  }
  /// Press at from, move in steps to to (one step per frame), release there.
  void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 10, bool release = true, int id = 0) {
    Down(from, id);
    for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / steps), id);
    if (release) Up(to, id);
  }

  Engine::SceneObject* canvasObject = nullptr;
  Engine::Canvas* canvas = nullptr;
};

}  // namespace Testing
