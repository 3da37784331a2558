// The performance goals of the game in one run: each figure is a ratio against a baseline
// measured the same way in the same run, so the table means the same on a fast and a slow
// machine. Run in a Release build (make bench); prints one row per goal with the figure reached
// and whether it is met.
//
//   fill rate      target pixels the frame's draws cover / screen pixels, dressed character
//   p99 frame      99th-percentile frame (main-thread CPU) of the dressing room / of an empty
//                  scene (software renderer, outfits changing on pictures never decoded before)
//   main decodes   decodes on the main thread after the first frame while outfits change
//   peak memory    process memory after putting on every item of every catalogue / after start
//   save change    CPU of adding and removing one object at 10,000 objects / at 10
//   prefs read     Prefs::GetBool of a stored key / a plain map look-up (key built, value copied)
//   start          scene load to first drawn frame of the dressing room / of an empty scene
//   CSV import     import of 20,000 keys in six languages / Python's csv module writing JSON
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
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "apps/demo/DemoScenes.h"
#include "core/localization/Localization.h"
#include "core/prefs/Prefs.h"
#include "creator/character/DUSelectPlayer.h"
#include "creator/screen/PlayerCreatorScene.h"
#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/host/Host.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneModel.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "game/FrameworkServices.h"
#include "game/GameInfo.h"
#include "save/DUSerialization.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kScreenW = 540, kScreenH = 960;
constexpr const char* kEmptyScene = "PerfEmpty";

double Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

double ThreadCpu() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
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
  std::printf("  %-14s %8.2f  %s  (%s)\n", goal.c_str(), figure, pass ? "pass" : "FAIL", detail.c_str());
  std::fflush(stdout);
  rows.push_back({std::move(goal), std::move(target), figure, pass, std::move(detail)});
}

std::string Format(const char* fmt, double a, double b = 0, double c = 0) {
  char buf[256];
  std::snprintf(buf, sizeof buf, fmt, a, b, c);
  return buf;
}

void Tick(int frames = 1) {
  for (int i = 0; i < frames; ++i) Engine::FrameLoop::Tick();
}

/// Forgets every decoded picture and scene, as a fresh start of the game would.
void ColdStart() {
  Engine::SceneManager::UnloadAll();
  Engine::Resources::Reset();
  Engine::SpriteLibraryAsset::ResetDefault();
  Tinselle::ConfigureApplication();       // the search roots again
  Engine::TextureCache::SetFrameWait(0);  // as in a window: a frame never waits for a decode
  malloc_trim(0);
}

// ---- drawing ----

// Start to first frame: this program starts itself again in "first frame" mode, which boots
// the engine as the game does, opens the scene, draws one frame and exits at once. The time is
// the parent's, from starting the child to its exit, as a player waits from tapping the icon.
std::string self;

double StartOnce(const char* scene) {
  const std::string command = "'" + self + "' --first-frame " + scene + " > /dev/null 2>&1";
  const auto t0 = Clock::now();
  const int status = std::system(command.c_str());
  const double seconds = Since(t0);
  return status == 0 ? seconds : -1;
}

void StartAndFirstFrame() {
  std::map<std::string, std::vector<double>> times;
  for (int round = 0; round < 7; ++round)
    for (const char* scene : {kEmptyScene, Demo::kDressingRoomScene}) times[scene].push_back(StartOnce(scene));
  const double empty = Median(times[kEmptyScene]), room = Median(times[Demo::kDressingRoomScene]);
  if (empty <= 0 || room <= 0) {
    Report("start", "<= 3x", 0, false, "the first-frame run failed");
    return;
  }
  Report("start", "<= 3x", room / empty, room / empty <= 3.0,
         Format("process start to first frame %.0f ms vs %.0f ms for an empty scene", room * 1e3, empty * 1e3));
}

