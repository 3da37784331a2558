#pragma once
// Frame timing, read by game code. Written only by the frame loop.
namespace Engine {

class Time {
 public:
  /// Scaled seconds of the last frame (0 while paused by TimeScale 0).
  static float DeltaTime() { return s().deltaTime; }
  static float UnscaledDeltaTime() { return s().unscaledDeltaTime; }
  /// Seconds per physics step (default 0.02). Inside FixedUpdate DeltaTime returns it too.
  static float FixedDeltaTime() { return s().fixedDeltaTime; }
  static void SetFixedDeltaTime(float seconds) { s().fixedDeltaTime = seconds > 0.0001f ? seconds : 0.0001f; }
  static float TimeScale() { return s().timeScale; }
  static void SetTimeScale(float scale) { s().timeScale = scale < 0.0f ? 0.0f : scale; }
  /// Longest frame the loop accounts for; longer frames are treated as this long.
  static float MaximumDeltaTime() { return s().maximumDeltaTime; }
  static void SetMaximumDeltaTime(float seconds) { s().maximumDeltaTime = seconds; }
  /// Scaled game time since start-up.
  static double GameTime() { return s().gameTime; }
  static double UnscaledTime() { return s().unscaledTime; }
  /// Seconds since start-up by the loop's clock, regardless of time scale.
  static double RealtimeSinceStartup() { return s().realtime; }
  static int FrameCount() { return s().frameCount; }
  static bool InFixedStep() { return s().inFixedStep; }

 private:
  friend class FrameLoop;
  struct State {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    int frameCount = 0;
    bool inFixedStep = false;
  };
  static State& s() {
    static State state;
    return state;
  }
};

}  // namespace Engine
