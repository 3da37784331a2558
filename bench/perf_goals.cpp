// The performance goals of the game in one run, measured on the game's own screens with the
// content they ship: a new player's first play from the title (Play -> creator, a look put on,
// every tab, back to the main screen, 100 and then 300 stickers dragged about, back into the
// creator), on the software renderer and on OpenGL (Mesa llvmpipe), both headless under SDL's
// offscreen driver. Every figure is a ratio against a reference measured the same way in the
// same run, so the table means the same on a fast and a slow machine. Run in a Release build
// (make bench); prints one row per goal with the figure reached and whether it is met.
//
//   scene change   tap -> the next screen taking input (its loading panel gone), the slowest of
//                  Play -> creator, creator -> main, main -> creator; and its longest frame
//   main decodes   pictures decoded on the main thread after the first frame of the whole play
//   peak memory    process memory at its peak over the play / after the first frame
//   creator still  p99 frame of the dressed creator with nothing moving / an empty scene
//   drag 100, 300  p99 frame while a sticker is dragged over 100 / 300 placed objects / the same
//                  empty scene
//   kept frames    the screen after each drag (the still part of the frame copied from the picture
//                  kept of it) is byte for byte the same frame drawn directly
//   idle CPU       process CPU per idle second on the title, creator and main screen with still
//                  frames skipped / the same screen drawing every frame (as before); the title
//                  twice: while its decorations move, and once they have come to rest
//   save change    CPU of adding and removing one object with its file writes at 10,000 objects
//                  / at 10 (and, for information, the same without the writes)
//   prefs read     Prefs::GetBool of a stored key / a plain map look-up (key built, value copied)
//   CSV import     import of 20,000 keys in six languages / Python's csv module writing JSON
//
// Frames are paced at 60 a second on the real clock, as on a phone; a frame's time is its wall
// time up to a one-pixel read-back, so the renderer has really finished it. The empty scene is
// drawn every frame (a reference frame that costs its clear and present). The empty scene and
// each drag are timed three times over and the lowest p99 counts: on a shared machine a burst of
// another process lands in one of them rather than in all three, on either side of the ratio.
// Every timed screen is saved as a PNG in build/bench/shots and checked not to be blank.
#include <SDL.h>
#include <malloc.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "bench/BenchScreens.h"
#include "composition/main/MainCatalogue.h"
#include "composition/main/MainScene.h"
#include "core/localization/Localization.h"
#include "core/prefs/Prefs.h"
#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/SdlEvents.h"
#include "engine/app/host/Host.h"
#include "engine/app/host/ScriptRunner.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/FrameCache.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/UiModule.h"
#include "game/FrameworkServices.h"
#include "game/GameInfo.h"
#include "game/GameScenes.h"
#include "game/shared/IdleRest.h"
#include "save/DUSerialization.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kScreenW = 540, kScreenH = 960;
constexpr const char* kEmptyScene = "PerfEmpty";
constexpr double kFrameBudget = 1.0 / 60.0;
constexpr int kTimings = 3;  // of the empty scene and of each drag; the lowest p99 counts

double Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

double ThreadCpu() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec + ts.tv_nsec * 1e-9;
}

double ProcessCpu() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec + ts.tv_nsec * 1e-9;
}

std::size_t RssBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5));
  return v[i];
}

double Median(std::vector<double> v) { return Percentile(std::move(v), 0.5); }

struct Row {
  std::string goal;
  std::string target;
  double figure;
  bool pass;
  std::string detail;
};
std::vector<Row> rows;

void Report(std::string goal, std::string target, double figure, bool pass, std::string detail) {
  std::printf("  %-20s %8.2f  %s  (%s)\n", goal.c_str(), figure, pass ? "pass" : "FAIL", detail.c_str());
  std::fflush(stdout);
  rows.push_back({std::move(goal), std::move(target), figure, pass, std::move(detail)});
}

std::string Format(const char* fmt, double a, double b = 0, double c = 0, double d = 0) {
  char buf[256];
  std::snprintf(buf, sizeof buf, fmt, a, b, c, d);
  return buf;
}

// ---- playing the game ----

std::string shotsDir;
std::size_t peakRss = 0;

