#pragma once
// A fresh, empty persistent data folder (save file, preferences, pictures, logs) for one test,
// unique to this process (TempFolder): it becomes the game's data folder and the preference
// store is closed, so the store opens there on first use. When it ends, the store is closed
// again, the earlier data folder is back and this one is gone.
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/TempFolder.h"

namespace Testing {

class DataFolder {
 public:
  /// prefix starts the folder's name; the current test's name follows it.
  explicit DataFolder(std::string_view prefix);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  std::filesystem::path Path() const { return folder_.Path(); }

 private:
  std::string previous_;
  TempFolder folder_;
};

}  // namespace Testing
