/*
 * Runs one frame per Tick: reads the clock once, updates the shared Time state, then walks the
 * phases, running registered systems around the component callbacks of SceneModel. Everything
 * works on one process-wide LoopState, which holds the sorted systems, the clock and the game time
 * not yet used by fixed steps. The sign of a system's order decides whether it runs before or
 * after the components.
 */
#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

struct SystemEntry {
  int id;
  FramePhase phase;
  std::string name;
  FrameLoop::System system;
  int order;
};

struct LoopState {
  std::vector<SystemEntry> systems;
  int nextId = 1;
  std::shared_ptr<IClock> clock = std::make_shared<SteadyClock>();
  bool inFrame = false;
  FramePhase phase = FramePhase::Input;
  bool hasLast = false;
  double last = 0.0;
  double fixedAccumulator = 0.0;
};

LoopState& L() {
  // Allocated once and never freed, so static destructors can still remove systems at exit.
  static auto* state = new LoopState();
  return *state;
}

void RunSystems(FramePhase phase, bool beforeComponents) {
  // Copy: a system may add or remove systems.
  std::vector<SystemEntry> list;
  for (auto& s : L().systems)
    if (s.phase == phase && (s.order < 0) == beforeComponents) list.push_back(s);
  // A system removed during this pass still runs if it comes later in the copied list.
  for (auto& s : list) {
    try {
      s.system();
    } catch (const std::exception& e) {
      Debug::LogException(std::string(e.what()) + " (in the " + s.name + " system)");
    }
  }
}

void RunPhase(FramePhase phase, void (*components)()) {
  L().phase = phase;
  RunSystems(phase, true);
  if (components) components();
  RunSystems(phase, false);
}

}  // namespace

int FrameLoop::AddSystem(FramePhase phase, std::string name, System system, int order) {
  auto& l = L();
  const int id = l.nextId++;
  l.systems.push_back({id, phase, std::move(name), std::move(system), order});
  // Stable, so systems of equal order run in the order they were added.
  std::stable_sort(l.systems.begin(), l.systems.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
  return id;
}

void FrameLoop::RemoveSystem(int id) {
  std::erase_if(L().systems, [id](const SystemEntry& s) { return s.id == id; });
}

void FrameLoop::SetClock(std::shared_ptr<IClock> clock) {
  L().clock = clock ? std::move(clock) : std::make_shared<SteadyClock>();
  // Readings of two clocks don't compare, so the next Tick starts with a delta of zero.
  L().hasLast = false;
}

IClock& FrameLoop::Clock() { return *L().clock; }
bool FrameLoop::InFrame() { return L().inFrame; }
FramePhase FrameLoop::CurrentPhase() { return L().phase; }

void FrameLoop::ResetTime() {
  auto& t = Time::s();
  t = Time::State{};
  L().hasLast = false;
  L().fixedAccumulator = 0.0;
}

void FrameLoop::Tick() {
  auto& l = L();
  auto& t = Time::s();
  const double now = l.clock->Now();
  double unscaled = l.hasLast ? now - l.last : 0.0;
  l.last = now;
  l.hasLast = true;
  // A clock that steps back counts as zero, and a long stall as at most maximumDeltaTime.
  unscaled = std::clamp(unscaled, 0.0, static_cast<double>(t.maximumDeltaTime));

  t.frameCount += 1;
  t.realtime = now;
  t.unscaledDeltaTime = static_cast<float>(unscaled);
  t.deltaTime = static_cast<float>(unscaled * t.timeScale);
  t.unscaledTime += unscaled;
  t.gameTime += t.deltaTime;

  l.inFrame = true;
  RunPhase(FramePhase::Input, nullptr);

  // Physics steps catch up with game time, one fixed step at a time.
  l.fixedAccumulator += t.deltaTime;
  const float frameDelta = t.deltaTime;
  // With 0.05 s gathered and a 0.02 s step this runs twice and carries about 0.01 s over. The step
  // must be above zero for the loop to end.
  while (l.fixedAccumulator >= t.fixedDeltaTime) {
    l.fixedAccumulator -= t.fixedDeltaTime;
    t.inFixedStep = true;
    // Code in a fixed step reads the step length as deltaTime; the frame's value returns
    // afterwards.
    t.deltaTime = t.fixedDeltaTime;
    l.phase = FramePhase::FixedStep;
    RunSystems(FramePhase::FixedStep, true);
    SceneModel::RunFixedUpdate();
    RunSystems(FramePhase::FixedStep, false);
    t.inFixedStep = false;
    t.deltaTime = frameDelta;
  }

  RunPhase(FramePhase::Update, &SceneModel::RunStartAndUpdate);
  RunPhase(FramePhase::Routines, nullptr);
  RunPhase(FramePhase::LateUpdate, &SceneModel::RunLateUpdate);
  RunPhase(FramePhase::Animation, nullptr);
  RunPhase(FramePhase::Render, nullptr);

  l.phase = FramePhase::EndOfFrame;
  RunSystems(FramePhase::EndOfFrame, true);
  SceneModel::ProcessDestroyQueue();
  l.inFrame = false;  // scene switches build outside the frame, like a load between frames
  SceneManager::ProcessPendingLoads();
  // These run after any scene switch and already see InFrame as false.
  RunSystems(FramePhase::EndOfFrame, false);
}

}  // namespace Engine