/// Draws of the frames drawn while counting, and how many of them came from the kept picture.
struct KeptDraws {
  long draws = 0, copied = 0, frames = 0;
};
KeptDraws* counting = nullptr;

/// One frame as the player gets it: input, the frame, the renderer finished (one pixel read
/// back), then the rest of the 60th of a second slept. Returns the frame's wall seconds.
double Frame() {
  const auto start = Clock::now();
  SDL_Event event;
  while (SDL_PollEvent(&event)) Engine::SdlEvents::Dispatch(event);
  const long still = Engine::Display::StillFrames();
  Engine::FrameLoop::Tick();
  if (counting && Engine::Display::StillFrames() == still) {
    counting->draws += Engine::FrameCache::LastFrame().draws;
    counting->copied += Engine::FrameCache::LastFrame().copied;
    ++counting->frames;
  }
  std::uint32_t pixel = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(Engine::Display::Renderer(), &one, SDL_PIXELFORMAT_RGBA8888, &pixel, 4);
  const double wall = Since(start);
  peakRss = std::max(peakRss, RssBytes());
  if (wall < kFrameBudget) std::this_thread::sleep_for(std::chrono::duration<double>(kFrameBudget - wall));
  return wall;
}

/// Runs script lines (the scenario commands: tap-object, drag, wait, frames, ...), one frame per
/// step; every frame's wall time goes to frames when given. False when a step failed.
bool Play(const std::string& script, std::vector<double>* frames = nullptr) {
  Engine::ScriptRunner runner;
  runner.LoadText(script, "walk");
  for (int guard = 0; guard < 60 * 120; ++guard) {
    if (!runner.Tick()) {
      if (runner.Failed()) std::fprintf(stderr, "perf_goals: %s\n", runner.FailureMessage().c_str());
      return !runner.Failed();
    }
    const double wall = Frame();
    if (frames) frames->push_back(wall);
  }
  return false;
}

bool Exists(const std::string& path) {
  Engine::SceneObject* o = Engine::FindObjectByPath(path);
  return o && o->ActiveInHierarchy();
}

/// Frames until the scene is open and its loading panel gone; the seconds from the tap to the
/// end of that frame and the longest frame on the way.
struct Change {
  double seconds = -1;
  double longestFrame = 0;
};

Change ChangeScene(const std::string& tapPath, const std::string& scene) {
  Change c;
  std::vector<double> frames;
  const auto start = Clock::now();
  if (!Play("tap-object " + tapPath, &frames)) return c;
  for (int guard = 0; guard < 60 * 20; ++guard) {
    const bool open = Engine::SceneManager::GetActiveScene().Name() == scene;
    if (open && !Engine::FindObjectByPath("LoadingPanel(Clone)")) {
      c.seconds = Since(start);
      break;
    }
    frames.push_back(Frame());
  }
  for (double f : frames) c.longestFrame = std::max(c.longestFrame, f);
  return c;
}

/// Process CPU seconds per second of frames on the screen as it is; drawn gets the share of
/// the frames that were drawn.
double IdleCpuPerSecond(double* drawn = nullptr, int frames = 120) {
  for (int i = 0; i < 10; ++i) Frame();
  const double cpu0 = ProcessCpu();
  const long still = Engine::Display::StillFrames();
  const auto start = Clock::now();
  for (int i = 0; i < frames; ++i) Frame();
  if (drawn) *drawn = 1.0 - static_cast<double>(Engine::Display::StillFrames() - still) / frames;
  return (ProcessCpu() - cpu0) / Since(start);
}

struct Idle {
  double on = 0, off = 0, drawn = 0;
};

/// Idle CPU with still frames skipped against drawing every frame, on the screen now shown.
Idle IdleCpuOnAndOff() {
  Idle idle;
  Engine::Display::SetSkipStillFrames(false);
  idle.off = IdleCpuPerSecond();
  Engine::Display::SetSkipStillFrames(true);
  idle.on = IdleCpuPerSecond(&idle.drawn);
  return idle;
}

std::vector<double> StillFrames(int count = 180) {
  std::vector<double> frames;
  for (int i = 0; i < 10; ++i) Frame();
  for (int i = 0; i < count; ++i) frames.push_back(Frame());
  return frames;
}

