#include "engine/anim/AnimationClip.h"
#include "engine/app/host/Host.h"
#include "engine/app/host/ProcessMemory.h"
#include "engine/input/Input.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiModule.h"

// Each engine module that talks to SDL or adds script commands is installed here, once, by
// the host before the game boots. Modules that only need the frame loop register themselves
// on first use instead.

namespace Engine {
namespace {

// Animation clips sit below the UI toolkit, so the UI's animatable values are bound here:
// "alpha" is a canvas group's opacity, and "color.*" reaches a UI graphic as well as a sprite.
void BindUiToAnimationClips() {
  static bool bound = false;
  if (bound) return;
  bound = true;
  AnimatedProperties::Register("alpha", [](SceneObject& o, float v) {
    if (auto* g = o.GetComponent<CanvasGroup>()) g->SetAlpha(v);
  });
  const char* channels[] = {"color.r", "color.g", "color.b", "color.a"};
  for (int i = 0; i < 4; ++i) {
    FloatSetter sprite = AnimatedProperties::Find(channels[i]);
    AnimatedProperties::Register(channels[i], [sprite, i](SceneObject& o, float v) {
      if (sprite) sprite(o, v);
      if (auto* g = o.GetComponent<Graphic>()) {
        Color c = g->GetColor();
        (i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a) = v;
        g->SetColor(c);
      }
    });
  }
}

}  // namespace

void InstallEngineModules(const HostOptions& options) {
  ReturnLargeBlocksWhenFreed();
  Tasks::Install();
  InstallInput(options.touch);
  InstallUiModule();
  BindUiToAnimationClips();
}

}  // namespace Engine
