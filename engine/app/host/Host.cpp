/*
 * Brings up SDL, the display, the script commands and the engine modules in a fixed order, calls
 * the game's boot function, then repeats one loop until something ends it and shuts down again.
 * Each pass hands SDL's events to SdlEvents, through which HandleWindowEvent turns window and app
 * changes into quit, pause, focus and redraw calls; the script is ticked next, and the frame last.
 * The options given to Run are copied into one process-wide object that Host::Options reads.
 */
#include "engine/app/host/Host.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Random.h"
#include "engine/app/SdlEvents.h"
#include "engine/app/host/ScriptRunner.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/Display.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"

namespace Engine {
namespace {

HostOptions& CurrentOptions() {
  static HostOptions options;
  return options;
}

void HandleWindowEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      Application::Quit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SceneModel::BroadcastApplicationPause(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SceneModel::BroadcastApplicationPause(false);
      break;
    case SDL_RENDER_DEVICE_RESET:
      Display::OnDeviceReset();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        const bool focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        // Passes on changes only, so a repeated focus event is not broadcast twice.
        if (focused != Application::IsFocused()) {
          Application::SetFocused(focused);
          SceneModel::BroadcastApplicationFocus(focused);
        }
      } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        SceneModel::BroadcastApplicationPause(true);
      } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
        SceneModel::BroadcastApplicationPause(false);
        Display::Invalidate();
      } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        Display::Invalidate();  // the window needs its picture again
      }
      break;
    default:
      break;
  }
}

// Sleeps for what is left of the frame's time: at 60 frames a second the budget is about 16.7 ms,
// so a frame that took 6 ms sleeps about 10.7. A frame over budget does not sleep, and a target of
// 0 or less counts as 60.
void SleepToFrameRate(std::chrono::steady_clock::time_point frameStart) {
  const int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
  const auto budget = std::chrono::duration<double>(1.0 / fps);
  const auto spent = std::chrono::steady_clock::now() - frameStart;
  if (spent < budget) std::this_thread::sleep_for(budget - spent);
}

}  // namespace

const HostOptions& Host::Options() { return CurrentOptions(); }

int Host::Run(const HostOptions& options, const std::function<void()>& boot) {
  CurrentOptions() = options;
  // Has to come before the log is opened, because the log's path is built from this folder.
  if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
  Debug::OpenLogFile(Application::PersistentDataPath() + "/logs/" + Application::ProductName() + ".log");
  // Without a given seed the clock's seconds are used, so runs started at different times differ.
  Random::InitState(options.seed ? *options.seed : static_cast<std::uint64_t>(std::time(nullptr)));

  // Done before SDL_Init, which picks the video driver from the environment; the last argument of
  // setenv replaces a value that is already set.
  if (options.headless) {
    // Without these SDL probes X11/Wayland, and audio fails to open without a device.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Application::SetUrlOpener([](const std::string& url) { Debug::Log("headless run: not opening " + url); });
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "could not start SDL: %s\n", SDL_GetError());
    return 2;
  }
  if (!Display::Open({options.width, options.height, options.headless, options.title})) {
    SDL_Quit();
    return 2;
  }
  if (options.fixedDt > 0.0) FrameLoop::SetClock(std::make_shared<SteppingClock>(options.fixedDt));
  // In real time a frame never waits for a picture being decoded (the old look stays a frame
  // longer); with a fixed step every frame waits for them, so runs repeat pixel for pixel.
  TextureCache::SetFrameWait(options.fixedDt > 0.0 ? -1.0 : 0.0);
  // A frame in which nothing visible changed is not drawn again (on a phone, battery).
  Display::SetSkipStillFrames(true);
  const int windowHandler = SdlEvents::AddHandler(HandleWindowEvent);

  RegisterBasicScriptCommands(options.shotsDir);
  InstallEngineModules(options);

  ScriptRunner script;
  const bool scripted = !options.scriptPath.empty();
  if (scripted) {
    std::string error;
    // Loaded before boot, so an unreadable script ends the run before the game has opened a scene.
    if (!script.Load(options.scriptPath, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      Display::Close();
      SDL_Quit();
      return 2;
    }
  }

  boot();

  // Stays 0 unless a script step fails, which makes it 1; the start-up failures above return 2.
  int status = 0;
  while (!Application::IsQuitRequested()) {
    const auto frameStart = std::chrono::steady_clock::now();
    SDL_Event event;
    while (SDL_PollEvent(&event)) SdlEvents::Dispatch(event);
    // Ticked after the events and before the frame, so what a command does is in place when that
    // frame runs. False means the script has ended, well or badly, and either way the run ends
    // with it.
    if (scripted && !script.Tick()) {
      if (script.Failed()) {
        std::fprintf(stderr, "%s\n", script.FailureMessage().c_str());
        status = 1;
      }
      break;
    }
    // The frame is skipped but events are still polled about 20 times a second, so a regained
    // focus or a quit is noticed.
    if (!Application::IsFocused() && !Application::RunInBackground()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      continue;
    }
    FrameLoop::Tick();
    if (options.maxFrames > 0 && Time::FrameCount() >= options.maxFrames) break;
    // Only headless runs in real time are paced here; with a fixed step the next frame starts at
    // once.
    if (options.fixedDt <= 0.0 && options.headless) SleepToFrameRate(frameStart);
  }

  // Comes before UnloadAll, so the scenes still exist while their quit handlers run.
  SceneModel::BroadcastApplicationQuit();
  Preferences::Flush();  // whatever the quit handlers stored reaches the device
  SceneManager::UnloadAll();
  // Both stores fold their logs into their files and close: at rest each file holds everything.
  Preferences::Close();
  SaveFile::CloseDefault();
  // Left in place, it would handle each window event twice in a later Run of the same process.
  SdlEvents::RemoveHandler(windowHandler);
  Display::Close();
  SDL_Quit();
  Debug::Log(std::string("exit status ") + std::to_string(status));
  return status;
}

}  // namespace Engine
