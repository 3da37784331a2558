#pragma once
// Copies of a store kept in a "backups" folder beside it, made with SQLite's backup interface
// (a consistent copy of a live database), named "<file stem>-<sequence>-<UTC time>-<content
// digest>.sqlite" so they sort by age and an unchanged store is not copied again. The newest
// kKept are kept.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

namespace Sqlite {
class Database;
}

namespace StoreBackups {

constexpr int kKept = 5;

/// The backups folder of the store at path.
std::string Folder(const std::string& path);
/// The backups of the store at path, newest first.
std::vector<std::string> List(const std::string& path);

/// Copies the open database db (the store at path) into the backups folder, unless the newest
/// backup already holds the same content (digest), then removes all but the newest kKept.
/// First removes what copies cut short by a kill left (".part" files and their side files in
/// the backups folder, a ".restoring" file beside the store); those never count as backups.
/// Returns the new backup's path, or empty when none was made (a failure is logged).
std::string Take(Sqlite::Database& db, const std::string& path, std::uint32_t digest);

/// Writes the backup over the store at path (through a temporary file, so a failure leaves
/// path as it was). The caller has moved any file at path aside. False with error set on failure.
bool Restore(const std::string& backup, const std::string& path, std::string& error);

/// Restores the newest backup of path for which usable(backup) is true. Returns its path, or
/// empty when there is none.
std::string RestoreNewest(const std::string& path, const std::function<bool(const std::string&)>& usable);

}  // namespace StoreBackups
}  // namespace Engine
