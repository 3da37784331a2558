/*
 * Moves, spawns and draws the particles of one emitter. UpdateAll steps the enabled systems
 * through Simulate, which ages and moves what exists, removes the dead, emits along the cycle and
 * then tests the trigger zones; Draw only reads the result. particles_ and inside_ run in parallel
 * by index, so whatever adds or removes in one must do the same in the other. Play and Stop steer
 * emission, while particles already out go on until they die; Pause freezes both.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/app/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr float kGravity = 9.81f;

LiveSet<ParticleSystem>& Live() {
  static auto* live = new LiveSet<ParticleSystem>();  // outlives every component
  return *live;
}

// A soft round dot, made once the first time a particle without a sprite is drawn.
const Texture* DefaultDot() {
  static TexturePtr dot = [] {
    constexpr int kSize = 32;
    Image image = Image::Filled(kSize, kSize, Color32{255, 255, 255, 0});
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Opaque out to 0.6 of the radius, then a straight fade to nothing at the rim: d = 0.8
        // gives (1 - 0.8) * 2.5 = 0.5.
        const float a = Mathf::Clamp01((1.0f - d) * 2.5f);
        image.Set(x, y, Color32{255, 255, 255, static_cast<std::uint8_t>(a * 255.0f)});
      }
    }
    return Texture::FromImage(image, "particle-dot");
  }();
  return dot.get();
}

float LifeFraction(const Particle& p) {
  // 0 at birth, 1 at death: 1 second left of 4 gives 0.75. A lifetime of zero counts as fully
  // aged, which also avoids the division.
  return p.startLifetime > 0.0f ? Mathf::Clamp01(1.0f - p.remainingLifetime / p.startLifetime) : 1.0f;
}

}  // namespace

const char* ToString(ParticleCurveMode mode) {
  switch (mode) {
    case ParticleCurveMode::Constant:
      return "Constant";
    case ParticleCurveMode::Curve:
      return "Curve";
    case ParticleCurveMode::TwoCurves:
      return "TwoCurves";
    case ParticleCurveMode::TwoConstants:
      return "TwoConstants";
  }
  return "Constant";
}

MinMaxCurve MinMaxCurve::Between(float min, float max) {
  MinMaxCurve c(min);
  c.mode = ParticleCurveMode::TwoConstants;
  c.constantMax = max;
  return c;
}

float MinMaxCurve::Evaluate(float u, float t) const {
  // u is the place in the emission cycle and matters to curves; t is the blend between two
  // constants, so 2 and 6 with t = 0.25 give 3.
  switch (mode) {
    case ParticleCurveMode::TwoConstants:
      return constantMin + (constantMax - constantMin) * t;
    case ParticleCurveMode::Curve:
    case ParticleCurveMode::TwoCurves:
      return curve.Evaluate(u);
    case ParticleCurveMode::Constant:
      break;
  }
  return constant;
}

Color32 Particle::GetCurrentColor(const ParticleSystem& system) const {
  const Color over = Color::Lerp(Color::white(), system.overLifetime.endColor, LifeFraction(*this));
  return Color32::From(startColor.ToColor() * over);
}

float Particle::GetCurrentSize(const ParticleSystem& system) const {
  // endSize is a factor of the start size, not a size: a particle of 2 with endSize 0 measures 1
  // at half its life.
  return startSize * Mathf::LerpUnclamped(1.0f, system.overLifetime.endSize, LifeFraction(*this));
}

void ParticleSystem::TriggerModule::SetCollider(int index, ParticleTriggerZone zone) {
  if (index < 0) return;
  // Growing the list can leave default zones in the gap; RunTriggers skips those that have no
  // contains function.
  if (static_cast<int>(zones.size()) <= index) zones.resize(static_cast<size_t>(index) + 1);
  zones[static_cast<size_t>(index)] = std::move(zone);
}

void ParticleSystem::TriggerModule::SetCollider(int index, Collider2D* collider) {
  if (!collider) return;
  Ref<Collider2D> ref(collider);
  // The zone holds a Ref and resolves it at each test, so a collider that is gone or disabled
  // later simply contains nothing.
  SetCollider(index, ParticleTriggerZone{[ref](Vector2 p) {
                Collider2D* c = ref.Get();
                return c && c->IsActiveAndEnabled() && c->OverlapPoint(p);
              }});
}

ParticleSystem::ParticleSystem() {
  AnimationSystem::Install();
  // The range starts at 1 because xorshift never leaves a state of zero.
  SetRandomSeed(static_cast<std::uint32_t>(Random::Range(1, 0x7fffffff)));
}

ParticleSystem::~ParticleSystem() {
  Live().Remove(this);
  RenderRegistry::Unregister(this);
}

void ParticleSystem::OnEnable() {
  Live().Add(this);
  RenderRegistry::Register(this);
  // playOnAwake counts once: enabling again later, or after an explicit Play, does not restart the
  // cycle.
  if (main.playOnAwake && !started_) Play();
  started_ = true;
}

void ParticleSystem::OnDisable() {
  Live().Remove(this);
  RenderRegistry::Unregister(this);
}

void ParticleSystem::SetSortingLayerName(const std::string& name) {
  const int id = SortingLayers::NameToID(name);
  sortingLayerName_ = id >= 0 ? name : "Default";
  sortingLayerId_ = std::max(id, 0);
}

float ParticleSystem::Random01() {
  // xorshift32: small, fast and the same on every machine.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The upper 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1.
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Play() {
  // Resuming keeps the cycle time and the emission remainder, so the effect goes on where it
  // froze.
  if (paused_) {
    paused_ = false;
    playing_ = true;
    return;
  }
  // Play during emission changes nothing; once emission has ended it starts a new cycle beside the
  // particles still alive.
  if (!playing_ || !emitting_) {
    time_ = 0.0f;
    emitAccumulator_ = 0.0f;
  }
  playing_ = true;
  emitting_ = true;
  started_ = true;
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
  // Simulate does not look at playing_, so without a clear the remaining particles still move and
  // age out.
  playing_ = false;
  emitting_ = false;
  paused_ = false;
  time_ = 0.0f;
  emitAccumulator_ = 0.0f;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Pause() {
  if (!IsAlive()) return;
  paused_ = true;
  playing_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
  inside_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

Vector3 ParticleSystem::ToWorld(Vector3 p) const {
  return main.simulationSpace == ParticleSimulationSpace::Local ? GetTransform()->TransformPoint(p) : p;
}

void ParticleSystem::EmitOne() {
  // Births over the limit are dropped, not saved for later.
  if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
  const float u = main.duration > 0.0f ? time_ / main.duration : 0.0f;
  Particle p;
  // The square root spreads births evenly over the disc; a plain random radius would crowd the
  // centre. A draw of 0.25 lands at half the radius.
  const float r = shape.radius * std::sqrt(Random01());
  const float around = Random01() * 2.0f * Mathf::PI;
  Vector3 position{std::cos(around) * r, std::sin(around) * r, 0.0f};
  // The heading is measured from the +y axis, up to angle degrees either way: angle 30 with a draw
  // of 0.75 gives 15 degrees.
  const float heading = (Random01() * 2.0f - 1.0f) * shape.angle * Mathf::Deg2Rad;
  Vector3 direction{-std::sin(heading), std::cos(heading), 0.0f};
  // Each property draws a number even if its mode ignores it, so changing one mode does not shift
  // the random sequence for the others.
  const float speed = main.startSpeed.Evaluate(u, Random01());
  // Positions are stored in the space ToWorld expects: world particles are converted once at
  // birth, local ones at each use and so follow the object.
  if (main.simulationSpace == ParticleSimulationSpace::World) {
    position = GetTransform()->TransformPoint(position);
    direction = GetTransform()->TransformDirection(direction);
  }
  p.position = position;
  p.velocity = direction * speed;
  p.startLifetime = std::max(0.0001f, main.startLifetime.Evaluate(u, Random01()));
  p.remainingLifetime = p.startLifetime;
  p.startSize = main.startSize.Evaluate(u, Random01());
  p.rotation = main.startRotation.Evaluate(u, Random01());
  p.startColor = Color32::From(main.startColor);
  p.randomSeed = rng_;
  particles_.push_back(p);
  // Starts as outside, so a particle born within a zone reports Enter on its first test.
  inside_.push_back(0);
}

void ParticleSystem::Simulate(float seconds) {
  if (paused_ || seconds <= 0.0f) return;
  const float dt = seconds * main.simulationSpeed;

  // Existing particles age, fall and move; the dead leave.
  for (auto& p : particles_) {
    p.remainingLifetime -= dt;
    p.velocity.y -= kGravity * main.gravityModifier * dt;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
  }
  // Walks backwards so that an erase shifts only entries already checked.
  for (size_t i = particles_.size(); i-- > 0;) {
    if (particles_[i].remainingLifetime <= 0.0f) {
      particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(i));
      inside_.erase(inside_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  // Emission over this step of the cycle, one cycle at a time.
  float left = dt;
  // A step may cross the end of the cycle: with duration 1, time 0.9 and 0.3 left, a looping
  // system handles 0.9 to 1.0 and then 0 to 0.2.
  while (emitting_ && left > 0.0f) {
    const float duration = std::max(main.duration, 0.0001f);
    const float a = time_;
    const float b = std::min(duration, a + left);
    // Without this break, left would stop shrinking and the loop would not end.
    if (b <= a && a < duration) break;  // what is left is too small to move the cycle
    left -= b - a;
    if (emission.enabled) {
      // The fraction carries over between steps: 10 per second at 0.0625 s adds 0.625, so the
      // first step emits none and the second reaches 1.25, emits one and keeps 0.25.
      emitAccumulator_ += main.duration > 0 ? emission.rateOverTime.Evaluate(a / duration, 0.5f) * (b - a) : 0.0f;
      const int n = static_cast<int>(emitAccumulator_);
      emitAccumulator_ -= static_cast<float>(n);
      for (const auto& burst : emission.bursts) {
        const float interval = std::max(burst.repeatInterval, 0.0001f);
        // A cycleCount of zero or less repeats without a count limit, ended by the break below.
        // The slice takes in a but not b, so a burst on the border of two slices fires once: of
        // 0.5, 0.75 and 1.0, the slice 0.7 to 0.8 fires only 0.75.
        for (int k = 0; burst.cycleCount <= 0 || k < burst.cycleCount; ++k) {
          const float t = burst.time + static_cast<float>(k) * interval;
          if (t >= b || t > duration) break;
          if (t >= a) Emit(burst.count);
        }
      }
      Emit(n);
    }
    time_ = b;
    if (time_ >= duration) {
      if (main.loop) {
        time_ = 0.0f;
      } else {
        emitting_ = false;
      }
    }
  }

  if (trigger.enabled) RunTriggers();
  // Comes after the triggers, so that particles killed there count as gone.
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::RunTriggers() {
  for (auto& list : triggered_) list.clear();
  // Indexed by the event type's number, so this order has to match the enum's values.
  ParticleTriggerAction actions[4] = {trigger.enter, trigger.exit, trigger.inside, trigger.outside};
  // Kills are only marked here; erasing inside the loop would shift the indices it shares with
  // inside_.
  std::vector<bool> kill(particles_.size(), false);
  bool callback = false;
  for (size_t i = 0; i < particles_.size(); ++i) {
    const Vector3 w = ToWorld(particles_[i].position);
    bool in = false;
    for (const auto& zone : trigger.zones)
      if (zone.contains && zone.contains(w.xy())) in = true;
    // Last step's flag tells crossing from staying: outside then inside is Enter, and the next
    // step still inside is Inside.
    const bool was = inside_[i] != 0;
    inside_[i] = in ? 1 : 0;
    const ParticleTriggerEventType type = in && !was   ? ParticleTriggerEventType::Enter
                                          : !in && was ? ParticleTriggerEventType::Exit
                                          : in         ? ParticleTriggerEventType::Inside
                                                       : ParticleTriggerEventType::Outside;
    const auto action = actions[static_cast<int>(type)];
    if (action == ParticleTriggerAction::Kill) kill[i] = true;
    if (action == ParticleTriggerAction::Callback) {
      triggered_[static_cast<int>(type)].push_back(particles_[i]);
      callback = true;
    }
  }
  for (size_t i = particles_.size(); i-- > 0;) {
    if (!kill[i]) continue;
    particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(i));
    inside_.erase(inside_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Called once per step, after both loops, so a handler that replaces the particles does not
  // disturb them.
  if (callback) OnParticleTrigger.Invoke(*this);
}

int ParticleSystem::GetTriggerParticles(ParticleTriggerEventType type, std::vector<Particle>& out) const {
  out = triggered_[static_cast<int>(type)];
  return static_cast<int>(out.size());
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  out = particles_;
  return static_cast<int>(out.size());
}

int ParticleSystem::GetParticles(Particle* buffer, int size) const {
  // A negative size yields 0, and a null buffer copies nothing but still returns the count that
  // would fit.
  const int n = std::min(size, static_cast<int>(particles_.size()));
  if (buffer) std::copy_n(particles_.begin(), std::max(n, 0), buffer);
  return std::max(n, 0);
}

void ParticleSystem::SetParticles(const Particle* buffer, int count) {
  count = std::clamp(count, 0, main.maxParticles);
  particles_.assign(buffer, buffer + count);
  // Flags stay with their index, so a replaced particle takes over the inside state of its slot;
  // added slots start outside.
  inside_.resize(particles_.size(), 0);
}

void ParticleSystem::UpdateAll(float seconds) {
  Live().ForEach([seconds](ParticleSystem& p) { p.Simulate(seconds); });
}

void ParticleSystem::DrawOverScreen(Camera* camera) { screenCamera_ = camera; }

RenderSpace ParticleSystem::Space() const { return screenCamera_ ? RenderSpace::ScreenOverlay : RenderSpace::World; }

bool ParticleSystem::IsVisibleTo(const Camera& camera) const {
  // With a screen camera set, the system belongs to the overlay and world cameras pass over it.
  return !particles_.empty() && !screenCamera_ && camera.Sees(GetSceneObject()->Layer());
}

RenderSortKey ParticleSystem::SortKey(const Camera* camera) const {
  RenderSortKey key;
  key.layerValue = SortingLayers::GetLayerValueFromID(sortingLayerId_);
  key.orderInLayer = sortingOrder_;
  if (camera) key.distance = GetTransform()->Position().z - camera->GetTransform()->Position().z;
  return key;
}

void ParticleSystem::Draw(const RenderContext& context) {
  if (particles_.empty() || (sprite_ && !sprite_->HasVisiblePixels())) return;
  // Over the screen the world is mapped as the chosen camera sees it (an overlay has no camera).
  Affine2D worldToTarget = context.worldToTarget;
  if (!context.camera) {
    const Camera* view = screenCamera_.Get();
    if (!view) return;
    worldToTarget = view->WorldToTargetPixels();
  }
  Quad2D quad;
  quad.texture = sprite_ ? sprite_->GetTexture().get() : DefaultDot();
  if (sprite_) {
    const Rect r = sprite_->GetRect();
    quad.source =
        SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
  }
  // Local particles grow with the object's x scale, which also sets their height; world particles
  // ignore it.
  const float scale = main.simulationSpace == ParticleSimulationSpace::Local ? GetTransform()->LossyScale().x : 1.0f;
  for (const auto& p : particles_) {
    const Vector3 w = ToWorld(p.position);
    const float size = p.GetCurrentSize(*this) * scale;
    // Local quad space is y down over [0, 1]²; centre it on the particle, y up in the world.
    quad.transform = worldToTarget * Affine2D::Translation(w.x, w.y) * Affine2D::Rotation(p.rotation) *
                     Affine2D::Scale(size, -size) * Affine2D::Translation(-0.5f, -0.5f);
    quad.tint = p.GetCurrentColor(*this).ToColor();
    Draw2D::Quad(quad);
  }
}

}  // namespace Engine