DUMainScrollView* StickerList() {
  for (auto* list : MainScene::instance()->mainPanel->GetComponentsInChildren<DUMainScrollView>(true))
    if (list->dataName == "StickerItems") return list;
  return nullptr;
}

/// Places one sticker as a press on a tile of the catalogue does: the tiles on screen in turn.
void PlaceOne(int i) {
  DUMainScrollView* list = StickerList();
  if (!list) return;
  std::vector<DUMainItem*> shown;
  for (DUMainItem* tile : list->GetComponentsInChildren<DUMainItem>(true))
    if (tile->GetSceneObject()->ActiveInHierarchy() && tile->objectTemplate) shown.push_back(tile);
  if (shown.empty()) return;
  DUMainItem* tile = shown[static_cast<std::size_t>(i) % shown.size()];
  list->OnClick(*tile, tile->objectTemplate);
}

/// Objects placed on the main screen's picture.
int OnThePicture() { return MainScene::instance()->stickerParent->GetTransform()->ChildCount(); }

/// The rating prompt the main screen may open over everything is answered "later".
void DismissRating() {
  MainScene* scene = MainScene::instance();
  Engine::SceneObject* panel = scene ? scene->ratingPanel.Get() : nullptr;
  if (panel && panel->ActiveSelf()) panel->SetActive(false);
}

bool UseRenderer(const char* driver) {
  Engine::SceneManager::UnloadAll();
  Engine::Display::Close();
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
  if (!Engine::Display::Open({kScreenW, kScreenH, true, "perf"})) return false;
  Engine::Display::SetSkipStillFrames(true);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(Engine::Display::Renderer(), &info);
  return std::string(info.name) == driver;
}

struct Figures {
  std::vector<Change> changes;
  int mainDecodes = -1;
  double memory = 0;
  std::size_t memoryStart = 0, memoryPeak = 0;
  double emptyP99 = 0, creatorP99 = 0, drag100 = 0, drag300 = 0;
  std::vector<double> emptyP99s, drag100s, drag300s;  // each timing; the figures are the lowest
  int placed100 = 0, placed300 = 0;                   // objects really on the picture before each drag
  double dragMedian100 = 0, dragMedian300 = 0, dragSlowest100 = 0, dragSlowest300 = 0;
  KeptDraws kept100, kept300;
  std::vector<std::pair<std::string, Idle>> idle;
  std::vector<std::string> blank;
  std::vector<std::string> inexact;
  bool ok = true;
};

