#pragma once
// A headless engine with the game's content and identity, a fresh data folder per test, and
// stand-in scenes under the names the flow goes to ("Splash", "PlayerCreator", "Main"), each
// holding one object named after its scene.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "tests/support/DataFolder.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

class NavigationFixture : public EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// The names of the scenes loaded since SetUp, in order.
  const std::vector<std::string>& Loaded() const { return loaded_; }
  /// The active scene's name.
  static std::string ActiveScene();
  /// Ends this "run" of the game and starts another on the same data folder: the preference
  /// store is written and read again, the save file reloaded, the process-wide values reset.
  void Relaunch();
  /// A tap at a screen point in pixels (bottom-left origin), spread over two frames.
  void TapScreen(float x, float y);

  std::filesystem::path dataDir;

 private:
  std::optional<DataFolder> data_;
  std::vector<std::string> loaded_;
  int loadedListener_ = -1;
};

}  // namespace Testing
