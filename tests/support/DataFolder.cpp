/*
 * Points the process-wide data folder setting at a temporary folder while the object lives, then
 * puts the earlier one back.
 */
#include "tests/support/DataFolder.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/storage/Preferences.h"

namespace Testing {

namespace {
std::string NameFor(std::string_view prefix) {
  std::string name(prefix);
  if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
    name += std::string("-") + test->name();
  return name;
}
}  // namespace

DataFolder::DataFolder(std::string_view prefix)
    : previous_(Engine::Application::PersistentDataPath()), folder_(NameFor(prefix)) {
  Engine::Application::SetPersistentDataPath(folder_.Path());
  Engine::Preferences::Close();
}

// The body runs before folder_ is destroyed, so the setting has left the folder when it is
// removed.
DataFolder::~DataFolder() {
  Engine::Preferences::Close();
  Engine::Application::SetPersistentDataPath(previous_);
}

}  // namespace Testing