/// A new player's first play from the title, with a fresh data folder.
Figures FirstPlay(const std::string& renderer, const std::string& folder) {
  Figures f;
  Engine::SceneManager::UnloadAll();
  Engine::Preferences::Close();
  fs::remove_all(folder);
  fs::create_directories(folder);
  Engine::Application::SetPersistentDataPath(folder);
  DUSerialization::ResetState();
  DUSerialization::ReadFile();
  auto check = [&](const std::string& name) {
    if (!BenchScreens::ShotIsAPicture(renderer + "-" + name, [] { Frame(); })) f.blank.push_back(name);
  };

  // The reference: an empty scene drawn every frame.
  Engine::SceneManager::LoadScene(kEmptyScene);
  Engine::Display::SetSkipStillFrames(false);
  for (int i = 0; i < kTimings; ++i) f.emptyP99s.push_back(Percentile(StillFrames(), 0.99));
  f.emptyP99 = *std::min_element(f.emptyP99s.begin(), f.emptyP99s.end());
  Engine::Display::SetSkipStillFrames(true);

  Engine::SceneManager::LoadScene(Tinselle::kTitleScene);
  Frame();
  malloc_trim(0);
  f.memoryStart = RssBytes();
  peakRss = f.memoryStart;
  Engine::TextureCache::ResetStats();
  f.ok = Play("expect-scene Splash 10\nwait 1\n");
  check("title");
  f.idle.push_back({"title", IdleCpuOnAndOff()});
  // Left alone, the title's bobbing logo and breathing button come to rest.
  f.ok = Play("wait " + std::to_string(static_cast<int>(Tinselle::Extras::IdleRest::kRestAfterSeconds)) + "\n") && f.ok;
  f.idle.push_back({"title at rest", IdleCpuOnAndOff()});

  f.changes.push_back(ChangeScene("Canvas/StartButton", Tinselle::kCreatorScene));
  // Every tab that is on screen is opened and an item of it put on; then a random outfit
  // dresses the character from head to toe.
  std::string dress =
      "wait 0.5\ntap-object CreatorCanvas/ChangeClothesPanel/View/HairItems/Content/4\nframes 20\n"
      "tap-object CreatorCanvas/ChangeClothesPanel/HairChild/Close\nframes 10\n";
  f.ok = Play(dress) && f.ok;
  auto index = Engine::Resources::LoadJson("catalogues/Catalogues");
  if (index)
    for (const auto& name : (*index)["peopleItems"]) {
      const std::string tab = "CreatorCanvas/ChangeClothesPanel/Toggle/Tabs/Tab" + name.get<std::string>();
      const std::string item = "CreatorCanvas/ChangeClothesPanel/View/" + name.get<std::string>() + "/Content/2";
      if (name == "HairItems" || !Exists(tab)) continue;
      Play("tap-object " + tab + "\nframes 15\n");
      if (Exists(item)) Play("tap-object " + item + "\nframes 15\n");
      if (Exists("CreatorCanvas/ChangeClothesPanel/HairChild/Close"))
        Play("tap-object CreatorCanvas/ChangeClothesPanel/HairChild/Close\nframes 5\n");
    }
  f.ok = Play("tap-object CreatorCanvas/ShowBtn/Random\nwait 1\n") && f.ok;
  f.creatorP99 = Percentile(StillFrames(), 0.99);
  check("creator-dressed");
  f.idle.push_back({"creator", IdleCpuOnAndOff()});

  f.ok = Play("tap-object CreatorCanvas/Back\nwait 0.5\n") && f.ok;
  f.changes.push_back(ChangeScene("CreatorCanvas/SelectTipsPanel/Card/Confirm", Tinselle::kMainScene));
  Play("wait 0.5\n");
  DismissRating();
  f.idle.push_back({"main", IdleCpuOnAndOff()});
  for (const char* tab : {"TabStickers", "TabTextBoxes", "TabBackgrounds", "TabFrames", "TabSticker", "TabTextBox",
                          "TabBackground", "TabFrame", "TabCharacters"})
    if (Exists(std::string("MainCanvas/MainPanel/Tabs/") + tab))
      Play(std::string("tap-object MainCanvas/MainPanel/Tabs/") + tab + "\nframes 20\n");

  // Stickers placed over the picture, then one dragged about over them.
  // The stickers are placed from the sticker list, so it is opened first: a tile that is not
  // shown cannot be tapped.
  const auto openStickers = [] {
    for (const char* tab : {"TabStickers", "TabSticker"})
      if (Exists(std::string("MainCanvas/MainPanel/Tabs/") + tab))
        Play(std::string("tap-object MainCanvas/MainPanel/Tabs/") + tab + "\nframes 10\n");
  };
  int placed = 0;
  for (int count : {100, 300}) {
    openStickers();
    // A tap may place nothing (a tile still binding its picture): tap on until the count is
    // there, within a bound.
    for (int tries = 0; OnThePicture() < count && tries < 3 * count; ++tries) {
      PlaceOne(placed++);
      Frame();
    }
    Play("frames 10\n");
    BenchScreens::SpreadPlaced();
    (count == 100 ? f.placed100 : f.placed300) = OnThePicture();
    std::vector<double>& timings = count == 100 ? f.drag100s : f.drag300s;
    for (int i = 0; i < kTimings; ++i) {
      openStickers();                                // to place one more
      Play("frames 10\ntap 330 1650\nframes 20\n");  // one more, in the middle, to drag
      DismissRating();
      std::vector<double> frames;
      counting = count == 100 ? &f.kept100 : &f.kept300;
      Play("drag 540 960 300 600 1.5\ndrag 300 600 700 1300 1.5\n", &frames);
      counting = nullptr;
      timings.push_back(Percentile(frames, 0.99));
      if (timings.back() > *std::min_element(timings.begin(), timings.end())) continue;
      (count == 100 ? f.drag100 : f.drag300) = timings.back();
      (count == 100 ? f.dragMedian100 : f.dragMedian300) = Median(frames);
      (count == 100 ? f.dragSlowest100 : f.dragSlowest300) = Percentile(frames, 1.0);
    }
    check("main-" + std::to_string(count));
    const std::string name = renderer + "-main-" + std::to_string(count) + "-kept";
    if (!BenchScreens::SameAsDrawnDirectly(name, [] { Frame(); })) f.inexact.push_back(name);
  }
  DismissRating();
  Play("tap-object MainCanvas/MainPanel/Tabs/TabCharacters\nframes 20\n");
  f.changes.push_back(
      ChangeScene("MainCanvas/MainPanel/View/Characters/Roster/Content/0/EditButton", Tinselle::kCreatorScene));
  Play("wait 0.5\n");
  check("creator-again");
  f.mainDecodes = Engine::TextureCache::GetStats().mainThreadDecodes;
  f.memoryPeak = peakRss;
  f.memory = static_cast<double>(peakRss) / static_cast<double>(f.memoryStart);
  Engine::SceneManager::UnloadAll();
  Engine::Preferences::Close();
  return f;
}

