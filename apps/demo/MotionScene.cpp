// "Motion": the engine's moving parts on one screen — a heart swinging on a tween, a gift that
// drops by an animation clip whose landing event bursts it into confetti (particles) with a
// click, a little bird whose wings flap on the skeletal-view stand-in, the splash clip playing
// through the video player, and a music loop.
#include <cmath>
#include <string>

#include "apps/demo/DemoScenes.h"
#include "apps/demo/DemoUi.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonView.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/video/VideoPlayer.h"

#ifndef TINSELLE_MEDIA_DIR
#define TINSELLE_MEDIA_DIR ""
#endif

namespace Demo {
namespace {

using namespace Engine;

const std::string kMedia = TINSELLE_MEDIA_DIR;

WorldText* Label(const std::string& text, Vector2 at, int size) {
  return Ui::WorldCaption(text, at, size, {0.36f, 0.2f, 0.38f, 1});
}

SpriteRenderer* Put(const std::string& name, const SpritePtr& sprite, Vector3 at, float scale = 1.0f,
                    Transform* parent = nullptr) {
  auto* o = SceneObject::Create(name, parent);
  o->GetTransform()->SetLocalPosition(at);
  o->GetTransform()->SetLocalScale({scale, scale, 1});
  auto* r = o->AddComponent<SpriteRenderer>();
  r->SetSprite(sprite);
  return r;
}

/// A rounded box with a ribbon cross, drawn into pixels (the gift).
SpritePtr GiftSprite() {
  constexpr int kSize = 160;
  Image img = Image::Filled(kSize, kSize, Color32{0, 0, 0, 0});
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float dx = std::fmax(std::fabs(x - 79.5f) - 60.0f, 0.0f),
                  dy = std::fmax(std::fabs(y - 89.5f) - 50.0f, 0.0f);
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d > 16.0f) continue;
      Color32 c = d > 11.0f ? Color32{120, 60, 100, 255} : Color32{255, 148, 186, 255};
      if (d <= 11.0f && (std::abs(x - 80) < 12 || std::abs(y - 84) < 10)) c = Color32{255, 226, 120, 255};
      img.Set(x, y, c);
    }
  }
  for (int y = 4; y < 40; ++y)  // the bow on top
    for (int x = 40; x < 120; ++x) {
      const float u = (x - 80) / 38.0f, v = (y - 26) / 16.0f;
      if (std::fabs(u) * 0.8f + v * v < 1.0f && std::fabs(u) > 0.12f) img.Set(x, y, Color32{255, 214, 90, 255});
    }
  return Sprite::Create(Texture::FromImage(img, "gift"));
}

/// A soft ellipse sprite (the bird's body and wings).
SpritePtr EllipseSprite(int w, int h, Color32 fill) {
  Image img = Image::Filled(w, h, Color32{0, 0, 0, 0});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float u = (x + 0.5f) / w * 2 - 1, v = (y + 0.5f) / h * 2 - 1;
      const float d = u * u + v * v;
      if (d <= 1.0f) img.Set(x, y, d > 0.8f ? Color32{110, 70, 110, 255} : fill);
    }
  return Sprite::Create(Texture::FromImage(img));
}

/// Bursts the gift when its landing event arrives: confetti, a click and a count.
class GiftPopper final : public Behaviour {
 public:
  ParticleSystem* confetti = nullptr;
  WorldText* counter = nullptr;
  AudioClipPtr click;

  void Pop() {
    ++pops_;
    if (confetti) {
      confetti->Emit(70);
      // Recolour the fresh confetti in the party palette by rewriting the live particles.
      std::vector<Particle> live;
      confetti->GetParticles(live);
      const Color32 palette[] = {{255, 120, 170, 255}, {255, 214, 90, 255}, {140, 200, 255, 255}, {190, 150, 255, 255}};
      for (size_t i = 0; i < live.size(); ++i) live[i].startColor = palette[i % 4];
      confetti->SetParticles(live);
    }
    if (counter) counter->text = "pops: " + std::to_string(pops_);
    if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(click, 0.8f);
  }

 private:
  int pops_ = 0;
};

AnimationClipPtr DropClip() {
  // 2.5 s, looping: falls for 0.8 s, lands (event "Pop") with a squash, then waits.
  auto clip = std::make_shared<AnimationClip>("drop");
  clip->SetLength(2.5f);
  clip->SetWrapMode(WrapMode::Loop);
  clip->SetCurve(
      "", "localPosition.y",
      AnimationCurve({{0.0f, 4.2f, 0, 0}, {0.8f, 0.0f, -10.5f, 0}, {1.05f, 0.35f, 0, 0}, {1.3f, 0.0f, 0, 0}}));
  clip->SetCurve("", "localScale.x",
                 AnimationCurve::Polyline({{0.0f, 0.9f}, {0.8f, 1.0f}, {0.9f, 1.3f}, {1.2f, 1.0f}}));
  clip->SetCurve("", "localScale.y",
                 AnimationCurve::Polyline({{0.0f, 1.1f}, {0.8f, 1.0f}, {0.9f, 0.72f}, {1.2f, 1.0f}}));
  clip->SetCurve("", "localEulerAngles.z", AnimationCurve::EaseInOut(0.0f, -18.0f, 0.8f, 0.0f));
  clip->SetCurve("", "color.a", AnimationCurve::Polyline({{0.0f, 0.0f}, {0.15f, 1.0f}, {2.3f, 1.0f}, {2.5f, 0.0f}}));
  clip->AddEvent(0.8f, "Pop");
  return clip;
}

