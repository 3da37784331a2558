/*
 * Puts the engine's global state into a known start before each test and clears it afterwards.
 * Game time comes from a stepping clock, so it moves only as the helpers tick the frame loop.
 * LogCapture gathers log messages through a listener, under a mutex shared by all captures.
 */
#include "tests/support/EngineFixture.h"

#include <mutex>
#include <thread>

#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/Time.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"

namespace Testing {

namespace {
std::mutex& CaptureMutex() {
  static std::mutex m;
  return m;
}
}  // namespace

// The listener holds this, so the object must stay where it is and the destructor must remove the
// listener.
LogCapture::LogCapture() {
  id_ = Engine::Debug::AddListener([this](Engine::LogType type, std::string_view message) {
    std::lock_guard lock(CaptureMutex());
    entries_.push_back({type, std::string(message)});
  });
}

LogCapture::~LogCapture() { Engine::Debug::RemoveListener(id_); }

bool LogCapture::Contains(Engine::LogType type, const std::string& text) const {
  std::lock_guard lock(CaptureMutex());
  for (const auto& e : entries_)
    if (e.type == type && e.message.find(text) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(Engine::LogType type) const {
  std::lock_guard lock(CaptureMutex());
  int n = 0;
  for (const auto& e : entries_) n += e.type == type;
  return n;
}

void EngineFixture::SetUp() {
  Engine::Debug::SetConsoleEnabled(false);
  Engine::SceneManager::UnloadAll();
  clock = std::make_shared<Engine::SteppingClock>(kFrame);
  Engine::FrameLoop::SetClock(clock);
  Engine::FrameLoop::ResetTime();
  Engine::Time::SetTimeScale(1.0f);
}

void EngineFixture::TearDown() {
  // Nothing a test leaves behind may run in the next one: suspended tasks, tweens, input.
  Engine::Tasks::ResetForTests();
  Engine::Tweens::ResetForTests();
  Engine::Input::ResetForTests();
  Engine::SceneManager::UnloadAll();
  Engine::FrameLoop::SetClock(nullptr);
  Engine::Debug::SetConsoleEnabled(true);
}

void EngineFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) Engine::FrameLoop::Tick();
}

void EngineFixture::StepSeconds(double seconds) {
  // The small slack absorbs rounding: sixty steps of 1/60 may add up to just under 1.0, which
  // would otherwise cost an extra frame.
  const double end = Engine::Time::GameTime() + seconds - 1e-9;
  // Ends the loop after a million ticks if game time does not advance.
  int guard = 0;
  while (Engine::Time::GameTime() < end && guard++ < 1000000) Engine::FrameLoop::Tick();
}

bool EngineFixture::WaitForWork(const std::function<bool()>& done, std::chrono::seconds limit) {
  const double step = clock->Step();
  // With a step of zero, ticks still run the frame loop but game time stands still.
  clock->SetStep(0.0);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    Engine::FrameLoop::Tick();
    if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  clock->SetStep(step);
  // Asked once more, so work finished by the last tick counts even if the deadline has passed.
  return done();
}

}  // namespace Testing
