// tinselle-tool export CHARACTER_ID OUT.png [--scale N]: the saved character alone as a
// transparent PNG, as the creator's export button makes it (N times the 512 x 768 snapshot
// size; 2 by default), read from the save file of the data folder. Runs headless: SDL's dummy
// video driver and the software renderer.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/tinselle-tool/HeadlessDisplay.h"
#include "apps/tinselle-tool/ToolCommand.h"
#include "core/app/Session.h"
#include "core/export/AvatarExport.h"
#include "creator/character/DUSelectPlayer.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "game/creator/PlayerBaseTemplate.h"
#include "save/DUSerialization.h"

namespace Tinselle {
namespace {

// Turns one saved character into a picture file by running a single frame of the game's own scene
// code. The id is looked up in the save data first, then passed through the session to a character
// made from the player template, which is drawn after one tick. Reading the save, opening the
// display, registering the template and naming the character must keep that order. A bad command
// line returns 2, a later failure 1.
constexpr const char* kUsage = "usage: tinselle-tool export CHARACTER_ID OUT.png [--scale N]  (N from 1 to 4)\n";

int RunExport(const std::vector<std::string>& args) {
  std::vector<std::string> plain;
  int scale = Nimbra::AvatarExport::kDefaultScale;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--scale") {
      // Stepping i past the value keeps it out of the plain arguments; a trailing --scale yields
      // an empty value, refused below.
      const std::string value = i + 1 < args.size() ? args[++i] : "";
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), scale);
      // The parse must use up the whole value: "2x" stops at the x and is refused, as is a number
      // too large for int.
      if (value.empty() || ec != std::errc() || end != value.data() + value.size() || scale < 1 ||
          scale > Nimbra::AvatarExport::kMaxScale) {
        std::fprintf(stderr, "tinselle-tool export: --scale needs a whole number from 1 to %d\n%s",
                     Nimbra::AvatarExport::kMaxScale, kUsage);
        return 2;
      }
    } else {
      plain.push_back(args[i]);
    }
  }
  if (plain.size() != 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string& id = plain[0];
  const std::string& out = plain[1];
  if (ToolCommand::IsFolder(out)) return 1;

  DUSerialization::ReadFile();
  const DUSerialization::Record& players =
      DUSerialization::GetOrLoadOffSceneDictionary(DUSerialization::kPlayerDictionary);
  // The id must be listed among the players and its own dictionary must load, checked before a
  // renderer is started.
  if (!players.Find(id) || !DUSerialization::LoadDictionary(id)) {
    std::fprintf(stderr, "tinselle-tool export: there is no saved character %s\n", id.c_str());
    return 1;
  }

  // Its destructor unloads the scenes on every return below, so the character is not deleted here.
  HeadlessDisplay display;
  if (!display.ok()) {
    std::fprintf(stderr, "tinselle-tool export: cannot start the renderer\n");
    return 1;
  }
  RegisterPlayerBaseTemplate();
  // Instantiate takes no id, so the session must name the character before the tick.
  Nimbra::Session::Current().currentName = id;
  Engine::SceneObject* character = Engine::Templates::Instantiate(kPlayerBaseTemplate);
  Engine::FrameLoop::Tick();  // the character starts and puts on its saved look

  // Scale 3 gives 1536 x 2304 pixels.
  const auto picture = Nimbra::AvatarExport::Render(*character, Nimbra::AvatarExport::kSnapshotWidth * scale,
                                                    Nimbra::AvatarExport::kSnapshotHeight * scale);
  if (!picture) {
    std::fprintf(stderr, "tinselle-tool export: the character could not be drawn\n");
    return 1;
  }
  if (!Engine::ImageCodec::EncodePngFile(*picture, out)) {
    std::fprintf(stderr, "tinselle-tool export: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("%s: %d x %d\n", out.c_str(), picture->width, picture->height);
  return 0;
}

const ToolCommand::Registrar kExport({"export", "export CHARACTER_ID OUT.png [--scale N]",
                                      "the saved character alone as a transparent PNG (N x 512 x 768)", RunExport});

}  // namespace
}  // namespace Tinselle
