// Particle systems: how many particles rate, bursts and the cap let out, their life cycle,
// reading and writing live particles, and trigger zones.
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::ParticleBurst;
using Engine::ParticleSystem;

// Checks particle counts, life cycle, start values, buffer access and trigger zones. Make builds a
// system that emits nothing by itself, and each test then switches on just what it examines. Some
// tests run the system through engine frames with Step, while others call Emit and Simulate
// directly to control the exact time.
class ParticleSystemTest : public Testing::EngineFixture {
 protected:
  ParticleSystem* Make(bool loop = false) {
    auto* ps = Engine::SceneObject::Create("Sparkles")->AddComponent<ParticleSystem>();
    ps->main.loop = loop;
    ps->main.duration = 1.0f;
    // Longer than any of the counting cases, so there the live count equals the number emitted.
    ps->main.startLifetime = 10.0f;
    ps->main.startSpeed = 0.0f;
    ps->emission.rateOverTime = 0.0f;
    // A fixed seed makes the random start values repeat from run to run.
    ps->SetRandomSeed(7);
    return ps;
  }
};

TEST_F(ParticleSystemTest, RateBurstsAndTheCapDecideTheCount) {
  struct Case {
    const char* name;
    float rate;
    std::vector<ParticleBurst> bursts;
    int maxParticles;
    bool loop;
    float seconds;
    int count;
  };
  // The repeating burst fires 5 particles at 0.2, 0.3 and 0.4 s, which is 15 per cycle and 30 in
  // two cycles. In the cap case 30 + 30 = 60 is cut to 40.
  const Case cases[] = {
      {"rate for a cycle", 10, {}, 1000, false, 1.0f, 10},
      {"rate stops after a cycle", 10, {}, 1000, false, 3.0f, 10},
      {"rate goes on when looping", 10, {}, 1000, true, 2.5f, 25},
      {"one burst", 0, {{0.0f, 30}}, 1000, false, 0.5f, 30},
      {"burst later in the cycle", 0, {{0.6f, 5}}, 1000, false, 0.5f, 0},
      {"burst repeats per cycle", 0, {{0.2f, 5, 3, 0.1f}}, 1000, true, 2.0f, 30},
      {"cap", 0, {{0.0f, 30}, {0.5f, 30}}, 40, false, 1.0f, 40},
      {"rate and burst share the cap", 100, {{0.0f, 20}}, 50, false, 1.0f, 50},
  };
  for (const auto& c : cases) {
    ParticleSystem* ps = Make(c.loop);
    ps->emission.rateOverTime = c.rate;
    ps->emission.bursts = c.bursts;
    ps->main.maxParticles = c.maxParticles;
    Step(1);
    StepSeconds(c.seconds);
    // With a rate, the last particle may fall on either side of the final frame, so one more or
    // less is accepted; bursts must match exactly.
    EXPECT_NEAR(ps->ParticleCount(), c.count, c.rate > 0 ? 1 : 0) << c.name;
    // Removed at once, so that systems from earlier cases are not stepped along with the later
    // ones.
    Engine::DestroyImmediate(ps->GetSceneObject());
  }
}