void GameScreens(const std::string& folder) {
  const char* names[] = {"Play -> creator", "creator -> main", "main -> creator"};
  for (const char* renderer : {"software", "opengl"}) {
    if (!UseRenderer(renderer)) {
      Report(std::string("screens ") + renderer, "-", 0, false, "the renderer is not available");
      continue;
    }
    std::printf("%s renderer:\n", renderer);
    const Figures f = FirstPlay(renderer, folder + "/play-" + renderer);
    const std::string r = std::string(" (") + (std::string(renderer) == "opengl" ? "GL" : "sw") + ")";
    if (!f.ok || f.changes.size() != 3) Report("first play" + r, "runs", 0, false, "a step of the walk failed");
    double slowest = 0, longest = 0;
    std::string detail;
    bool allDone = true;
    for (const Change& c : f.changes) {
      allDone = allDone && c.seconds > 0;
      slowest = std::max(slowest, c.seconds);
      longest = std::max(longest, c.longestFrame);
    }
    for (std::size_t i = 0; i < f.changes.size(); ++i) {
      char buf[160];
      std::snprintf(buf, sizeof buf, "%s%s %.2f s, longest frame %.0f ms", i ? "; " : "", names[i],
                    f.changes[i].seconds, f.changes[i].longestFrame * 1e3);
      detail += buf;
    }
    Report("scene change" + r, "<= 1 s", slowest, allDone && slowest <= 1.0 && longest <= 0.1, detail);
    Report("main decodes" + r, "= 0", f.mainDecodes, f.mainDecodes == 0,
           "pictures decoded on the main thread after the first frame of the play");
    Report("peak memory" + r, "<= 1.5x", f.memory, f.memory <= 1.5,
           Format("%.0f MB at the peak vs %.0f MB after the first frame", f.memoryPeak / 1048576.0,
                  f.memoryStart / 1048576.0));
    Report("creator still" + r, "<= 1.5x", f.creatorP99 / f.emptyP99, f.creatorP99 / f.emptyP99 <= 1.5,
           Format("p99 %.2f ms vs %.2f ms for an empty scene drawn every frame", f.creatorP99 * 1e3, f.emptyP99 * 1e3));
    auto kept = [](const KeptDraws& k) {
      return Format("; a drawn frame copies %.0f of its %.0f draws from the kept picture",
                    k.frames ? static_cast<double>(k.copied) / k.frames : 0.0,
                    k.frames ? static_cast<double>(k.draws) / k.frames : 0.0);
    };
    // Every timing's p99 in ms, the lowest first.
    auto timings = [](std::vector<double> p99s) {
      std::sort(p99s.begin(), p99s.end());
      std::string text;
      for (double p : p99s) text += (text.empty() ? "" : "/") + Format("%.2f", p * 1e3);
      return text;
    };
    const std::string reference = "; timings " + timings(f.emptyP99s) + " ms for the empty scene";
    Report("drag over 100" + r, "<= 4x", f.drag100 / f.emptyP99, f.drag100 / f.emptyP99 <= 4.0 && f.placed100 >= 100,
           std::to_string(f.placed100) + " objects placed; " +
               Format("p99 %.2f ms vs %.2f ms (median %.2f, slowest %.0f)", f.drag100 * 1e3, f.emptyP99 * 1e3,
                      f.dragMedian100 * 1e3, f.dragSlowest100 * 1e3) +
               "; timings " + timings(f.drag100s) + reference + kept(f.kept100));
    Report("drag over 300" + r, "<= 6x", f.drag300 / f.emptyP99, f.drag300 / f.emptyP99 <= 6.0 && f.placed300 >= 300,
           std::to_string(f.placed300) + " objects placed; " +
               Format("p99 %.2f ms vs %.2f ms (median %.2f, slowest %.0f)", f.drag300 * 1e3, f.emptyP99 * 1e3,
                      f.dragMedian300 * 1e3, f.dragSlowest300 * 1e3) +
               "; timings " + timings(f.drag300s) + reference + kept(f.kept300));
    for (const auto& [screen, cpu] : f.idle)
      Report("idle CPU " + screen + r, "<= 0.1x", cpu.on / cpu.off, cpu.on / cpu.off <= 0.1,
             Format("%.1f ms vs %.1f ms of CPU a second when every frame is drawn; %.0f %% of the frames drawn",
                    cpu.on * 1e3, cpu.off * 1e3, cpu.drawn * 100));
    std::string inexact;
    for (const auto& b : f.inexact) inexact += " " + b;
    Report("kept frames" + r, "exact", static_cast<double>(f.inexact.size()), f.inexact.empty(),
           inexact.empty() ? "the screen after each drag, its still part copied, equals the same frame drawn directly"
                           : "differ:" + inexact);
    std::string blank;
    for (const auto& b : f.blank) blank += " " + b;
    Report("pictures" + r, "not blank", static_cast<double>(f.blank.size()), f.blank.empty(),
           blank.empty() ? "every timed screen saved in " + shotsDir + " shows a picture" : "blank:" + blank);
  }
}