void FramesOfTheDressingRoom() {
  // The dressing room puts on six looks, one a second; every picture is decoded for the first
  // time while it runs. The empty scene is the same camera with nothing in front of it.
  auto run = [](const char* scene, std::vector<double>& frameTimes, long long& pixels, int& pixelFrames,
                int& mainDecodes) {
    ColdStart();
    Engine::SceneManager::LoadScene(scene);
    Tick();
    Engine::TextureCache::ResetStats();
    pixels = 0;
    pixelFrames = 0;
    for (int i = 0; i < 7 * 60; ++i) {
      Engine::Draw2D::ResetStats();
      // The main thread's CPU time: what the frame costs, whatever else the machine is doing.
      const double t0 = ThreadCpu();
      Tick();
      frameTimes.push_back(ThreadCpu() - t0);
      // Fill rate of the dressed character: the frames after the first look is on.
      if (i >= 60) {
        pixels += Engine::Draw2D::GetStats().pixels;
        ++pixelFrames;
      }
    }
    mainDecodes = Engine::TextureCache::GetStats().mainThreadDecodes;
  };
  std::vector<double> emptyTimes, roomTimes;
  long long emptyPixels = 0, roomPixels = 0;
  int emptyFrames = 0, roomFrames = 0, emptyDecodes = 0, roomDecodes = 0;
  for (int round = 0; round < 3; ++round) {
    run(kEmptyScene, emptyTimes, emptyPixels, emptyFrames, emptyDecodes);
    run(Demo::kDressingRoomScene, roomTimes, roomPixels, roomFrames, roomDecodes);
  }
  const double fill = static_cast<double>(roomPixels) / roomFrames / (kScreenW * kScreenH);
  Report("fill rate", "<= 3", fill, fill <= 3.0, "dressing room: target pixels drawn per frame / screen pixels");
  const double p99Room = Percentile(roomTimes, 0.99), p99Empty = Percentile(emptyTimes, 0.99);
  Report("p99 frame", "<= 2x", p99Room / p99Empty, p99Room / p99Empty <= 2.0,
         Format("%.2f ms vs %.2f ms for an empty scene; median %.2f ms", p99Room * 1e3, p99Empty * 1e3,
                Median(roomTimes) * 1e3));
  Report("main decodes", "= 0", roomDecodes, roomDecodes == 0, "decodes on the main thread after the first frame");
}