AnimationClipPtr FlapClip() {
  auto clip = std::make_shared<AnimationClip>("flap");
  clip->SetCurve("WingL", "localEulerAngles.z", AnimationCurve::Polyline({{0, 20}, {0.2f, -35}, {0.4f, 20}}));
  clip->SetCurve("WingR", "localEulerAngles.z", AnimationCurve::Polyline({{0, -20}, {0.2f, 35}, {0.4f, -20}}));
  clip->SetCurve("Body", "localPosition.y", AnimationCurve::Polyline({{0, 0}, {0.2f, 0.12f}, {0.4f, 0}}));
  return clip;
}

void BuildMotion(Scene&) {
  AnimationEvents::Register("Pop", &GiftPopper::Pop);

  auto* camObj = SceneObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->GetTransform()->SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<Camera>();
  cam->SetOrthographicSize(9.6f);
  cam->SetBackgroundColor({0.95f, 0.92f, 1.0f, 1});

  Label("Motion", {0, 8.3f}, 96);

  // A tween: the heart swings from side to side for ever, easing in and out.
  Label("tween", {0, 6.6f}, 44);
  if (auto heart = Resources::LoadSprite("art/samples/heart")) {
    auto* r = Put("Heart", heart, {-3.4f, 4.9f, 0}, 1.1f);
    Tweens::LocalMoveX(r->GetTransform(), 3.4f, 1.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    Tweens::LocalRotate(r->GetTransform(), {0, 0, -25}, 0.8f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  }

  // An animation with an event: the gift drops, and on landing its event bursts the confetti.
  Label("animation + event + particles", {0, 2.9f}, 44);
  auto* giftRoot = SceneObject::Create("Gift Spot");
  giftRoot->GetTransform()->SetPosition({0, -1.6f, 0});
  auto* gift = Put("Gift", GiftSprite(), {0, 4.2f, 0}, 1.0f, giftRoot->GetTransform());
  auto* confettiObj = SceneObject::Create("Confetti", giftRoot->GetTransform());
  auto* confetti = confettiObj->AddComponent<ParticleSystem>();
  confetti->main.playOnAwake = false;
  confetti->main.loop = false;
  confetti->main.startLifetime = MinMaxCurve::Between(0.8f, 1.5f);
  confetti->main.startSpeed = MinMaxCurve::Between(4.0f, 9.0f);
  confetti->main.startSize = MinMaxCurve::Between(0.26f, 0.46f);
  confetti->main.startRotation = MinMaxCurve::Between(0.0f, 90.0f);
  confetti->main.gravityModifier = 1.1f;
  confetti->main.simulationSpace = ParticleSimulationSpace::World;
  confetti->main.maxParticles = 300;
  confetti->emission.rateOverTime = 0.0f;
  confetti->shape.radius = 0.4f;
  confetti->shape.angle = 55.0f;
  confetti->overLifetime.endColor = {1, 1, 1, 0};
  confetti->overLifetime.endSize = 0.5f;
  confetti->SetSortingOrder(5);
  confetti->SetRandomSeed(2024);
  if (auto star = Resources::LoadSprite("art/samples/star")) confetti->SetSprite(star);

  auto* popper = gift->GetSceneObject()->AddComponent<GiftPopper>();
  popper->confetti = confetti;
  popper->counter = Label("pops: 0", {0, -3.0f}, 40);
  popper->click = AudioClip::Load(kMedia + "/click.wav");
  gift->GetSceneObject()->AddComponent<AudioSource>();
  auto* drop = gift->GetSceneObject()->AddComponent<Animation>();
  drop->AddClip(DropClip());
  drop->SetClip(drop->GetClip("drop"));

  // The skeletal-view stand-in: a bird whose wings are bones posed by the "flap" clip.
  Label("skeletal view", {-2.6f, -4.6f}, 40);
  auto* bird = SceneObject::Create("Bird");
  bird->GetTransform()->SetPosition({-2.6f, -6.6f, 0});
  Put("WingL", EllipseSprite(90, 40, {255, 236, 150, 255}), {-0.55f, 0.2f, 0}, 1.0f, bird->GetTransform())
      ->SetSortingOrder(-1);
  Put("WingR", EllipseSprite(90, 40, {255, 236, 150, 255}), {0.55f, 0.2f, 0}, 1.0f, bird->GetTransform())
      ->SetSortingOrder(-1);
  Put("Body", EllipseSprite(110, 90, {150, 200, 255, 255}), {0, 0, 0}, 1.0f, bird->GetTransform());
  auto* view = bird->AddComponent<SkeletonView>();
  view->AddAnimation(FlapClip());
  view->SetAnimation(0, "flap", true);

  // The video player: the splash clip, looping, shown by a sprite renderer.
  Label("video", {2.6f, -4.6f}, 40);
  auto* screen = SceneObject::Create("Splash Video");
  screen->GetTransform()->SetPosition({2.6f, -6.9f, 0});
  screen->GetTransform()->SetLocalScale({0.75f, 0.75f, 1});
  screen->AddComponent<SpriteRenderer>();
  auto* video = screen->AddComponent<VideoPlayer>();
  video->SetUrl(kMedia + "/splash.clip");
  video->SetLooping(true);

  // And music, quietly, on a loop.
  auto* music = SceneObject::Create("Music")->AddComponent<AudioSource>();
  music->SetClip(AudioClip::Load(kMedia + "/music-loop.wav"));
  music->SetLoop(true);
  music->SetVolume(0.5f);
  music->Play();
}

}  // namespace

void RegisterMotionScene() { SceneManager::Register(kMotionScene, BuildMotion); }

}  // namespace Demo
