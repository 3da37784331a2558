#include "engine/storage/StoreFiles.h"

#include <ctime>
#include <filesystem>

#include "engine/app/Debug.h"

namespace Engine::StoreFiles {
namespace fs = std::filesystem;

namespace {

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool EnsureParentFolder(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  if (parent.empty()) return true;
  std::error_code ec;
  fs::create_directories(parent, ec);
  return fs::is_directory(parent, ec);
}

std::string MoveAside(const std::string& path, const std::string& why) {
  const std::string base = path + ".unreadable-" + UtcStamp();
  std::string target = base;
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);

  fs::rename(path, target, ec);
  if (ec) {
    Debug::LogError("cannot read " + path + " (" + why + ") and cannot move it aside: " + ec.message() +
                    "; it is left untouched and will not be written");
    return {};
  }
  // The side files belong to the moved database; leaving them would graft them onto a new one.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const std::string side = path + suffix;
    if (fs::exists(side, ec)) fs::rename(side, target + suffix, ec);
  }
  Debug::LogError("cannot read " + path + " (" + why + "); moved it aside to " + target + " and starting empty");
  return target;
}

}  // namespace Engine::StoreFiles