// ---- saving ----

Engine::SaveRecord StickerRecord(int i) {
  using Engine::SaveValue;
  return Engine::SaveRecord{{"boxSize", SaveValue(Engine::Vector2{320, 240})},
                            {"childLocalScale", SaveValue(Engine::Vector3{1, 1, 1})},
                            {"childFlipx", SaveValue(i % 2 == 0)},
                            {"parent", SaveValue("Content")},
                            {"localPosition", SaveValue(Engine::Vector3{static_cast<float>(i), 2, 0})},
                            {"localRotation", SaveValue(Engine::Quaternion{0, 0, 0, 1})},
                            {"localScale", SaveValue(Engine::Vector3{1, 1, 1})}};
}

/// CPU seconds of one add-and-remove of an object at a save of `objects` placed objects; with
/// writeFile, each change is also written to the device as the game does.
double AddAndRemove(int objects, bool writeFile, const std::string& folder) {
  Engine::Application::SetPersistentDataPath(folder + "/save-" + std::to_string(objects));
  fs::remove_all(folder + "/save-" + std::to_string(objects));
  DUSerialization::ResetState();
  DUSerialization::ReadFile();
  for (int i = 0; i < objects; ++i) {
    const std::string id = "4c0e9f1a-0000-4000-8000-" + std::to_string(100000000000 + i);
    DUSerialization::AddOffSceneObject(DUSerialization::kObjectDictionary, id, "Sticker");
    DUSerialization::SaveDictionary(id, StickerRecord(i));
  }
  DUSerialization::WriteFile();
  const int rounds = writeFile ? 200 : 5000;
  double best = 1e9;
  for (int pass = 0; pass < 3; ++pass) {
    const double t0 = ThreadCpu();
    for (int i = 0; i < rounds; ++i) {
      const std::string id = "9b1d3c2e-0000-4000-8000-" + std::to_string(100000000000 + i);
      DUSerialization::AddOffSceneObject(DUSerialization::kObjectDictionary, id, "Sticker");
      DUSerialization::SaveDictionary(id, StickerRecord(i));
      if (writeFile) DUSerialization::WriteFile();
      DUSerialization::RemoveOffSceneObject(DUSerialization::kObjectDictionary, id);
      DUSerialization::EraseSavedData(id);
      if (writeFile) DUSerialization::WriteFile();
    }
    best = std::min(best, (ThreadCpu() - t0) / rounds);
  }
  return best;
}

