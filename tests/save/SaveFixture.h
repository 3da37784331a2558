#pragma once
// A headless engine with an empty save file in a fresh data folder, read into memory, and the
// save service's tables forgotten.
#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/assets/AssetLoader.h"
#include "engine/scene/Templates.h"
#include "engine/storage/SaveFile.h"
#include "save/DUSerialization.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

class SaveFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    dir = std::filesystem::temp_directory_path() /
          ("core-b-save-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::Application::SetPersistentDataPath(dir.string());
    Engine::AssetLoader::Reset();
    DUSerialization::ResetState();
    DUSerialization::ReadFile();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    DUSerialization::ResetState();
    Engine::AssetLoader::Reset();
    std::filesystem::remove_all(dir);
  }
  static Engine::SaveFile& Store() { return Engine::SaveFile::Default(); }
  /// Keys of the stored record, in order.
  static std::vector<std::string> KeysOf(std::string_view key) {
    std::vector<std::string> keys;
    if (auto r = Store().Load(key))
      for (const auto& [k, v] : *r) keys.push_back(k);
    return keys;
  }

  std::filesystem::path dir;
};

}  // namespace Testing
