/*
 * Checks, for scenario scripts, the exported avatar pictures, the recent colours and the colour of
 * a worn item. Each check parses its arguments, reads the state left by the game and returns an
 * empty message when it matches, or else a text saying what was found instead. The checks change
 * nothing, so a script can run them in any order.
 */
#include "game/script/ExtrasScriptCommands.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/colors/HexColor.h"
#include "core/colors/RecentColors.h"
#include "creator/screen/CreatorCommon.h"
#include "engine/app/ScriptCommands.h"
#include "engine/render/ImageCodec.h"
#include "engine/sdk/NativeGallery.h"
#include "model/character/ItemColors.h"

namespace Tinselle::Extras {
namespace {

/// The colour type byte of a PNG's header: 6 (RGBA) and 4 (grey and alpha) carry alpha.
int PngColorType(const std::filesystem::path& path) {
  // A PNG starts with an 8-byte signature, then the header chunk's length and type (8 bytes),
  // width and height (8 bytes) and bit depth (1 byte), so the colour type sits at index 25. A
  // shorter or unreadable file gives -1, which matches no colour type.
  std::ifstream in(path, std::ios::binary);
  char header[26] = {};
  if (!in.read(header, sizeof header)) return -1;
  return static_cast<unsigned char>(header[25]);
}

std::string CheckAvatar(const std::vector<std::string>& args) {
  if (args.size() != 1) return "usage: expect-avatar ALBUM";
  const std::filesystem::path album = std::filesystem::path(Engine::NativeGallery::PicturesFolder()) / args[0];
  std::error_code ec;
  std::string why = "no PNG in " + album.string();
  // With the error code given, a missing album yields an empty loop instead of an exception, and
  // the first message stands. One good picture is enough; otherwise the reason kept is that of the
  // last PNG looked at.
  for (const auto& entry : std::filesystem::directory_iterator(album, ec)) {
    if (entry.path().extension() != ".png") continue;
    // The header is asked first because a decoded pixel has an alpha member whatever the file
    // stored.
    const int type = PngColorType(entry.path());
    if (type != 6 && type != 4) {
      why = entry.path().string() + " has no alpha channel";
      continue;
    }
    std::optional<Engine::Image> image = Engine::ImageCodec::DecodeFile(entry.path().string());
    if (!image) {
      why = entry.path().string() + " does not decode";
      continue;
    }
    const int w = image->width - 1, h = image->height - 1;
    if (image->At(0, 0).a != 0 || image->At(w, 0).a != 0 || image->At(0, h).a != 0 || image->At(w, h).a != 0) {
      why = entry.path().string() + " has a corner that is not transparent";
      continue;
    }
    return {};
  }
  return why;
}

std::string CheckRecentColour(const std::vector<std::string>& args) {
  if (args.size() != 1) return "usage: expect-recent-colour HEX";
  const std::optional<Engine::Color> wanted = Nimbra::HexColor::Parse(args[0]);
  if (!wanted) return "not a colour code: " + args[0];
  std::string seen;
  for (Engine::Color c : Nimbra::RecentColors::Get()) {
    // Both sides are compared as formatted codes, so different spellings of one colour match and
    // differences too small to show in the code are ignored.
    if (Nimbra::HexColor::Format(c) == Nimbra::HexColor::Format(*wanted)) return {};
    seen += " " + Nimbra::HexColor::Format(c);
  }
  return Nimbra::HexColor::Format(*wanted) + " is not among the recent colours:" + (seen.empty() ? " none" : seen);
}

/// The creator character's colour for the item a slot shows, by the slot's label key.
std::string CheckItemColour(const std::vector<std::string>& args) {
  if (args.size() != 2) return "usage: expect-item-colour LABELKEY HEX|authored";
  DUSelectPlayer* player = Creator::Player();
  if (!player) return "no character in the creator";
  std::optional<CharacterSlot> slot;
  for (const CharacterSlotInfo& row : kCharacterSlots)
    if (args[0] == row.labelKey) slot = row.slot;
  // An unknown label key leaves the slot empty, and the test for that must come first because the
  // second half dereferences it.
  if (!slot || !SlotTakesItemColor(*slot)) return "not a slot of clothing or accessories: " + args[0];
  const std::optional<Engine::Color> worn = player->look.ItemColor(*slot);
  const std::string seen = worn ? Nimbra::HexColor::Format(*worn) : "authored";
  // No stored item colour means the piece keeps its authored colours, so this word is handled
  // before the argument is parsed as a colour code.
  if (args[1] == "authored") return worn ? args[0] + " shows " + seen + ", not its authored colours" : std::string();
  const std::optional<Engine::Color> wanted = Nimbra::HexColor::Parse(args[1]);
  if (!wanted) return "not a colour code: " + args[1];
  if (seen == Nimbra::HexColor::Format(*wanted)) return {};
  return args[0] + " shows " + seen + ", not " + Nimbra::HexColor::Format(*wanted);
}

}  // namespace

void RegisterExtrasScriptCommands() {
  Engine::ScriptCommands::RegisterInstant(
      "expect-avatar", "expect-avatar ALBUM  (a PNG with alpha and transparent corners in that album)", CheckAvatar);
  Engine::ScriptCommands::RegisterInstant(
      "expect-recent-colour", "expect-recent-colour HEX  (the colour is among the recent colours)", CheckRecentColour);
  Engine::ScriptCommands::RegisterInstant(
      "expect-item-colour",
      "expect-item-colour LABELKEY HEX|authored  (the colour of the piece the creator's character wears in that slot)",
      CheckItemColour);
}

}  // namespace Tinselle::Extras
