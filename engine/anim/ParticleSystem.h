#pragma once
// ParticleSystem: emits small sprites that fly, fall and fade. One cycle lasts `duration`
// seconds and repeats while looping; particles come from a rate over time and from bursts at
// given times of the cycle, never more than maxParticles at once. Each starts with a colour,
// size, speed and lifetime (constants or random between two), moves under gravity and is drawn
// through the sprite path on a sorting layer, by the cameras that see its layer or, when it is
// set to draw over the screen, among the screen's overlay canvases. Live particles can be read
// and rewritten, and trigger zones report particles that enter, leave, stay inside or stay
// outside them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Collider2D;
class ParticleSystem;

enum class ParticleCurveMode { Constant, Curve, TwoCurves, TwoConstants };
/// "Constant", "Curve", "TwoCurves", "TwoConstants".
const char* ToString(ParticleCurveMode mode);

/// A value that is a constant, random between two constants, or a curve over the cycle.
struct MinMaxCurve {
  ParticleCurveMode mode = ParticleCurveMode::Constant;
  float constant = 0.0f;
  float constantMin = 0.0f;
  float constantMax = 0.0f;
  AnimationCurve curve;  ///< over the normalized cycle time (Curve mode)

  MinMaxCurve() = default;
  MinMaxCurve(float value) : constant(value), constantMin(value), constantMax(value) {}  // NOLINT
  static MinMaxCurve Between(float min, float max);
  /// The value for a draw t in [0, 1] at normalized time u.
  float Evaluate(float u, float t) const;
};

struct ParticleBurst {
  float time = 0.0f;  ///< seconds into the cycle
  int count = 1;
  int cycleCount = 1;  ///< how many times it fires per cycle (0 = every interval, forever)
  float repeatInterval = 0.01f;
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleTriggerAction { Ignore, Kill, Callback };
enum class ParticleTriggerEventType { Enter, Exit, Inside, Outside };

struct Particle {
  Vector3 position;       ///< in the simulation space
  Vector3 velocity;       ///< units per second
  float rotation = 0.0f;  ///< degrees
  float angularVelocity = 0.0f;
  float startSize = 0.1f;  ///< world units
  Color32 startColor;
  float startLifetime = 1.0f;
  float remainingLifetime = 1.0f;
  std::uint32_t randomSeed = 0;
  /// Colour and size now (start values times the over-lifetime settings).
  Color32 GetCurrentColor(const ParticleSystem& system) const;
  float GetCurrentSize(const ParticleSystem& system) const;
};

/// A region that particle triggers test against; contains is given world points.
struct ParticleTriggerZone {
  std::function<bool(Vector2)> contains;
};

class ParticleSystem : public Behaviour, public IRenderable {
 public:
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    MinMaxCurve startLifetime = 5.0f;
    MinMaxCurve startSpeed = 5.0f;
    MinMaxCurve startSize = 1.0f;
    MinMaxCurve startRotation = 0.0f;  ///< degrees
    Color startColor = Color::white();
    float gravityModifier = 0.0f;  ///< times 9.81 units/s² downwards
    int maxParticles = 1000;
    bool playOnAwake = true;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    float simulationSpeed = 1.0f;
  };
  struct EmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10.0f;  ///< particles per second
    std::vector<ParticleBurst> bursts;
  };
  struct ShapeModule {
    float radius = 0.0f;  ///< particles start anywhere within this circle
    float angle = 25.0f;  ///< degrees either side of the object's up where they fly
  };
  struct OverLifetime {
    Color endColor = Color::white();  ///< colour multiplier reached at the end of life
    float endSize = 1.0f;             ///< size multiplier reached at the end of life
  };
  struct TriggerModule {
    bool enabled = false;
    ParticleTriggerAction enter = ParticleTriggerAction::Ignore;
    ParticleTriggerAction exit = ParticleTriggerAction::Ignore;
    ParticleTriggerAction inside = ParticleTriggerAction::Ignore;
    ParticleTriggerAction outside = ParticleTriggerAction::Ignore;
    /// Puts zone in slot index (slots are added as needed).
    void SetCollider(int index, ParticleTriggerZone zone);
    /// Puts a 2D collider's shape in slot index; null changes nothing. A destroyed or disabled
    /// collider contains nothing.
    void SetCollider(int index, Collider2D* collider);
    std::vector<ParticleTriggerZone> zones;
  };

  ParticleSystem();
  ~ParticleSystem() override;

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  OverLifetime overLifetime;
  TriggerModule trigger;

  /// Starts (or resumes) emitting; a stopped system starts a new cycle.
  void Play();
  /// Ends emission; StopEmittingAndClear also removes the live particles.
  void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  /// Freezes the system, particles and all; Play resumes.
  void Pause();
  /// Removes every live particle.
  void Clear();
  /// Emits count particles now (up to maxParticles).
  void Emit(int count);
  /// True from Play until Stop, or until a non-looping cycle ended and its particles died.
  bool IsPlaying() const { return playing_; }
  bool IsPaused() const { return paused_; }
  bool IsEmitting() const { return emitting_; }
  /// True while playing or while particles remain.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  /// Seconds into the current cycle.
  float Time() const { return time_; }

  /// Copies the live particles into out (resized to their number); returns the count.
  int GetParticles(std::vector<Particle>& out) const;
  /// Copies up to size live particles into buffer; returns how many.
  int GetParticles(Particle* buffer, int size) const;
  /// Replaces the live particles with the first count of buffer (at most maxParticles).
  void SetParticles(const Particle* buffer, int count);
  void SetParticles(const std::vector<Particle>& particles) {
    SetParticles(particles.data(), static_cast<int>(particles.size()));
  }
  /// The particles of the last step that matched a trigger event set to Callback.
  int GetTriggerParticles(ParticleTriggerEventType type, std::vector<Particle>& out) const;
  /// Raised after a step in which some particle matched a trigger event set to Callback.
  Event<ParticleSystem&> OnParticleTrigger;

  /// Picture of each particle; without one a soft round dot is drawn.
  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(const std::string& name);
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  /// Seeds the random draws (each system has its own, so runs repeat).
  void SetRandomSeed(std::uint32_t seed) { rng_ = seed ? seed : 1u; }

  /// With a camera, the particles are drawn over the screen among the overlay canvases (by
  /// sorting layer and order, as they are), where that camera (enabled or not) shows their
  /// world positions; no camera draws them then, so neither do captures. Null gives them back
  /// to the cameras.
  void DrawOverScreen(Camera* camera);
  bool DrawsOverScreen() const { return static_cast<bool>(screenCamera_); }

  /// Advances the system by seconds of game time (the frame system calls this).
  void Simulate(float seconds);
  static void UpdateAll(float seconds);

  // IRenderable
  RenderSpace Space() const override;
  bool IsVisibleTo(const Camera& camera) const override;
  RenderSortKey SortKey(const Camera* camera) const override;
  void Draw(const RenderContext& context) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float Random01();
  void EmitOne();
  void RunTriggers();
  Vector3 ToWorld(Vector3 p) const;

  std::vector<Particle> particles_;
  std::vector<std::uint8_t> inside_;  // per particle: was inside some zone last step
  std::vector<Particle> triggered_[4];
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  bool started_ = false;
  float time_ = 0.0f;
  float emitAccumulator_ = 0.0f;
  std::uint32_t rng_ = 0x9e3779b9u;
  SpritePtr sprite_;
  Ref<Camera> screenCamera_;
  std::string sortingLayerName_ = "Default";
  int sortingLayerId_ = 0;
  int sortingOrder_ = 0;
};

}  // namespace Engine
