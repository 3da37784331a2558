#pragma once
// Where a record says a snapshot picture lives. Records store the picture relative to the data
// folder ("SaveSprite/<guid>.png"), so a data folder spelled differently from one run to the
// next (a trailing slash, a relative path, a folder moved elsewhere) still finds it. Records
// written by earlier builds hold the whole path; they keep working: a whole path is used as it
// stands while a file is there, and otherwise the picture of the same name in this data
// folder's "SaveSprite" is taken.
#include <string>
#include <vector>

namespace SavedPicturePath {

/// The folder of the snapshot pictures inside a data folder.
inline constexpr const char* kFolder = "SaveSprite";

/// What a record stores for the picture at path: relative to dataFolder when it lies inside
/// it, else the path itself.
std::string StoredForm(const std::string& path, const std::string& dataFolder);
/// StoredForm in the game's data folder.
std::string StoredForm(const std::string& path);
/// The file a stored path names now (normal form; it may not exist). "" for "".
std::string Resolve(const std::string& stored, const std::string& dataFolder);
/// Resolve in the game's data folder.
std::string Resolve(const std::string& stored);
/// One spelling per file: absolute, '/' only, no ".", "..", repeated or trailing slashes,
/// links resolved where they exist.
std::string Normal(const std::string& path);
/// Whether a picture file is named by any of the paths, by any spelling: the same file, or a
/// snapshot of the same name that one of them places in some "SaveSprite" folder (a moved one).
bool IsNamed(const std::string& file, const std::vector<std::string>& paths);

}  // namespace SavedPicturePath