void SaveChanges(const std::string& folder) {
  const std::string saved = Engine::Application::PersistentDataPath();
  const double small = AddAndRemove(10, false, folder), large = AddAndRemove(10000, false, folder);
  Report("save in memory", "(info)", large / small, true,
         Format("%.1f us at 10,000 objects vs %.1f us at 10, without the file writes", large * 1e6, small * 1e6));
  const double smallW = AddAndRemove(10, true, folder), largeW = AddAndRemove(10000, true, folder);
  Report("save change", "<= 1.5x", largeW / smallW, largeW / smallW <= 1.5,
         Format("%.0f us at 10,000 objects vs %.0f us at 10, both WriteFile commits included", largeW * 1e6,
                smallW * 1e6));
  DUSerialization::ResetState();
  Engine::Application::SetPersistentDataPath(saved);
}

// ---- preferences ----

void PreferenceReads() {
  Engine::Preferences::Close();
  std::unordered_map<std::string, std::string> plain;
  for (int i = 0; i < 300; ++i) {
    const std::string key = "clothes" + std::to_string(i) + "HairItemsIsLockAds";
    Nimbra::Utils::Prefs::SetBool(key, i % 2 == 0, true);
    plain[key] = i % 2 == 0 ? "True" : "False";
  }
  const int n = 2'000'000;
  const std::string item = "clothes42", ad = "HairItemsIsLockAds";
  auto measure = [&](auto&& body) {
    double best = 1e9;
    for (int pass = 0; pass < 5; ++pass) {
      const double t0 = ThreadCpu();
      body();
      best = std::min(best, ThreadCpu() - t0);
    }
    return best / n;
  };
  volatile std::size_t sink = 0;
  const double prefs = measure([&] {
    for (int i = 0; i < n; ++i) sink = sink + Nimbra::Utils::Prefs::GetBool(item + ad, true, true);
  });
  const double map = measure([&] {
    for (int i = 0; i < n; ++i) {
      auto it = plain.find(item + ad);
      std::string value = it->second;
      sink = sink + value.size();
    }
  });
  Report("prefs read", "<= 2x", prefs / map, prefs / map <= 2.0,
         Format("%.0f ns per GetBool vs %.0f ns per map look-up", prefs * 1e9, map * 1e9));
}

// ---- localisation ----

void CsvImport(const std::string& folder) {
  const std::string csv = folder + "/big-localization.csv";
  {
    std::ofstream out(csv, std::ios::binary);
    out << "key,English,ChineseSimplified,Spanish,Japanese,French,German\n";
    for (int i = 0; i < 20000; ++i) {
      out << "ui.screen" << i % 40 << ".text" << i << ",Press to dress up number " << i << ","
          << "\"点击，装扮第" << i << "号\",Pulsa para vestir el numero " << i << ","
          << "番号" << i << "を着せ替える,\"Appuyez pour habiller le \"\"numéro\"\" " << i << "\","
          << "Drücken zum Anziehen Nummer " << i << "\n";
    }
  }
  const std::string json = folder + "/big-localization.json";
  auto ours = [&] {
    Corvane::Localization asset;
    asset.importCSVPath = csv;
    asset.ImportCSVFile();
    std::ofstream(json, std::ios::binary) << asset.ToJsonText() << '\n';  // as the import tool writes it
  };
  // CPU time on both sides (both work on one thread), so a busy machine does not tip the scale.
  std::vector<double> oursTimes;
  for (int i = 0; i < 5; ++i) {
    const double t0 = ThreadCpu();
    ours();
    oursTimes.push_back(ThreadCpu() - t0);
  }
  // Python: the csv module reads the file, a table per language is written as JSON. It times
  // itself (CPU time), so its start-up is not counted against it.
  const std::string script = folder + "/import.py";
  std::ofstream(script) << "import csv, json, sys, time\n"
                           "best = 1e9\n"
                           "for _ in range(5):\n"
                           "    t0 = time.process_time()\n"
                           "    with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                           "        rows = list(csv.reader(f))\n"
                           "    header = rows[0]\n"
                           "    tables = {lang: {} for lang in header[1:]}\n"
                           "    for row in rows[1:]:\n"
                           "        for c, lang in enumerate(header[1:], 1):\n"
                           "            tables[lang][row[0]] = row[c] if c < len(row) else ''\n"
                           "    out = {lang: dict(sorted(t.items())) for lang, t in sorted(tables.items())}\n"
                           "    with open(sys.argv[2], 'w', encoding='utf-8') as f:\n"
                           "        json.dump({'dictionary': out}, f, indent=2, ensure_ascii=False)\n"
                           "    best = min(best, time.process_time() - t0)\n"
                           "print(best)\n";
  const std::string command = "python3 " + script + " " + csv + " " + folder + "/python.json";
  double python = 0;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char line[64] = {};
    if (std::fgets(line, sizeof line, pipe)) python = std::atof(line);
    pclose(pipe);
  }
  if (python <= 0) {
    Report("CSV import", "<= 1x", 0, false, "python3 did not run");
    return;
  }
  const double best = *std::min_element(oursTimes.begin(), oursTimes.end());
  Report("CSV import", "<= 1x", best / python, best / python <= 1.0,
         Format("%.0f ms vs %.0f ms for Python, 20,000 keys x 6 languages", best * 1e3, python * 1e3));
}

}  // namespace

