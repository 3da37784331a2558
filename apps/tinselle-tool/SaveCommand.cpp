// tinselle-tool save dump|check [FILE], save restore [BACKUP], and the same for prefs: print
// the game's save file or preference store as JSON, check that it reads, or put a backup back.
// Without FILE they use the files in the persistent data folder. dump and check read a private
// copy and change no byte of the file or its side files; restore sets the current file aside
// (never deletes it) before copying the backup in.
#include <cstdio>
#include <filesystem>
#include <string>

#include "apps/tinselle-tool/ToolCommand.h"
#include "engine/app/Application.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SaveJson.h"
#include "engine/storage/StoreBackups.h"
#include "engine/storage/StoreFiles.h"

namespace Tinselle {
namespace {

std::string DefaultPath(const char* defaultName) {
  return Engine::Application::PersistentDataPath() + "/" + defaultName;
}

template <class Contents>
int Report(const std::string& verb, const std::string& path, const Contents& contents) {
  if (!contents.ok) {
    std::fprintf(stderr, "%s: unreadable: %s\n", path.c_str(), contents.error.c_str());
    return 1;
  }
  if (verb == "dump")
    std::printf("%s\n", Engine::SaveJson::Format(contents).c_str());
  else
    std::printf("%s: ok, %zu top-level keys, %zu backups\n", path.c_str(), contents.entries.size(),
                Engine::StoreBackups::List(path).size());
  return 0;
}

// Puts a backup (a path, or a file name in the backups folder; the newest good one when empty)
// in place of the store at path. inspect(file) tells whether a file reads cleanly.
template <class Inspect>
int Restore(const std::string& path, const std::string& wanted, Inspect inspect) {
  const auto backups = Engine::StoreBackups::List(path);
  std::string backup;
  if (!wanted.empty()) {
    const std::string inFolder = Engine::StoreBackups::Folder(path) + "/" + wanted;
    backup = Engine::StoreFiles::Exists(wanted) ? wanted : inFolder;
    if (!Engine::StoreFiles::Exists(backup)) {
      std::fprintf(stderr, "no backup %s; the backups of %s are:\n", wanted.c_str(), path.c_str());
      for (const auto& b : backups) std::fprintf(stderr, "  %s\n", std::filesystem::path(b).filename().c_str());
      return 1;
    }
    const auto contents = inspect(backup);
    if (!contents.ok) {
      std::fprintf(stderr, "the backup %s is unreadable: %s\n", backup.c_str(), contents.error.c_str());
      return 1;
    }
  } else {
    for (const auto& b : backups)
      if (inspect(b).ok) {
        backup = b;
        break;
      }
    if (backup.empty()) {
      std::fprintf(stderr, "no readable backup of %s in %s\n", path.c_str(),
                   Engine::StoreBackups::Folder(path).c_str());
      return 1;
    }
  }
  std::string error;
  if (Engine::StoreFiles::Exists(path)) {
    const std::string aside = Engine::StoreFiles::SetAside(path, "replaced", error);
    if (aside.empty()) {
      std::fprintf(stderr, "cannot set %s aside: %s\n", path.c_str(), error.c_str());
      return 1;
    }
    std::printf("set the current file aside as %s\n", aside.c_str());
  } else if (Engine::StoreFiles::ExistsButNotAFile(path)) {
    std::fprintf(stderr, "%s is not a file: remove it first\n", path.c_str());
    return 1;
  }
  if (!Engine::StoreBackups::Restore(backup, path, error)) {
    std::fprintf(stderr, "cannot restore %s: %s\n", backup.c_str(), error.c_str());
    return 1;
  }
  std::printf("restored %s from %s\n", path.c_str(), backup.c_str());
  return 0;
}

template <class Inspect>
int Run(const std::vector<std::string>& args, const char* command, const char* defaultName, Inspect inspect) {
  const bool readVerb = !args.empty() && (args[0] == "dump" || args[0] == "check");
  const bool restoreVerb = !args.empty() && args[0] == "restore";
  if ((!readVerb && !restoreVerb) || args.size() > 2) {
    std::fprintf(stderr, "usage: tinselle-tool %s dump|check [FILE] | restore [BACKUP]\n", command);
    return 2;
  }
  if (restoreVerb) return Restore(DefaultPath(defaultName), args.size() == 2 ? args[1] : "", inspect);
  const std::string path = args.size() == 2 ? args[1] : DefaultPath(defaultName);
  return Report(args[0], path, inspect(path));
}

int RunSave(const std::vector<std::string>& args) {
  return Run(args, "save", Engine::SaveFile::kDefaultFileName,
             [](const std::string& p) { return Engine::SaveFile::Inspect(p); });
}

int RunPrefs(const std::vector<std::string>& args) {
  return Run(args, "prefs", Engine::PreferenceStore::kDefaultFileName,
             [](const std::string& p) { return Engine::PreferenceStore::Inspect(p); });
}

const ToolCommand::Registrar kSave{{"save", "save dump|check [FILE] | restore [BACKUP]",
                                    "print the save file as JSON (kinds and key order kept), check it, or restore a "
                                    "backup (the newest good one by default)",
                                    RunSave}};
const ToolCommand::Registrar kPrefs{{"prefs", "prefs dump|check [FILE] | restore [BACKUP]",
                                     "print the preference store as JSON, check it, or restore a backup", RunPrefs}};

}  // namespace
}  // namespace Tinselle