TEST_F(ParticleSystemTest, PlayingEndsWhenTheLastParticleDies) {
  ParticleSystem* ps = Make();
  ps->main.startLifetime = 0.5f;
  ps->emission.bursts = {{0.0f, 3}};
  Step(2);
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_EQ(ps->ParticleCount(), 3);
  StepSeconds(1.2);  // the cycle ended at 1 s, the particles died at 0.5 s
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_FALSE(ps->IsAlive());

  // Playing a finished system starts a new cycle, so the burst at time zero fires again.
  ps->Play();
  Step(1);
  EXPECT_EQ(ps->ParticleCount(), 3);
  ps->Stop();
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_TRUE(ps->IsAlive());  // stopping lets the live ones finish
  ps->Stop(Engine::ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, StartValuesGravityAndPause) {
  ParticleSystem* ps = Make();
  // Alpha 0.5 becomes 0.5 * 255 = 127.5, which rounds to 128.
  ps->main.startColor = {1, 0, 0, 0.5f};
  ps->main.startSize = Engine::MinMaxCurve::Between(0.2f, 0.4f);
  ps->main.startSpeed = 2.0f;
  // Without a spread angle the whole start speed goes into y, which the velocity check relies on.
  ps->shape.angle = 0.0f;
  ps->main.gravityModifier = 1.0f;
  ps->Emit(20);
  std::vector<Engine::Particle> live;
  ASSERT_EQ(ps->GetParticles(live), 20);
  for (const auto& p : live) {
    EXPECT_EQ(p.startColor, (Engine::Color32{255, 0, 0, 128}));
    EXPECT_GE(p.startSize, 0.2f);
    EXPECT_LE(p.startSize, 0.4f);
    EXPECT_FLOAT_EQ(p.velocity.y, 2.0f);
  }
  ps->Simulate(0.5f);
  ps->GetParticles(live);
  // Gravity takes 9.81 * 0.5 = 4.905 from the start speed of 2, leaving -2.905.
  EXPECT_NEAR(live[0].velocity.y, 2.0f - 9.81f * 0.5f, 1e-4);
  ps->Pause();
  // Simulate must not move a paused system; the positions are compared with those read before the
  // pause.
  ps->Simulate(1.0f);
  std::vector<Engine::Particle> paused;
  ps->GetParticles(paused);
  EXPECT_EQ(paused[0].position, live[0].position);
}

TEST_F(ParticleSystemTest, LiveParticlesCanBeRewritten) {
  ParticleSystem* ps = Make();
  ps->main.maxParticles = 4;
  ps->Emit(3);
  Engine::Particle buffer[8];
  // Returns how many were copied, here the 3 live ones and not the buffer's size of 8.
  const int n = ps->GetParticles(buffer, 8);
  ASSERT_EQ(n, 3);
  for (int i = 0; i < n; ++i) buffer[i].startColor = {10, 20, 30, 40};
  ps->SetParticles(buffer, n);
  std::vector<Engine::Particle> live;
  ps->GetParticles(live);
  for (const auto& p : live) EXPECT_EQ(p.startColor, (Engine::Color32{10, 20, 30, 40}));
  ps->SetParticles(buffer, 8);  // more than the cap keeps the cap
  EXPECT_EQ(ps->ParticleCount(), 4);
  // Four particles are live, but no more are copied than the caller says there is room for.
  EXPECT_EQ(ps->GetParticles(buffer, 2), 2);
}

TEST_F(ParticleSystemTest, TriggerZonesReportEnterAndExitAndCanKill) {
  ParticleSystem* ps = Make();
  // One unit per second straight up: 15 steps of 0.1 s reach y = 1.5, so each particle enters the
  // band after 0.5 and leaves it after 1.0.
  ps->main.startSpeed = 1.0f;
  ps->shape.angle = 0.0f;
  ps->trigger.enabled = true;
  ps->trigger.enter = Engine::ParticleTriggerAction::Callback;
  ps->trigger.exit = Engine::ParticleTriggerAction::Callback;
  // A band from y = 0.5 to y = 1.0 that the particles fly up through.
  ps->trigger.SetCollider(0, {[](Engine::Vector2 p) { return p.y > 0.5f && p.y < 1.0f; }});
  // Summed over all callbacks, so a particle reported twice would push a total past 5.
  int entered = 0, exited = 0;
  ps->OnParticleTrigger.AddListener([&](ParticleSystem& s) {
    std::vector<Engine::Particle> list;
    entered += s.GetTriggerParticles(Engine::ParticleTriggerEventType::Enter, list);
    exited += s.GetTriggerParticles(Engine::ParticleTriggerEventType::Exit, list);
  });
  ps->Emit(5);
  for (int i = 0; i < 15; ++i) ps->Simulate(0.1f);
  EXPECT_EQ(entered, 5);
  EXPECT_EQ(exited, 5);

  // The same band as a box collider: particles inside it are killed.
  ps->Clear();
  auto* band = Engine::SceneObject::Create("Band")->AddComponent<Engine::BoxCollider2D>();
  // A centre at 0.75 with height 0.5 spans y from 0.5 to 1.0, as the function zone did.
  band->GetTransform()->SetPosition({0, 0.75f, 0});
  band->SetSize({4, 0.5f});
  ps->trigger.SetCollider(0, band);
  // A null collider adds no zone, so the count stays at one.
  ps->trigger.SetCollider(1, nullptr);
  EXPECT_EQ(ps->trigger.zones.size(), 1u);
  ps->trigger.inside = Engine::ParticleTriggerAction::Kill;
  ps->trigger.enter = Engine::ParticleTriggerAction::Kill;
  ps->Emit(5);
  // Eight steps end at y = 0.8, still inside the band, so only the kill action can bring the count
  // to zero.
  for (int i = 0; i < 8; ++i) ps->Simulate(0.1f);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_EQ(std::string(Engine::ToString(Engine::ParticleCurveMode::TwoConstants)), "TwoConstants");
}

}  // namespace
