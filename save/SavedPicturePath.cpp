/*
 * Turns the path of a snapshot picture into the text a record keeps, and that text back into a
 * file on this machine. Normal supplies the single spelling that StoredForm and IsNamed compare
 * by. Resolve tries the stored path first and only then the same file name under the given data
 * folder.
 */
#include "save/SavedPicturePath.h"

#include <algorithm>
#include <filesystem>

#include "engine/app/Application.h"

namespace fs = std::filesystem;

namespace SavedPicturePath {
namespace {

// Where '\\' is not a path separator, a path written with it would count as one long file name and
// parent_path() would find no folder.
std::string Slashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

bool Exists(const fs::path& p) {
  // The error_code overload reports a failed lookup as "not there" instead of throwing.
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

/// The file name of a snapshot when path places it directly in a "SaveSprite" folder.
std::string SnapshotName(const std::string& path) {
  const fs::path p(Slashes(path));
  // "D:\old\SaveSprite\a.png" gives "a.png"; "SaveSprite/sub/a.png" gives "", because the direct
  // parent is "sub".
  if (p.parent_path().filename() != kFolder || !p.has_filename()) return {};
  return p.filename().string();
}

}  // namespace

std::string Normal(const std::string& path) {
  if (path.empty()) return {};
  std::error_code ec;
  fs::path p(Slashes(path));
  if (p.is_relative()) p = fs::absolute(p, ec);
  fs::path canonical = fs::weakly_canonical(p, ec);
  if (ec) canonical = p;
  std::string text = canonical.lexically_normal().generic_string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

std::string StoredForm(const std::string& path, const std::string& dataFolder) {
  if (path.empty()) return {};
  const std::string file = Normal(path);
  const std::string folder = Normal(dataFolder);
  // The '/' check keeps "/data2/a.png" from counting as inside "/data", which it matches as plain
  // text.
  if (!folder.empty() && file.size() > folder.size() + 1 && file.compare(0, folder.size(), folder) == 0 &&
      file[folder.size()] == '/')
    return file.substr(folder.size() + 1);
  return Slashes(path);
}

std::string StoredForm(const std::string& path) { return StoredForm(path, Engine::Application::PersistentDataPath()); }

std::string Resolve(const std::string& stored, const std::string& dataFolder) {
  if (stored.empty()) return {};
  const fs::path p(Slashes(stored));
  const fs::path named = p.is_relative() ? fs::path(dataFolder) / p : p;
  if (Exists(named)) return Normal(named.string());
  // A whole path of an earlier data folder (moved, or spelled from another working folder).
  if (const std::string name = SnapshotName(stored); !name.empty()) {
    const fs::path here = fs::path(dataFolder) / kFolder / name;
    if (Exists(here)) return Normal(here.string());
  }
  return Normal(named.string());
}

std::string Resolve(const std::string& stored) { return Resolve(stored, Engine::Application::PersistentDataPath()); }

bool IsNamed(const std::string& file, const std::vector<std::string>& paths) {
  const std::string normal = Normal(file);
  const std::string name = SnapshotName(normal);
  for (const std::string& path : paths) {
    if (path.empty()) continue;
    if (Normal(path) == normal) return true;
    if (!name.empty() && SnapshotName(path) == name) return true;
  }
  return false;
}

}  // namespace SavedPicturePath