/// Puts on every item of every catalogue, as a player opening every part would.
void PeakMemory() {
  ColdStart();
  Engine::SceneManager::LoadScene(Demo::kDressingRoomScene);
  Tick(2);
  malloc_trim(0);
  const std::size_t start = RssBytes();
  std::size_t peak = start;
  // The room's own timeline swaps the character for a reloaded copy after a few seconds: ask
  // the scene's registry for the current one every time.
  auto player = [] {
    auto* scene = PlayerCreatorScene::instance();
    return scene ? scene->selectPlayer.Get() : nullptr;
  };
  if (!player()) {
    Report("peak memory", "<= 1.5x", 0, false, "no character in the dressing room");
    return;
  }
  using Put = std::function<void(DUSelectPlayer&, const std::string&)>;
  const std::vector<std::pair<const char*, Put>> catalogues = {
      {"EyebrowItems", [](DUSelectPlayer& c, const std::string& k) { c.SetEyebrow(k); }},
      {"EyeItems", [](DUSelectPlayer& c, const std::string& k) { c.SetEye(k); }},
      {"MouthItems", [](DUSelectPlayer& c, const std::string& k) { c.SetMouth(k); }},
      {"BlushItems", [](DUSelectPlayer& c, const std::string& k) { c.SetBlush(k); }},
      {"BodyItems", [](DUSelectPlayer& c, const std::string& k) { c.SetBody(k); }},
      {"VestItems", [](DUSelectPlayer& c, const std::string& k) { c.SetVest(k); }},
      {"DownClothesItems", [](DUSelectPlayer& c, const std::string& k) { c.SetDownClothes(k); }},
      {"CoatItems", [](DUSelectPlayer& c, const std::string& k) { c.SetUpClothes(k); }},
      {"DressItems", [](DUSelectPlayer& c, const std::string& k) { c.SetUpClothes(k); }},
      {"SockItems", [](DUSelectPlayer& c, const std::string& k) { c.SetSock(k); }},
      {"ShoeItems", [](DUSelectPlayer& c, const std::string& k) { c.SetShoe(k); }},
      {"HeadgearItems", [](DUSelectPlayer& c, const std::string& k) { c.SetHeadgear(k); }},
      {"EarringsItems", [](DUSelectPlayer& c, const std::string& k) { c.SetEarrings(k); }},
      {"FaceAccessoriesItems", [](DUSelectPlayer& c, const std::string& k) { c.SetFaceAccessories(k); }},
      {"NecklaceItems", [](DUSelectPlayer& c, const std::string& k) { c.SetNecklace(k); }},
      {"BagsItems", [](DUSelectPlayer& c, const std::string& k) { c.SetBags(k); }},
      {"WingsItems", [](DUSelectPlayer& c, const std::string& k) { c.SetBackOrnament(k); }},
      {"GlassesItems", [](DUSelectPlayer& c, const std::string& k) { c.SetGlasses(k); }},
      {"LegAccessoriesItems", [](DUSelectPlayer& c, const std::string& k) { c.SetLegAccessories(k); }},
  };
  int items = 0;
  auto settle = [&] {
    Tick();
    Engine::TextureCache::WaitForPending(-1);
    Tick();
    peak = std::max(peak, RssBytes());
    ++items;
  };
  for (const auto& [name, put] : catalogues) {
    auto json = Engine::Resources::LoadJson(std::string("catalogues/") + name);
    if (!json) continue;
    for (const auto& item : (*json)["objects"]) {
      if (DUSelectPlayer* p = player()) put(*p, item["key"].get<std::string>());
      settle();
    }
  }
  if (auto hair = Engine::Resources::LoadJson("catalogues/HairItems"))
    for (const auto& item : (*hair)["objects"])
      for (int colour = 0; player() && colour < static_cast<int>(player()->forntHairs.size()); ++colour) {
        player()->SetHair(item["key"].get<std::string>(), colour);
        settle();
      }
  const double ratio = static_cast<double>(peak) / start;
  const auto cache = Engine::TextureCache::GetStats();
  Report("peak memory", "<= 1.5x", ratio, ratio <= 1.5,
         Format("%.0f MB peak vs %.0f MB after start", peak / 1048576.0, start / 1048576.0) +
             Format(", %.0f items, pictures at most %.0f MB (budget %.0f MB)", items, cache.peakBytes / 1048576.0,
                    Engine::TextureCache::BudgetBytes() / 1048576.0));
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
  Report("save change", "<= 1.5x", large / small, large / small <= 1.5,
         Format("%.1f us at 10,000 objects vs %.1f us at 10 (in memory)", large * 1e6, small * 1e6));
  const double smallW = AddAndRemove(10, true, folder), largeW = AddAndRemove(10000, true, folder);
  Report("  with write", "(info)", largeW / smallW, true,
         Format("%.0f us vs %.0f us including both WriteFile commits", largeW * 1e6, smallW * 1e6));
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
    std::ofstream(json, std::ios::binary) << asset.ToJson().dump(2) << '\n';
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
  // Names given on the command line run only those parts: start frames memory save prefs csv.
  auto wanted = [&](const char* part) {
    if (argc < 2 || std::string(argv[1]) == "--first-frame") return true;
    for (int i = 1; i < argc; ++i)
      if (std::string(argv[i]) == part) return true;
    return false;
  };
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  Engine::Debug::SetConsoleEnabled(false);
  std::string pattern = (fs::temp_directory_path() / "tinselle-perf-XXXXXX").string();
  const std::string folder = mkdtemp(pattern.data());
  self = fs::canonical("/proc/self/exe").string();
  const bool firstFrameOnly = argc == 3 && std::string(argv[1]) == "--first-frame";

  Tinselle::ConfigureApplication();
  Tinselle::InstallFrameworkServices();
  Engine::Application::SetPersistentDataPath(folder + "/data");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0 ||
      !Engine::Display::Open({kScreenW, kScreenH, true, "perf"})) {
    std::fprintf(stderr, "perf_goals: no display: %s\n", SDL_GetError());
    return 2;
  }
  // Game time advances one 60th of a second per frame, whatever a frame costs, so both scenes
  // go through the same timeline.
  Engine::FrameLoop::SetClock(std::make_shared<Engine::SteppingClock>(1.0 / 60.0));
  Engine::HostOptions options;
  options.headless = true;
  Engine::InstallEngineModules(options);
  Demo::RegisterDemoScenes();
  Engine::SceneManager::Register(kEmptyScene, [](Engine::Scene&) {
    auto* camObj = Engine::SceneObject::Create("Main Camera");
    camObj->GetTransform()->SetPosition({0, 5.47f, -10});
    auto* cam = camObj->AddComponent<Engine::Camera>();
    cam->SetOrthographicSize(4.4f);
    cam->SetBackgroundColor({0.98f, 0.9f, 0.94f, 1});
  });

  if (firstFrameOnly) {
    Engine::SceneManager::LoadScene(argv[2]);
    Tick();
    std::fflush(stdout);
    fs::remove_all(folder);
    _exit(0);  // the time to first frame, not the time to tidy up
  }

  std::printf("Performance goals (%dx%d, software renderer)\n", kScreenW, kScreenH);
  // Memory first, so that "after start" is a fresh start of the process.
  if (wanted("memory")) PeakMemory();
  if (wanted("start")) StartAndFirstFrame();
  if (wanted("frames")) FramesOfTheDressingRoom();
  Engine::SceneManager::UnloadAll();
  if (wanted("save")) SaveChanges(folder);
  if (wanted("prefs")) PreferenceReads();
  if (wanted("csv")) CsvImport(folder);

  std::printf("\n%-14s %-9s %9s  %s\n", "goal", "target", "figure", "result");
  int failed = 0;
  for (const Row& r : rows) {
    std::printf("%-14s %-9s %9.2f  %-4s  %s\n", r.goal.c_str(), r.target.c_str(), r.figure, r.pass ? "pass" : "FAIL",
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
