#pragma once
// File chores shared by the save file and the preference store: moving an unreadable store
// aside (with its SQLite side files) so nothing the player made is overwritten, telling a
// missing file from a folder in its place, reading a store without touching it, and the
// checksum each stored row carries.
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::StoreFiles {

/// Renames path (and its -wal, -shm and -journal files) to "<path>.unreadable-<UTC date and
/// time>" (with a counter when that exists), logging why with an error. Returns the new path,
/// or empty when the file could not be moved (also logged).
std::string MoveAside(const std::string& path, const std::string& why);
/// Renames path and its side files to "<path>.<label>-<UTC date and time>" without a word.
/// Returns the new path, or empty (error set) when it cannot.
std::string SetAside(const std::string& path, const std::string& label, std::string& error);

/// True when a regular file exists at path.
bool Exists(const std::string& path);
/// True when something that is not a regular file (a folder, say) exists at path.
bool ExistsButNotAFile(const std::string& path);
/// The folder holding path.
std::string FolderOf(const std::string& path);
/// True when files can be made in the folder (false on a read-only disk or without permission).
bool FolderWritable(const std::string& folder);

/// Creates the folder that will hold path. Returns false when it cannot.
bool EnsureParentFolder(const std::string& path);

/// "20261225T004512Z": the UTC time now, sortable.
std::string UtcStamp();

/// CRC-32 (IEEE) of bytes, continuing from crc.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

/// A private copy of a store (the file and its write-ahead log) in a scratch folder, so tools
/// can open it in the ordinary way without changing a byte of the original or its side files.
/// Removed with the object.
class ScratchCopy {
 public:
  explicit ScratchCopy(const std::string& path);
  ~ScratchCopy();
  ScratchCopy(const ScratchCopy&) = delete;
  ScratchCopy& operator=(const ScratchCopy&) = delete;
  /// The copy's path; empty when the copy failed (Error() says why).
  const std::string& Path() const { return copy_; }
  const std::string& Error() const { return error_; }

 private:
  std::string folder_;
  std::string copy_;
  std::string error_;
};

}  // namespace Engine::StoreFiles
