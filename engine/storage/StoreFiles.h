#pragma once
// File chores shared by the save file and the preference store: moving an unreadable store
// aside (with its SQLite side files) so nothing the player made is overwritten.
#include <string>

namespace Engine::StoreFiles {

/// Renames path (and its -wal, -shm and -journal files) to "<path>.unreadable-<UTC date and
/// time>" (with a counter when that exists), logging why with an error. Returns the new path,
/// or empty when the file could not be moved (also logged).
std::string MoveAside(const std::string& path, const std::string& why);

/// True when a regular file exists at path.
bool Exists(const std::string& path);

/// Creates the folder that will hold path. Returns false when it cannot.
bool EnsureParentFolder(const std::string& path);

}  // namespace Engine::StoreFiles
