#pragma once
// DUParachute1: a variant of the parachute gated by advertising revenue instead of the fill of
// the second video unit. It tries a drop when it starts, after every granted reward, and every
// maxTime seconds after the previous parachute left; a try needs the parachute off screen and
// the session's revenue × 1000 above maxHighValue. It logs no analytics events. Its skeletal view,
// when it has one, loops "IDIE" while falling and plays "dakai" when tapped.
#include <string>

#include "engine/anim/SkeletonView.h"
#include "rewards/gifts/DUParachute.h"

class DUParachute1 : public DUParachute {
 public:
  static constexpr const char* kIdleAnimation = "IDIE";
  static constexpr const char* kOpenAnimation = "dakai";

  /// The timer runs (set when a parachute has left the screen).
  bool startTime = false;
  /// The revenue threshold, in thousandths (the creator's setting).
  float maxHighValue = 0;
  Engine::Ref<Engine::SkeletonView> skeleton;

  /// One try (see the class comment).
  void TryDrop();
  void DOMoveComplete() override;
  void OnParachuteClick() override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

 private:
  void OnUserEarnedReward(const std::string& unit);
};
