// tinselle-tool code CHARACTER_ID: prints the character code of a saved character.
// tinselle-tool code --import CODE: adds the character of a code to the save file, with its
// snapshot, as "Paste code" on the roster does; items still locked for this player are left
// off (and named), a code that cannot be used changes nothing. For support and tests.
#include <cstdio>
#include <string>
#include <vector>

#include "apps/tinselle-tool/HeadlessDisplay.h"
#include "apps/tinselle-tool/ToolCommand.h"
#include "creator/codes/CodeImport.h"
#include "game/creator/PlayerBaseTemplate.h"
#include "game/shared/CharacterStand.h"
#include "save/DUSerialization.h"

namespace Tinselle {
namespace {

constexpr const char* kUsage = "usage: tinselle-tool code CHARACTER_ID | tinselle-tool code --import CODE\n";

// What the tool says for each refusal (the game shows the localised notice of the same key).
const char* Reason(const CharacterCode::Reading& r) {
  using CharacterCode::Problem;
  switch (r.problem) {
    case Problem::NotACode:
      return "this is not a character code";
    case Problem::TooLong:
      return "the text is far too long to be a character code";
    case Problem::Truncated:
      return "the code is cut short";
    case Problem::WrongChecksum:
      return "the code is damaged (its checksum does not match)";
    case Problem::FutureVersion:
      return "the code comes from a newer version of the game";
    case Problem::Damaged:
      return "the code is damaged";
    case Problem::None:
      break;
  }
  return r.unknownItem ? "the code holds an item this game does not have" : "";
}

int Import(const std::string& code) {
  DUSerialization::ReadFile();
  // The catalogues that the code is checked against carry pictures: the renderer comes first.
  HeadlessDisplay display;
  if (!display.ok()) {
    std::fprintf(stderr, "tinselle-tool code: cannot start the renderer\n");
    return 1;
  }
  const CharacterCode::Reading reading = CharacterCode::Read(code);
  if (!reading.Ok()) {
    std::fprintf(stderr, "tinselle-tool code: %s (%s); nothing was added\n", Reason(reading), reading.NoticeKey());
    return 1;
  }
  RegisterPlayerBaseTemplate();
  const auto id = CharacterCode::AddCharacter(reading.look, {0, kPlayerPointY, 0});
  if (!id) {
    std::fprintf(stderr, "tinselle-tool code: the character could not be drawn; nothing was added\n");
    return 1;
  }
  std::printf("%s\n", id->c_str());
  for (CharacterSlot slot : reading.leftLocked)
    std::printf("left off, still locked here: %s\n", SlotInfo(slot).labelKey);
  return 0;
}

int RunCode(const std::vector<std::string>& args) {
  if (args.size() == 2 && args[0] == "--import") return Import(args[1]);
  if (args.size() != 1 || args[0].rfind("--", 0) == 0) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  DUSerialization::ReadFile();
  const auto code = CharacterCode::CodeOfSaved(args[0]);
  if (!code) {
    std::fprintf(stderr, "tinselle-tool code: there is no saved character %s\n", args[0].c_str());
    return 1;
  }
  std::printf("%s\n", code->c_str());
  return 0;
}

const ToolCommand::Registrar kCode({"code", "code CHARACTER_ID | code --import CODE",
                                    "print a saved character's code, or add the character of a code", RunCode});

}  // namespace
}  // namespace Tinselle
