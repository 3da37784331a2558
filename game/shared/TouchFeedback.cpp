#include "game/shared/TouchFeedback.h"

#include <memory>
#include <vector>

#include "composition/panels/ClickPlayAnimation.h"
#include "composition/panels/DUClickDownPlayParticle.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/shared/SceneAudio.h"

namespace Tinselle::Extras {

namespace {

using namespace Engine;

/// Half the design screen's height in world units (1920 units at 100 per world unit).
constexpr float kScreenHalfHeight = 9.6f;
/// Above every canvas of the screens, the loading panel's included.
constexpr int kBurstOrder = 1000;
/// The burst's view stands where the screens' cameras do.
constexpr float kViewZ = -10;

}  // namespace

void AddTouchBurst() {
  // A still view of the design screen of its own, so a burst stays under the finger when the
  // screen's camera moves (the creator's goes to the face). It renders nothing itself.
  SceneObject* viewObj = SceneObject::Create("TouchBurstView");
  viewObj->GetTransform()->SetPosition({0, 0, kViewZ});
  auto* view = viewObj->AddComponent<Camera>();
  view->SetOrthographicSize(kScreenHalfHeight);
  view->SetCullingMask(0);
  view->SetEnabled(false);

  SceneObject* burstObj = SceneObject::Create("TouchBurst");
  auto* burst = burstObj->AddComponent<ParticleSystem>();
  burst->main.playOnAwake = false;
  burst->main.loop = false;
  burst->main.duration = 0.1f;
  burst->main.startLifetime = MinMaxCurve::Between(0.35f, 0.55f);
  burst->main.startSpeed = MinMaxCurve::Between(3.0f, 6.5f);
  burst->main.startSize = MinMaxCurve::Between(0.55f, 0.9f);
  burst->main.startRotation = MinMaxCurve::Between(-40.0f, 40.0f);
  burst->main.gravityModifier = 0.25f;
  burst->main.maxParticles = 24;
  burst->main.simulationSpace = ParticleSimulationSpace::World;
  burst->emission.rateOverTime = 0.0f;
  burst->emission.bursts = {ParticleBurst{0.0f, 9, 1, 0.01f}};
  burst->shape.radius = 0.1f;
  burst->shape.angle = 180.0f;  // every way around the finger
  burst->overLifetime.endColor = Color{1, 1, 1, 0};
  burst->overLifetime.endSize = 0.5f;
  burst->SetSprite(Resources::LoadSprite("art/ui/star_on"));
  burst->SetSortingOrder(kBurstOrder);
  burst->DrawOverScreen(view);
  burstObj->AddComponent<DUClickDownPlayParticle>()->camera = view;
}

void AddRandomButtonFeedback(Button* random) {
  if (!random) return;
  SceneObject* object = random->GetSceneObject();
  auto* sound = object->AddComponent<AudioSource>();
  sound->SetClip(SceneSound("shuffle.wav"));
  // The badges (the video mark and the free count) hop; the button itself spins with the
  // outfit's own animation.
  auto clip = std::make_shared<AnimationClip>("Hop");
  const std::vector<Keyframe> hop = {{0, 1}, {0.08f, 1.35f}, {0.2f, 0.9f}, {0.3f, 1}};
  for (const char* badge : {"Video", "Free"}) {
    clip->SetCurve(badge, "localScale.x", AnimationCurve::Polyline(hop));
    clip->SetCurve(badge, "localScale.y", AnimationCurve::Polyline(hop));
  }
  clip->SetLength(hop.back().time);
  auto* animation = object->AddComponent<Animation>();
  animation->AddClip(clip);
  animation->SetClip(clip);
  animation->SetPlayAutomatically(false);
  object->AddComponent<ClickPlayAnimation>();
}

}  // namespace Tinselle::Extras
