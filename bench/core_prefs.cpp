// How many enciphered preference reads per second the game gets: Prefs.GetBool of a stored key
// enciphers the key, looks it up, and deciphers and parses the value on every call. The item
// lists ask this for every visible item's ad lock, so it must stay cheap.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/prefs/Prefs.h"
#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/storage/Preferences.h"

namespace {

class PrefsFixture : public benchmark::Fixture {
 public:
  void SetUp(const benchmark::State&) override {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::Configure({"com.ostrin.tinselle", "1.0.0", "Ostrin", "Tinselle"});
    std::string pattern = (std::filesystem::temp_directory_path() / "tinselle-bench-prefs-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    Engine::Application::SetPersistentDataPath(folder_);
    Engine::Preferences::Close();
    // A store the size of a well-played game: a few hundred unlocked items.
    for (int i = 0; i < 300; ++i)
      Nimbra::Utils::Prefs::SetBool("hair" + std::to_string(i) + "HairIsLockAds", false, true);
  }
  void TearDown(const benchmark::State&) override {
    Engine::Preferences::Close();
    std::filesystem::remove_all(folder_);
  }

 private:
  std::string folder_;
};

BENCHMARK_F(PrefsFixture, GetBoolOfStoredKey)(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Nimbra::Utils::Prefs::GetBool("hair42HairIsLockAds", true, true));
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_F(PrefsFixture, GetBoolOfMissingKey)(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Nimbra::Utils::Prefs::GetBool("never written", true, true));
  state.SetItemsProcessed(state.iterations());
}

}  // namespace
