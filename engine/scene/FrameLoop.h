#pragma once
// One frame, in order:
//   Input        engine systems read devices and scripts
//   FixedStep    per physics step: physics systems, then FixedUpdate of components
//   Update       Start + Update of components, then Update systems (e.g. the UI event system)
//   Routines     resumed tasks and routines
//   LateUpdate   LateUpdate of components, then LateUpdate systems
//   Animation    tweens, animators, particles
//   Render       cameras and canvases draw
//   EndOfFrame   deferred destruction, then scene switches
// Engine modules add their work as systems of a phase.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Clock.h"

namespace Engine {

enum class FramePhase { Input, FixedStep, Update, Routines, LateUpdate, Animation, Render, EndOfFrame };

class FrameLoop {
 public:
  using System = std::function<void()>;

  /// Adds a system to a phase; lower order runs first (components run at order 0 in the phases
  /// that have them; systems at a negative order run before them). Returns an id.
  static int AddSystem(FramePhase phase, std::string name, System system, int order = 1);
  static void RemoveSystem(int id);

  /// The clock the loop reads once per frame (default: a steady clock).
  static void SetClock(std::shared_ptr<IClock> clock);
  static IClock& Clock();

  /// Runs one frame.
  static void Tick();
  /// True while Tick is running.
  static bool InFrame();
  /// The phase Tick is in (meaningful while InFrame).
  static FramePhase CurrentPhase();
  /// Resets time to zero and forgets the last frame (for tests).
  static void ResetTime();
};

}  // namespace Engine
