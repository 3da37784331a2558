/*
 * Makes, lists, prunes and restores copies of a store. Copying in either direction goes through
 * Copy, which fills a ".part" file and renames it once complete, so a name without that suffix is
 * given only to a finished copy. The file names are the only record kept: List filters and sorts
 * them, and Take reads the last sequence number and digest back from the newest one. RestoreNewest
 * walks the same list, lets its caller judge each backup, and hands the first usable one to
 * Restore.
 */
#include "engine/storage/StoreBackups.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/app/Debug.h"
#include "engine/storage/Sqlite.h"
#include "engine/storage/StoreFiles.h"

namespace Engine::StoreBackups {
namespace fs = std::filesystem;

namespace {

std::string Stem(const std::string& path) { return fs::path(path).stem().string(); }

// Always eight hex digits, so 0x1a2b becomes "00001a2b"; Take compares this text with the end of a
// file name. The ninth byte holds the terminator.
std::string DigestText(std::uint32_t digest) {
  char buf[9];
  std::snprintf(buf, sizeof buf, "%08x", digest);
  return buf;
}

// Copies the main database of from into a new file at to (made through to + ".part").
bool Copy(sqlite3* from, const std::string& to, std::string& error) {
  const std::string part = to + ".part";
  std::error_code ec;
  fs::remove(part, ec);
  Sqlite::Database out;
  if (!out.Open(part, /*create=*/true)) {
    error = out.Error();
    return false;
  }
  sqlite3_backup* backup = sqlite3_backup_init(out.Handle(), "main", from, "main");
  int rc = SQLITE_ERROR;
  if (backup) {
    // -1 asks for all remaining pages in one call. Only SQLITE_DONE counts as success, so a busy
    // or locked database fails the copy instead of being retried.
    rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
  }
  if (rc != SQLITE_DONE) {
    // SQLite records backup errors on the destination connection, so the message must be read
    // before out is closed.
    error = sqlite3_errmsg(out.Handle());
    out.Close();
    fs::remove(part, ec);
    return false;
  }
  // The copy keeps the write-ahead-log mode of its source; fold the log in before it is renamed.
  out.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
  out.Close();
  // Side files are named after the ".part" file, so the rename would leave them behind.
  for (const char* side : {"-wal", "-shm"}) fs::remove(part + side, ec);
  fs::rename(part, to, ec);
  if (ec) {
    error = ec.message();
    fs::remove(part, ec);
    return false;
  }
  return true;
}

// Removes what copies cut short by a kill leave: "<backup>.sqlite.part" files in the backups
// folder and a "<store>.restoring" file beside the store, with their SQLite side files.
void RemoveLeftovers(const std::string& path) {
  const std::string prefix = Stem(path) + "-";
  const std::string restoring = fs::path(path).filename().string() + ".restoring";
  std::error_code ec;
  // Collected first and deleted afterwards, so neither folder changes while it is being iterated.
  std::vector<fs::path> leftovers;
  for (fs::directory_iterator it(Folder(path), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Searches inside the name, not just at its end, to catch ".sqlite.part-wal" and its like as
    // well.
    if (name.rfind(prefix, 0) == 0 && name.find(".sqlite.part") != std::string::npos) leftovers.push_back(it->path());
  }
  for (fs::directory_iterator it(StoreFiles::FolderOf(path), ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().rfind(restoring, 0) == 0) leftovers.push_back(it->path());
  for (const auto& file : leftovers) {
    if (fs::remove(file, ec)) Debug::LogWarning("removed " + file.string() + ", left by a copy that was cut short");
  }
}

}  // namespace

std::string Folder(const std::string& path) { return (fs::path(StoreFiles::FolderOf(path)) / "backups").string(); }

std::vector<std::string> List(const std::string& path) {
  std::vector<std::string> out;
  const std::string prefix = Stem(path) + "-";
  std::error_code ec;
  // A missing folder sets ec, which ends the loop and gives an empty list.
  for (fs::directory_iterator it(Folder(path), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) == 0 && name.ends_with(".sqlite") && it->is_regular_file(ec))
      out.push_back(it->path().string());
  }
  // Names hold the UTC time after the stem, so the name order is the age order.
  std::sort(out.begin(), out.end(), std::greater<>());
  return out;
}

std::string Take(Sqlite::Database& db, const std::string& path, std::uint32_t digest) {
  RemoveLeftovers(path);
  const std::string digestText = DigestText(digest);
  const auto existing = List(path);
  // Only the newest backup is compared: content that goes from A to B and back to A is copied
  // again.
  if (!existing.empty() && existing.front().ends_with("-" + digestText + ".sqlite")) return {};
  std::error_code ec;
  fs::create_directories(Folder(path), ec);
  // A sequence number first, so backups made within one second still sort by age.
  long sequence = 1;
  if (!existing.empty()) {
    const std::string newest = fs::path(existing.front()).filename().string();
    // For the stem "save", "save-000041-..." is parsed from offset 5; strtol stops at the next
    // dash, giving 41, so the new backup is 42.
    sequence = std::strtol(newest.c_str() + Stem(path).size() + 1, nullptr, 10) + 1;
  }
  char number[16];
  std::snprintf(number, sizeof number, "%06ld", sequence % 1000000);
  const std::string target = (fs::path(Folder(path)) /
                              (Stem(path) + "-" + number + "-" + StoreFiles::UtcStamp() + "-" + digestText + ".sqlite"))
                                 .string();
  std::string error;
  if (!Copy(db.Handle(), target, error)) {
    Debug::LogWarning("cannot back up " + path + " into " + Folder(path) + ": " + error);
    return {};
  }
  // Reached only after a successful copy, so a failed one never costs an older backup. The list
  // now includes the new file: with six, index 5, the oldest, goes.
  const auto all = List(path);
  for (std::size_t i = kKept; i < all.size(); ++i) fs::remove(all[i], ec);
  return target;
}

bool Restore(const std::string& backup, const std::string& path, std::string& error) {
  Sqlite::Database from;
  if (!from.OpenImmutable(backup)) {
    error = from.Error();
    return false;
  }
  // Sits beside the store, so the last step is a rename within one folder.
  const std::string temp = path + ".restoring";
  if (!Copy(from.Handle(), temp, error)) return false;
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) {
    error = ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

std::string RestoreNewest(const std::string& path, const std::function<bool(const std::string&)>& usable) {
  for (const auto& backup : List(path)) {
    if (!usable(backup)) {
      Debug::LogWarning("the backup " + backup + " is unreadable too; trying an older one");
      continue;
    }
    std::string error;
    if (Restore(backup, path, error)) return backup;
    // A failed write ends the search; only backups that usable rejects lead on to an older one.
    Debug::LogError("cannot restore " + path + " from " + backup + ": " + error);
    return {};
  }
  return {};
}

}  // namespace Engine::StoreBackups
