// tinselle-tool save dump|check [FILE] and prefs dump|check [FILE]: print the game's save file or
// preference store as JSON, or check that it reads. Without FILE they use the files in the
// persistent data folder. Neither changes or moves the file.
#include <cstdio>
#include <string>

#include "apps/tinselle-tool/ToolCommand.h"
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
    std::fprintf(stderr, "usage: tinselle-tool %s dump|check [FILE]\n", command);
    return false;
  }
  return true;
}

int RunSave(const std::vector<std::string>& args) {
  if (!ValidVerb(args, "save")) return 2;
  const std::string path = FileArgument(args, Engine::SaveFile::kDefaultFileName);
  return Report(args[0], path, Engine::SaveFile::Inspect(path));
}

int RunPrefs(const std::vector<std::string>& args) {
  if (!ValidVerb(args, "prefs")) return 2;
  const std::string path = FileArgument(args, Engine::PreferenceStore::kDefaultFileName);
  return Report(args[0], path, Engine::PreferenceStore::Inspect(path));
}

const ToolCommand::Registrar kSave{
    {"save", "save dump|check [FILE]", "print the save file as JSON (kinds and key order kept) or check it", RunSave}};
const ToolCommand::Registrar kPrefs{
    {"prefs", "prefs dump|check [FILE]", "print the preference store as JSON or check it", RunPrefs}};

}  // namespace
}  // namespace Tinselle
