// tinselle-tool save dump|check [FILE] | restore [BACKUP] and prefs dump|check [--raw] [FILE] |
// restore [BACKUP]: print the game's save file or preference store as JSON, check that it
// reads, or put a backup back. Without FILE they use the files in the persistent data folder.
// dump and check read a private copy and change no byte of the file or its side files. The
// preferences print deciphered (the keys and values the game reads and writes) unless --raw asks
// for the stored form. restore sets the current file aside (never deletes it) before copying
// the backup (the newest that reads cleanly, unless one is named) in its place.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "apps/tinselle-tool/ToolCommand.h"
#include "core/crypto/Crypto.h"
#include "core/crypto/ICryptoAlgorithm.h"
#include "core/prefs/Prefs.h"
#include "engine/app/Application.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SaveJson.h"
#include "engine/storage/StoreBackups.h"
#include "engine/storage/StoreFiles.h"

namespace Tinselle {
namespace {

std::string FileArgument(const std::vector<std::string>& args, const char* defaultName) {
  return args.size() >= 2 ? args[1] : Engine::Application::PersistentDataPath() + "/" + defaultName;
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
int Restore(const std::vector<std::string>& args, const char* defaultName, Inspect inspect) {
  const std::string path = Engine::Application::PersistentDataPath() + "/" + defaultName;
  const std::string wanted = args.size() == 2 ? args[1] : "";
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

bool ValidVerb(const std::vector<std::string>& args, const char* command) {
  if (args.empty() || (args[0] != "dump" && args[0] != "check" && args[0] != "restore") || args.size() > 2) {
    std::fprintf(stderr, "usage: tinselle-tool %s dump|check%s [FILE] | restore [BACKUP]\n", command,
                 std::string_view(command) == "prefs" ? " [--raw]" : "");
    return false;
  }
  return true;
}

int RunSave(const std::vector<std::string>& args) {
  if (!ValidVerb(args, "save")) return 2;
  if (args[0] == "restore")
    return Restore(args, Engine::SaveFile::kDefaultFileName,
                   [](const std::string& p) { return Engine::SaveFile::Inspect(p); });
  const std::string path = FileArgument(args, Engine::SaveFile::kDefaultFileName);
  if (ToolCommand::IsFolder(path)) return 1;
  return Report(args[0], path, Engine::SaveFile::Inspect(path));
}

/// The preference entries as the game sees them: enciphered keys and values deciphered with the
/// application key; an entry that does not decipher is shown as stored, marked.
Engine::PreferenceFileContents Deciphered(const Engine::PreferenceFileContents& stored) {
  constexpr std::string_view kKeyPrefix = "KEY-";
  Engine::PreferenceFileContents out = stored;
  out.entries.clear();
  for (const auto& [key, value] : stored.entries) {
    if (!key.starts_with(kKeyPrefix)) {
      out.entries.emplace_back(key, value);
      continue;
    }
    try {
      using Nimbra::Cryptography::Crypto;
      out.entries.emplace_back(Crypto::DecryptString(std::string_view(key).substr(kKeyPrefix.size())),
                               Nimbra::Utils::Prefs::DecryptValue(value));
    } catch (const Nimbra::Cryptography::CryptoError& e) {
      out.entries.emplace_back(key + " (does not decipher: " + e.what() + ")", value);
    }
  }
  std::sort(out.entries.begin(), out.entries.end());
  return out;
}

int RunPrefs(const std::vector<std::string>& given) {
  std::vector<std::string> args = given;
  const auto raw = std::find(args.begin(), args.end(), "--raw");
  const bool wantRaw = raw != args.end();
  if (wantRaw) args.erase(raw);
  if (!ValidVerb(args, "prefs")) return 2;
  if (args[0] == "restore")
    return Restore(args, Engine::PreferenceStore::kDefaultFileName,
                   [](const std::string& p) { return Engine::PreferenceStore::Inspect(p); });
  const std::string path = FileArgument(args, Engine::PreferenceStore::kDefaultFileName);
  if (ToolCommand::IsFolder(path)) return 1;
  const Engine::PreferenceFileContents stored = Engine::PreferenceStore::Inspect(path);
  if (!stored.ok || wantRaw || args[0] != "dump") return Report(args[0], path, stored);
  return Report(args[0], path, Deciphered(stored));
}

const ToolCommand::Registrar kSave{{"save", "save dump|check [FILE] | restore [BACKUP]",
                                    "print the save file as JSON (kinds and key order kept), check it, or restore a "
                                    "backup (the newest good one by default)",
                                    RunSave}};
const ToolCommand::Registrar kPrefs{{"prefs", "prefs dump|check [--raw] [FILE] | restore [BACKUP]",
                                     "print the preference store deciphered (--raw: as stored) as JSON, check it, "
                                     "or restore a backup",
                                     RunPrefs}};

}  // namespace
}  // namespace Tinselle
