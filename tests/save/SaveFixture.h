#pragma once
// A headless engine with an empty save file in a fresh data folder, read into memory, and the
// save service's tables forgotten.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/scene/Templates.h"
#include "engine/storage/SaveFile.h"
#include "save/DUSerialization.h"
#include "tests/support/DataFolder.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

class SaveFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    dir = data_.emplace("tinselle-save").Path();
    Engine::AssetLoader::Reset();
    DUSerialization::ResetState();
    DUSerialization::ReadFile();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    DUSerialization::ResetState();
    Engine::AssetLoader::Reset();
    data_.reset();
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

 private:
  std::optional<DataFolder> data_;
};

}  // namespace Testing
