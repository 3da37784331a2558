#pragma once
// NestedFadeGroupParticleSystem: applies a fade group's opacity to a particle system: to the
// alpha of its start colour and, through a buffer sized once, to its live particles.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "widgets/NestedFadeGroup.h"

namespace Nimbra::_2D {

class NestedFadeGroupParticleSystem : public NestedFadeGroupBase {
 public:
  /// Systems needing more particles than this are not faded.
  static constexpr int kMaxFadedParticles = 1000;

  Engine::Ref<Engine::ParticleSystem> system;
  std::vector<Engine::Particle> particles;

  static NestedFadeGroupBridgeAttribute BridgeAttribute();

  /// True when the system needs too many particles and is left alone.
  bool FadingDisabled() const { return tooMany_; }

  void GetMissingReferences() override;
  void OnAlphaChanged(float alphaTotal) override;

 private:
  void SizeBuffer();
  bool sized_ = false;
  bool tooMany_ = false;
};

}  // namespace Nimbra::_2D
