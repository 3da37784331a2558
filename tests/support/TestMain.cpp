// main() of every unit-test program: whatever a test writes to the persistent data folder
// lands in a private scratch folder of this process, never in the player's real data.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "engine/app/Application.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const auto scratch = std::filesystem::temp_directory_path() / ("tinselle-test-data-" + std::to_string(::getpid()));
  Engine::Application::SetPersistentDataPath(scratch.string());
  const int status = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  return status;
}
