#pragma once
// Ease curves: how a tween moves from its start (0) to its end (1) over its time. Back and
// elastic curves overshoot, so values outside 0..1 are expected.
namespace Engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The curve's value at t (0..1; t is clamped). Every curve gives 0 at 0 and 1 at 1.
float EvaluateEase(Ease ease, float t);
/// The ease new tweens get unless told otherwise: OutQuad (quick start, soft landing).
constexpr Ease kDefaultEase = Ease::OutQuad;

}  // namespace Engine
