/*
 * File handling around a store: checking paths, moving a database aside with its side files,
 * checksumming bytes and copying a database to a scratch folder. Filesystem failures are mostly
 * turned into return values or error texts through error_code. MoveAside builds on SetAside, which
 * picks an unused name and then renames. ScratchCopy owns its folder from construction to
 * destruction.
 */
#include "engine/storage/StoreFiles.h"

#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <ctime>
#include <filesystem>

#include "engine/app/Debug.h"

namespace Engine::StoreFiles {
namespace fs = std::filesystem;

namespace {

constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

std::string FreeName(const std::string& base) {
  std::string target = base;
  std::error_code ec;
  // Candidates run base, base-2, base-3 and so on. A name is also taken when only its "-wal" file
  // exists, since the log moved later would replace that one.
  for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
    target = base + "-" + std::to_string(n);
  return target;
}

bool Rename(const std::string& path, const std::string& target, std::string& error) {
  std::error_code ec;
  fs::rename(path, target, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  // The side files belong to the moved database; leaving them would graft them onto a new one.
  for (const char* suffix : kSideFiles) {
    const std::string side = path + suffix;
    if (fs::exists(side, ec)) fs::rename(side, target + suffix, ec);
  }
  return true;
}

}  // namespace

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  // Fixed-width fields from year down to second make text order equal time order. Two calls within
  // one second give the same stamp, which is why SetAside still needs FreeName.
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool ExistsButNotAFile(const std::string& path) {
  std::error_code ec;
  // The link itself is examined first, so a dangling link counts as existing. The second look
  // follows it: a link to a regular file gives false, a dangling one or a folder gives true.
  const auto status = fs::symlink_status(path, ec);
  if (ec || !fs::exists(status)) return false;
  return !fs::is_regular_file(fs::status(path, ec));
}

std::string FolderOf(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  // A bare file name has no parent, and an empty path would not name the current folder to
  // access(), so "." stands in.
  return parent.empty() ? std::string(".") : parent.string();
}

bool FolderWritable(const std::string& folder) { return ::access(folder.c_str(), W_OK) == 0; }

bool EnsureParentFolder(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  if (parent.empty()) return true;
  std::error_code ec;
  fs::create_directories(parent, ec);
  // create_directories returns false when the folder already exists, so the answer comes from
  // looking at the result instead.
  return fs::is_directory(parent, ec);
}

std::string SetAside(const std::string& path, const std::string& label, std::string& error) {
  const std::string target = FreeName(path + "." + label + "-" + UtcStamp());
  // An empty result means the rename failed, the file is still at path, and error says why.
  return Rename(path, target, error) ? target : std::string();
}

std::string MoveAside(const std::string& path, const std::string& why) {
  std::string error;
  const std::string target = SetAside(path, "unreadable", error);
  if (target.empty()) {
    Debug::LogError("cannot read " + path + " (" + why + ") and cannot move it aside: " + error +
                    "; it is left untouched and will not be written");
    return {};
  }
  Debug::LogError("cannot read " + path + " (" + why + "); moved it aside to " + target);
  return target;
}

// Inverting crc on entry and exit lets calls be chained: passing the result for one piece as crc
// for the next gives the checksum of both joined. Empty input returns crc unchanged.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      // Entry 128 shows the steps: seven shifts bring it down to 1, and the eighth, now odd,
      // leaves 0xEDB88320.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (const unsigned char b : bytes) crc = table[(crc ^ b) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

ScratchCopy::ScratchCopy(const std::string& path) {
  std::string pattern = (fs::temp_directory_path() / "tinselle-check-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    error_ = "cannot make a scratch folder";
    return;
  }
  // mkdtemp fills in the pattern in place. Setting folder_ only now means the destructor removes
  // just a folder made here, even when a later copy fails.
  folder_ = pattern;
  const std::string copy = folder_ + "/" + fs::path(path).filename().string();
  std::error_code ec;
  fs::copy_file(path, copy, ec);
  if (ec) {
    error_ = "cannot read " + path + ": " + ec.message();
    return;
  }
  // The write-ahead log holds the newest commits; the shared-memory index is rebuilt from it.
  std::error_code probe;
  // SQLite finds the log by the database's name plus "-wal", so the copies keep that pairing. A
  // separate probe code keeps a missing log from counting as an error.
  if (fs::is_regular_file(path + "-wal", probe)) fs::copy_file(path + "-wal", copy + "-wal", ec);
  if (ec) {
    error_ = "cannot read " + path + "-wal: " + ec.message();
    return;
  }
  // Set last, so copy_ stays empty unless everything needed was copied.
  copy_ = copy;
}

ScratchCopy::~ScratchCopy() {
  std::error_code ec;
  if (!folder_.empty()) fs::remove_all(folder_, ec);
}

}  // namespace Engine::StoreFiles
