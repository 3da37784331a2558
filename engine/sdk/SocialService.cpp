/*
 * Simulates a social service around one static State. Init stores the hide callback at once but
 * posts its completion to the main thread, and ActivateApp records nothing until that completion
 * has run.
 */
#include "engine/sdk/SocialService.h"

#include "engine/app/Debug.h"
#include "engine/sdk/SdkEventLog.h"
#include "engine/tasks/MainThread.h"

namespace Engine {
namespace {

struct State {
  bool initialized = false;
  bool initializing = false;
  std::function<void(bool)> onHide;
  unsigned generation = 0;  // a Reset between Init and its completion drops the completion
};
State& S() {
  static State s;
  return s;
}

}  // namespace

void SocialService::Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHide) {
  State& s = S();
  s.onHide = std::move(onHide);
  s.initializing = true;
  const unsigned generation = s.generation;
  MainThread::Post([done = std::move(onInitComplete), generation] {
    State& st = S();
    // If Init ran at generation 0 and Reset then made it 1, the posted completion still carries 0
    // and stops here.
    if (st.generation != generation) return;
    // Set before done runs, so the completion callback can itself call ActivateApp.
    st.initialized = true;
    st.initializing = false;
    SdkEventLog::Append("social", {{"init", "complete"}});
    if (done) done();
  });
}

bool SocialService::IsInitialized() { return S().initialized; }

bool SocialService::ActivateApp() {
  if (!S().initialized) {
    Debug::LogWarning("the social service is not initialised; app activation not recorded");
    return false;
  }
  return SdkEventLog::Append("social", {{"event", "activateApp"}});
}

void SocialService::SimulateHide(bool gameShown) {
  // Works as soon as Init was called, even before its completion.
  if (S().onHide) S().onHide(gameShown);
}

void SocialService::Reset() {
  State& s = S();
  s.initialized = s.initializing = false;
  s.onHide = nullptr;
  ++s.generation;
}

}  // namespace Engine
