// Script steps for the trouble a store can meet during play: another program holding the save
// file with a write transaction open (as a sync tool or a second copy of the game might), and a
// check of how many placed objects the save file on the device lists.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/ScriptCommands.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/Sqlite.h"
#include "game/script/GameScriptCommands.h"
#include "save/DUSerialization.h"

namespace Tinselle {
namespace {

// The other program's connection, while the script holds the lock.
std::unique_ptr<Engine::Sqlite::Database>& OtherProgram() {
  static std::unique_ptr<Engine::Sqlite::Database> other;
  return other;
}

}  // namespace

void RegisterStoreScriptCommands() {
  Engine::ScriptCommands::RegisterInstant(
      "hold-save-lock", "hold-save-lock  (another program opens a write transaction on the save file and keeps it)",
      [](const std::vector<std::string>& args) -> std::string {
        if (!args.empty()) return "usage: hold-save-lock";
        if (OtherProgram()) return "the save file is already held";
        auto other = std::make_unique<Engine::Sqlite::Database>();
        const std::string path = Engine::SaveFile::Default().Path();
        if (!other->Open(path, /*create=*/false) || !other->Exec("BEGIN IMMEDIATE"))
          return "cannot hold " + path + ": " + other->Error();
        OtherProgram() = std::move(other);
        return "";
      });
  Engine::ScriptCommands::RegisterInstant("release-save-lock", "release-save-lock  (the other program lets go)",
                                          [](const std::vector<std::string>& args) -> std::string {
                                            if (!args.empty()) return "usage: release-save-lock";
                                            if (!OtherProgram()) return "the save file is not held";
                                            OtherProgram()->Exec("ROLLBACK");
                                            OtherProgram().reset();
                                            return "";
                                          });
  Engine::ScriptCommands::RegisterInstant(
      "expect-saved-objects", "expect-saved-objects COUNT  (placed objects listed in the save file on the device)",
      [](const std::vector<std::string>& args) -> std::string {
        if (args.size() != 1) return "usage: expect-saved-objects COUNT";
        const std::string path = Engine::SaveFile::Default().Path();
        const auto contents = Engine::SaveFile::Inspect(path);
        if (!contents.ok && Engine::SaveFile::Default().FileExists()) return path + " is unreadable: " + contents.error;
        std::size_t count = 0;
        for (const auto& [key, entry] : contents.entries)
          if (const auto* list = std::get_if<Engine::SaveRecord>(&entry);
              list && key == DUSerialization::kObjectDictionary)
            count = list->Count();
        return std::to_string(count) == args[0]
                   ? ""
                   : "the save file lists " + std::to_string(count) + " placed objects, not " + args[0];
      });
}

}  // namespace Tinselle
