// What saving costs the player: one WriteFile after one record changed, as the save grows, and
// how many preference reads per second the store answers.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/app/Debug.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"

namespace {

// A placed framed sticker: the largest common record of the game.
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

std::string FreshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tinselle-bench-XXXXXX").string();
  return mkdtemp(pattern.data());
}

void BM_WriteAfterOneChange(benchmark::State& state) {
  Engine::Debug::SetConsoleEnabled(false);
  const int records = static_cast<int>(state.range(0));
  const std::string folder = FreshFolder();
  {
    Engine::SaveFile file(folder + "/save.sqlite");
    file.ReadFile();
    Engine::SaveRecord list;
    for (int i = 0; i < records; ++i) {
      const std::string id = "object-" + std::to_string(i);
      file.Save(id, StickerRecord(i));
      list.Set(id, Engine::SaveValue("Sticker"));
    }
    file.Save("objectDictionary", list);
    file.WriteFile();

    int step = 0;
    for (auto _ : state) {
      // One object moved: its record changes, then the file is written.
      Engine::SaveRecord moved = StickerRecord(step++);
      file.Save("object-" + std::to_string(step % records), std::move(moved));
      if (!file.WriteFile()) state.SkipWithError("write failed");
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteAfterOneChange)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PreferenceReads(benchmark::State& state) {
  Engine::Debug::SetConsoleEnabled(false);
  const std::string folder = FreshFolder();
  {
    Engine::PreferenceStore store(folder + "/prefs.sqlite");
    // Keys as the game stores them: long enciphered texts.
    std::vector<std::string> keys;
    for (int i = 0; i < 500; ++i) {
      keys.push_back("KEY-" + std::string(40, 'A' + i % 26) + std::to_string(i));
      store.SetString(keys.back(), "VALUE-" + std::string(24, 'x'));
    }
    std::size_t i = 0;
    for (auto _ : state) {
      benchmark::DoNotOptimize(store.GetString(keys[i++ % keys.size()]));
    }
    state.SetItemsProcessed(state.iterations());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferenceReads);

}  // namespace
