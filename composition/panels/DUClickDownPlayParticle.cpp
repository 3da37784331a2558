/*
 * Turns a new press into a particle burst: Update detects the mouse click or touch, and PlayAt
 * moves the object there, reseeds its particle system through BurstSeed and restarts it.
 */
#include "composition/panels/DUClickDownPlayParticle.h"

#include <cmath>

#include "engine/anim/ParticleSystem.h"
#include "engine/app/Random.h"
#include "engine/input/Input.h"

void DUClickDownPlayParticle::Update() {
  if (Engine::Input::GetMouseButtonDown(0)) {
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    PlayAt({mouse.x, mouse.y});
  }
  // The count must be exactly one, so a second finger landing beside the first starts no burst.
  if (Engine::Input::TouchSupported() && Engine::Input::TouchCount() == 1 &&
      Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began) {
    PlayAt(Engine::Input::GetTouch(0).position);
  }
}

std::uint32_t DUClickDownPlayParticle::BurstSeed(Engine::Vector2 screen) {
  // splitmix64 over the game's seed and the whole pixel touched.
  const auto px = static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::lround(screen.x)));
  // Going through 32 bits keeps a negative coordinate from spilling its sign into the x half.
  // Pixel (2, 3) packs to 0x0000000200000003.
  const auto py = static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::lround(screen.y)));
  std::uint64_t z = Engine::Random::Seed() ^ (px << 32 | py);
  z += 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  z ^= z >> 31;
  return static_cast<std::uint32_t>(z) | 1u;  // never 0
}

void DUClickDownPlayParticle::PlayAt(Engine::Vector2 screen) {
  Engine::Camera* view = camera ? camera.Get() : Engine::Camera::main();
  if (!view) return;
  Engine::Vector3 world = view->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  world.z = kBurstZ;
  GetTransform()->SetPosition(world);
  if (auto* particles = GetComponent<Engine::ParticleSystem>()) {
    // The system is stopped and cleared before it gets the seed, so the whole burst draws from it.
    particles->Stop(Engine::ParticleStopBehavior::StopEmittingAndClear);
    particles->SetRandomSeed(BurstSeed(screen));
    particles->Play();
  }
}
