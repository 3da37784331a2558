/*
 * Keeps one preference store for the process and forwards the static calls to it. The first call
 * that needs the store opens it and then installs the autosave system, the event handler and the
 * exit hook, which stay in place after Close. They look the store up afresh each time they run, so
 * a reopened store is covered without installing them again.
 */
#include "engine/storage/Preferences.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/app/Application.h"
#include "engine/app/SdlEvents.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

struct State {
  std::unique_ptr<PreferenceStore> store;
  int systemId = 0;
  int handlerId = 0;
  bool atExit = false;
};

State& S() {
  static auto* state = new State();  // lives for the process: the exit hook still finds it
  return *state;
}

// Window events share the type SDL_WINDOWEVENT, so the subtype decides; a resize, for example,
// saves nothing.
bool SavesOnEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_LOWMEMORY:
      return true;
    case SDL_WINDOWEVENT:
      return e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
             e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_CLOSE;
    default:
      return false;
  }
}

// Each hook has its own guard, so a reopening after Close adds none of them twice.
void InstallHooks() {
  State& s = S();
  if (s.systemId == 0) {
    s.systemId = FrameLoop::AddSystem(
        FramePhase::EndOfFrame, "preference autosave",
        [] {
          // The system outlives Close, so it may find no store; calling Store() here would open
          // one again.
          if (!S().store) return;
          if (Application::IsQuitRequested())
            S().store->Save();
          else
            S().store->SaveIfDue();
        },
        100);
  }
  if (s.handlerId == 0)
    s.handlerId = SdlEvents::AddHandler([](const SDL_Event& e) {
      if (SavesOnEvent(e)) Preferences::Flush();
    });
  if (!s.atExit) {
    s.atExit = true;
    std::atexit([] { Preferences::Flush(); });
  }
}

}  // namespace

PreferenceStore& Preferences::Store() {
  State& s = S();
  if (!s.store) {
    const std::string path = Application::PersistentDataPath() + "/" + PreferenceStore::kDefaultFileName;
    // Game-loop time: a crash loses at most kAutoSaveDelay seconds of play.
    s.store = std::make_unique<PreferenceStore>(path, [] { return Time::RealtimeSinceStartup(); });
    InstallHooks();
  }
  return *s.store;
}

bool Preferences::HasKey(std::string_view key) { return Store().HasKey(key); }
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
void Preferences::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void Preferences::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Preferences::DeleteAll() { Store().DeleteAll(); }
bool Preferences::Save() { return Store().Save(); }

// With nothing pending the save is skipped, so frequent focus changes cost no write.
void Preferences::Flush() {
  if (S().store && S().store->HasUnsavedChanges()) S().store->Save();
}

void Preferences::Close() { S().store.reset(); }

}  // namespace Engine
