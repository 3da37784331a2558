// tinselle-tool save dump|check [FILE] and prefs dump|check [--raw] [FILE]: print the game's save
// file or preference store as JSON, or check that it reads. Without FILE they use the files in
// the persistent data folder. Neither changes or moves the file. The preferences print
// deciphered (the keys and values the game reads and writes) unless --raw asks for the stored
// form.
#include <algorithm>
#include <cstdio>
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
    std::printf("%s: ok, %zu top-level keys\n", path.c_str(), contents.entries.size());
  return 0;
}

bool ValidVerb(const std::vector<std::string>& args, const char* command) {
  if (args.empty() || (args[0] != "dump" && args[0] != "check") || args.size() > 2) {
    std::fprintf(stderr, "usage: tinselle-tool %s dump|check%s [FILE]\n", command,
                 std::string_view(command) == "prefs" ? " [--raw]" : "");
    return false;
  }
  return true;
}

int RunSave(const std::vector<std::string>& args) {
  if (!ValidVerb(args, "save")) return 2;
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
  const std::string path = FileArgument(args, Engine::PreferenceStore::kDefaultFileName);
  if (ToolCommand::IsFolder(path)) return 1;
  const Engine::PreferenceFileContents stored = Engine::PreferenceStore::Inspect(path);
  if (!stored.ok || wantRaw || args[0] != "dump") return Report(args[0], path, stored);
  return Report(args[0], path, Deciphered(stored));
}

const ToolCommand::Registrar kSave{
    {"save", "save dump|check [FILE]", "print the save file as JSON (kinds and key order kept) or check it", RunSave}};
const ToolCommand::Registrar kPrefs{{"prefs", "prefs dump|check [--raw] [FILE]",
                                     "print the preference store deciphered (--raw: as stored) as JSON, or check it",
                                     RunPrefs}};

}  // namespace
}  // namespace Tinselle
