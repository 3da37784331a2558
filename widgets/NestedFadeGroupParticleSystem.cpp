/*
 * Fades a particle system by writing the total opacity into its start colour and into the
 * particles already alive. The first update that finds the system also sizes the particle buffer,
 * and later updates reuse it. A system over the limit is flagged then, and OnAlphaChanged leaves
 * it untouched from there on.
 */
#include "widgets/NestedFadeGroupParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <typeindex>

#include "core/app/Log.h"

namespace Nimbra::_2D {

NestedFadeGroupBridgeAttribute NestedFadeGroupParticleSystem::BridgeAttribute() {
  return {{std::type_index(typeid(Engine::ParticleSystem))}};
}

void NestedFadeGroupParticleSystem::GetMissingReferences() {
  if (!system) system = GetComponent<Engine::ParticleSystem>();
  if (system && !sized_) SizeBuffer();
}

void NestedFadeGroupParticleSystem::SizeBuffer() {
  // Set before the outcome is known, so a failed sizing is not retried and its error is logged
  // once.
  sized_ = true;
  const Engine::ParticleSystem& ps = *system;
  int count = 0;
  if (ps.main.loop) {
    count = ps.main.maxParticles;
  } else {
    const Engine::MinMaxCurve& rate = ps.emission.rateOverTime;
    float perSecond = 0;
    bool known = true;
    switch (rate.mode) {
      case Engine::ParticleCurveMode::Constant:
        perSecond = rate.constant;
        break;
      case Engine::ParticleCurveMode::TwoConstants:
        perSecond = rate.constantMax;
        break;
      default:
        known = false;
        break;
    }
    if (known) {
      // Rounded up so that a partial particle has room: 12.5 per second over 1.5 seconds gives
      // 18.75, hence 19 slots.
      count = static_cast<int>(std::ceil(perSecond * ps.main.duration));
    } else {
      Log::ErrorFormat("Can't calculate max particles for mode: {0}", Engine::ToString(rate.mode));
    }
  }
  if (count > kMaxFadedParticles) {
    Log::ErrorFormat("Max particle amount {0} is too high! ParticleSystem will not be faded.", count);
    tooMany_ = true;
    return;
  }
  particles.resize(count > 0 ? static_cast<size_t>(count) : 0);
}

void NestedFadeGroupParticleSystem::OnAlphaChanged(float alphaTotal) {
  if (!system || tooMany_) return;
  Engine::Color c = system->main.startColor;
  c.a = alphaTotal;
  system->main.startColor = c;
  // An unsupported rate mode leaves the buffer empty; new particles still fade through the start
  // colour.
  if (particles.empty()) return;
  // 8-bit channels, each clamped to 0..1 and rounded half to even.
  auto channel = [](float v) { return static_cast<std::uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  const Engine::Color32 c32{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
  const int n = system->GetParticles(particles.data(), static_cast<int>(particles.size()));
  for (int i = 0; i < n; ++i) particles[static_cast<size_t>(i)].startColor = c32;
  // Writes back just the n particles fetched, since the rest of the buffer may be stale.
  system->SetParticles(particles.data(), n);
}

}  // namespace Nimbra::_2D
