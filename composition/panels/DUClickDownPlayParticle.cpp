/*
 * Polls mouse and touch each frame and moves this one object to the press, so a new press takes
 * over the earlier burst.
 */
#include "composition/panels/DUClickDownPlayParticle.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

void DUClickDownPlayParticle::Update() {
  if (Engine::Input::GetMouseButtonDown(0)) {
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    PlayAt({mouse.x, mouse.y});
  }
  // Needs exactly one finger, so a second finger landing beside the first starts nothing.
  if (Engine::Input::TouchSupported() && Engine::Input::TouchCount() == 1 &&
      Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began) {
    PlayAt(Engine::Input::GetTouch(0).position);
  }
}

void DUClickDownPlayParticle::PlayAt(Engine::Vector2 screen) {
  Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return;
  Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  // Replaces the depth from the conversion, keeping the burst at -1 wherever the camera stands.
  world.z = kBurstZ;
  GetTransform()->SetPosition(world);
  if (auto* particles = GetComponent<Engine::ParticleSystem>()) {
    particles->Stop();
    particles->Play();
  }
}
