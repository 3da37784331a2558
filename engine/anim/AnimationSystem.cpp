/*
 * Hooks the four animation updates into the frame loop once, passing them all the same time step.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonView.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace Engine {

void AnimationSystem::Install() {
  static bool installed = false;
  if (installed) return;
  // Later calls return early; a second registration would advance everything twice per frame.
  installed = true;
  FrameLoop::AddSystem(FramePhase::Animation, "anim", [] {
    const float dt = Time::DeltaTime();
    Animation::UpdateAll(dt);
    Animator::UpdateAll(dt);
    SkeletonView::UpdateAll(dt);
    ParticleSystem::UpdateAll(dt);
  });
}

}  // namespace Engine