int main(int argc, char** argv) {
  // Names given on the command line run only those parts: screens save prefs csv.
  auto wanted = [&](const char* part) {
    if (argc < 2) return true;
    for (int i = 1; i < argc; ++i)
      if (std::string(argv[i]) == part) return true;
    return false;
  };
  // Headless: the offscreen driver serves both renderers (the dummy one has no OpenGL).
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Engine::Debug::SetConsoleEnabled(false);
  std::string pattern = (fs::temp_directory_path() / "tinselle-perf-XXXXXX").string();
  const std::string folder = mkdtemp(pattern.data());
  shotsDir = BenchScreens::ShotsFolder();

  Tinselle::ConfigureApplication();
  Tinselle::InstallFrameworkServices();
  Engine::Application::SetPersistentDataPath(folder + "/data");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0 ||
      !Engine::Display::Open({kScreenW, kScreenH, true, "perf"})) {
    std::fprintf(stderr, "perf_goals: no display: %s\n", SDL_GetError());
    return 2;
  }
  // The real clock, and a frame never waits for a picture being decoded: as in a window.
  Engine::FrameLoop::SetClock(nullptr);
  Engine::TextureCache::SetFrameWait(0);
  Engine::HostOptions options;
  options.headless = true;
  Engine::RegisterBasicScriptCommands(shotsDir);
  Engine::InstallEngineModules(options);
  Tinselle::RegisterGameScenes();
  Engine::SceneManager::Register(kEmptyScene, [](Engine::Scene&) {
    auto* camObj = Engine::SceneObject::Create("Main Camera");
    camObj->GetTransform()->SetPosition({0, 5.47f, -10});
    auto* cam = camObj->AddComponent<Engine::Camera>();
    cam->SetOrthographicSize(4.4f);
    cam->SetBackgroundColor({0.98f, 0.9f, 0.94f, 1});
  });

  std::printf("Performance goals (%dx%d, the game's own screens)\n", kScreenW, kScreenH);
  if (wanted("screens")) GameScreens(folder);
  Engine::SceneManager::UnloadAll();
  if (wanted("save")) SaveChanges(folder);
  if (wanted("prefs")) PreferenceReads();
  if (wanted("csv")) CsvImport(folder);

  std::printf("\n%-22s %-9s %9s  %s\n", "goal", "target", "figure", "result");
  int failed = 0;
  for (const Row& r : rows) {
    std::printf("%-22s %-9s %9.2f  %-4s  %s\n", r.goal.c_str(), r.target.c_str(), r.figure, r.pass ? "pass" : "FAIL",
                r.detail.c_str());
    failed += !r.pass;
  }
  std::printf("%d of %zu goals met\n", static_cast<int>(rows.size()) - failed, rows.size());

  Engine::Preferences::Close();
  Engine::SceneManager::UnloadAll();
  Engine::Display::Close();
  SDL_Quit();
  fs::remove_all(folder);
  return 0;
}
