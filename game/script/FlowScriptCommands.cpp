// Script checks of what the flow leaves behind for a player: a stored setting, the text a
// label shows (scenarios check the language and the mute states with them), what a player
// hears (the music playing, a sound just played, the mute state of each channel), whether a
// control is usable, the saved characters whose pictures are on the device, and the clipboard
// that character codes pass through.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/prefs/Prefs.h"
#include "core/util/AudioPlayer.h"
#include "engine/app/Clipboard.h"
#include "engine/app/ScriptCommands.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/script/GameScriptCommands.h"
#include "save/DUSerialization.h"
#include "save/SavedPicturePath.h"

namespace Tinselle {
namespace {

/// Whether a player sees the object: it is active and not scaled down to nothing.
bool Shown(const Engine::SceneObject& object) {
  // An inactive parent hides the object too, even when its own flag is on.
  if (!object.ActiveInHierarchy()) return false;
  // The lossy scale includes the parents' scales, so an object inside a panel shrunk to zero
  // counts as hidden. Only x and y matter, since either one at zero leaves no visible area.
  const Engine::Vector3 s = object.GetTransform()->LossyScale();
  return s.x != 0.0f && s.y != 0.0f;
}

// Serves both expect-shown and expect-hidden; the flag is the state the script wants. A missing
// object counts as not seen, so expect-hidden passes for it while expect-shown reports it as "not
// there".
std::string ExpectShown(const std::vector<std::string>& args, bool shown) {
  if (args.size() != 1) return shown ? "usage: expect-shown PATH" : "usage: expect-hidden PATH";
  Engine::SceneObject* object = Engine::FindObjectByPath(args[0]);
  const bool seen = object && Shown(*object);
  if (seen == shown) return "";
  return "\"" + args[0] + "\" is " + (seen ? "shown" : object ? "hidden" : "not there");
}

using Nimbra::Utils::AudioPlayer;

std::string ExpectPref(const std::vector<std::string>& args) {
  if (args.size() != 2) return "usage: expect-pref KEY VALUE";
  // The fallback text stands in for a missing key, so a script can expect "<unset>" to check that
  // a setting was never stored. The comparison is exact, including case.
  const std::string value = Nimbra::Utils::Prefs::GetString(args[0], "<unset>");
  return value == args[1] ? "" : "the setting " + args[0] + " is \"" + value + "\", not \"" + args[1] + "\"";
}

std::string ExpectText(const std::vector<std::string>& args) {
  if (args.size() != 2) return "usage: expect-text PATH TEXT";
  Engine::SceneObject* object = Engine::SceneManager::GetActiveScene().Find(args[0]);
  if (!object) return "no object at \"" + args[0] + "\"";
  auto* text = object->GetComponent<Engine::Text>();
  // A label on the object itself wins; the children are searched only when it has none, which lets
  // a script name a button and check its caption.
  if (!text) text = object->GetComponentInChildren<Engine::Text>(true);
  if (!text) return "\"" + args[0] + "\" shows no text";
  return text->GetText() == args[1] ? ""
                                    : "\"" + args[0] + "\" shows \"" + text->GetText() + "\", not \"" + args[1] + "\"";
}

std::string ExpectUsable(const std::vector<std::string>& args) {
  if (args.size() != 2 || (args[1] != "yes" && args[1] != "no")) return "usage: expect-usable PATH yes|no";
  Engine::SceneObject* object = Engine::SceneManager::GetActiveScene().Find(args[0]);
  if (!object) return "no object at \"" + args[0] + "\"";
  auto* button = object->GetComponent<Engine::Button>();
  if (!button) return "\"" + args[0] + "\" is not a button";
  // A button that is interactable but sits under an inactive parent is still not usable, so both
  // conditions are needed.
  const bool usable = object->ActiveInHierarchy() && button->Interactable();
  return usable == (args[1] == "yes") ? "" : "\"" + args[0] + "\" is " + (usable ? "usable" : "not usable");
}

// The player dictionary's keys are the ids of the characters, and each id names a record of its
// own that holds the picture path. A character whose record does not load, or whose picture is
// absent, is left out of the count without failing the check.
std::string ExpectSavedCharacters(const std::vector<std::string>& args) {
  if (args.size() != 1) return "usage: expect-saved-characters N";
  int found = 0;
  if (auto list = DUSerialization::LoadDictionary(DUSerialization::kPlayerDictionary))
    for (const auto& [id, value] : *list)
      if (auto record = DUSerialization::LoadDictionary(id)) {
        std::error_code ec;
        const std::string picture = SavedPicturePath::Resolve(record->Get<std::string>("spritePath").value_or(""));
        // The error code overload turns a file system failure into "not a file" instead of an
        // exception. The bool adds 0 or 1 to the count.
        found += !picture.empty() && std::filesystem::is_regular_file(picture, ec);
      }
  // Numbers are compared as text, so the script must write the count plainly: "2" matches two
  // characters, "02" does not.
  return std::to_string(found) == args[0]
             ? ""
             : std::to_string(found) + " saved characters have their picture, not " + args[0];
}

std::string ExpectMusic(const std::vector<std::string>& args) {
  if (args.size() != 1) return "usage: expect-music NAME";
  Engine::AudioSource* music = AudioPlayer::musicSource();
  // A source that has a clip but is stopped counts as silence, and a script can expect "nothing"
  // to check for it. The clip is tested first because its name is read through the pointer.
  const std::string playing = music->Clip() && music->IsPlaying() ? music->Clip()->Name() : "nothing";
  if (playing != args[0]) return "the music playing is " + playing + ", not " + args[0];
  // The right clip alone is not enough: the check fails until the fade is over, so a script needs
  // to wait out the fade before it runs this.
  return AudioPlayer::IsMusicFading() ? "the music is still fading" : "";
}

std::string ExpectSound(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2) return "usage: expect-sound NAME [SECONDS]";
  const double within = args.size() == 2 ? std::stod(args[1]) : 1.0;
  // The moments are keyed by sound name and measured on the same real-time clock as below. A sound
  // started at 12.0 and checked at 12.6 is 0.6 seconds old and passes the default of 1; checked at
  // 13.5 it fails.
  auto it = AudioPlayer::playMoments().find(args[0]);
  if (it == AudioPlayer::playMoments().end()) return "the sound " + args[0] + " never played";
  const double ago = Engine::Time::RealtimeSinceStartup() - it->second;
  return ago <= within ? "" : "the sound " + args[0] + " last played " + std::to_string(ago) + " s ago";
}

std::string ExpectMuted(const std::vector<std::string>& args) {
  if (args.size() != 2 || (args[0] != "music" && args[0] != "sound"))
    return "usage: expect-muted music|sound True|False";
  const bool muted = args[0] == "music" ? AudioPlayer::muteMusic() : AudioPlayer::muteSound();
  // The state is spelled with a capital letter, and the script's argument must match that spelling
  // exactly.
  const std::string state = muted ? "True" : "False";
  return state == args[1] ? "" : "the " + args[0] + " channel's mute is " + state + ", not " + args[1];
}

// Compares each character's picture with the first one, which is enough to prove them all alike.
// The first missing, unreadable or differing picture ends the check with its character's id in the
// message.
std::string ExpectSameSnapshots(const std::vector<std::string>&) {
  const auto& list = DUSerialization::GetOrLoadOffSceneDictionary(DUSerialization::kPlayerDictionary);
  std::string first, firstId;
  for (const auto& [id, value] : list) {
    auto record = DUSerialization::LoadDictionary(id);
    const std::string path =
        SavedPicturePath::Resolve(record ? record->Get<std::string>("spritePath").value_or("") : "");
    std::ifstream in(path, std::ios::binary);
    // A character without a record or a picture path ends up here as well, since its path then
    // leads to no readable file.
    if (!in) return "the snapshot of " + id + " cannot be read";
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The id, not the bytes, marks whether a first picture has been taken, so a picture file of
    // zero length still serves as the reference.
    if (firstId.empty()) {
      first = bytes, firstId = id;
    } else if (bytes != first) {
      return "the snapshots of " + firstId + " and " + id + " differ";
    }
  }
  // A single picture is trivially equal to itself, so fewer than two characters cannot pass.
  return list.Count() >= 2 ? "" : "fewer than two saved characters";
}

/// The clipboard, as a player copying from and pasting into a chat would use it.
std::string ClipboardStep(const std::vector<std::string>& args) {
  if (args.size() == 2 && args[0] == "set") return Engine::Clipboard::SetText(args[1]), "";
  if (args.size() == 2 && args[0] == "expect-prefix") {
    const std::string text = Engine::Clipboard::GetText();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test that does not scan the rest of the text.
    return text.rfind(args[1], 0) == 0 ? "" : "the clipboard holds \"" + text + "\"";
  }
  if (args.size() == 1 && args[0] == "damage") {
    // One letter in the middle becomes another letter of the code's alphabet.
    std::string text = Engine::Clipboard::GetText();
    if (text.size() < 8) return "the clipboard holds too little to damage";
    char& c = text[text.size() / 2];
    // The letter is always changed, since a K becomes M and anything else becomes K. With
    // "ABCDEFGH" the index is 8 / 2 = 4, so E turns into K and the clipboard gets "ABCDKFGH"; the
    // length stays the same, so only the content is damaged.
    c = c == 'K' ? 'M' : 'K';
    Engine::Clipboard::SetText(text);
    return "";
  }
  return "usage: clipboard set TEXT | clipboard damage | clipboard expect-prefix TEXT";
}

}  // namespace

// Ties each step's name and help text to its function. These names are what scenario scripts type,
// so renaming one breaks the scripts that use it.
void RegisterFlowScriptCommands() {
  Engine::ScriptCommands::RegisterInstant("expect-shown",
                                          "expect-shown PATH  (the object is active and not scaled to nothing)",
                                          [](const std::vector<std::string>& args) { return ExpectShown(args, true); });
  Engine::ScriptCommands::RegisterInstant(
      "expect-hidden", "expect-hidden PATH  (the object is missing, inactive or scaled to nothing)",
      [](const std::vector<std::string>& args) { return ExpectShown(args, false); });
  Engine::ScriptCommands::RegisterInstant(
      "expect-pref", "expect-pref KEY VALUE  (the stored setting's text, e.g. expect-pref sceneMusic True)",
      ExpectPref);
  Engine::ScriptCommands::RegisterInstant(
      "expect-text", "expect-text PATH TEXT  (the text shown by the label at PATH, or by its first child label)",
      ExpectText);
  Engine::ScriptCommands::RegisterInstant(
      "expect-usable", "expect-usable PATH yes|no  (the button at PATH can be pressed, or is greyed out)",
      ExpectUsable);
  Engine::ScriptCommands::RegisterInstant(
      "expect-saved-characters", "expect-saved-characters N  (characters saved with a picture file on the device)",
      ExpectSavedCharacters);
  Engine::ScriptCommands::RegisterInstant(
      "expect-music", "expect-music NAME  (the music playing, by its file name without .wav, after any fade)",
      ExpectMusic);
  Engine::ScriptCommands::RegisterInstant(
      "expect-sound", "expect-sound NAME [SECONDS]  (the sound NAME started within the last SECONDS, default 1)",
      ExpectSound);
  Engine::ScriptCommands::RegisterInstant(
      "expect-muted", "expect-muted music|sound True|False  (the channel's mute state)", ExpectMuted);
  Engine::ScriptCommands::RegisterInstant(
      "expect-same-snapshots",
      "expect-same-snapshots  (every saved character's snapshot is the same picture, byte for byte)",
      ExpectSameSnapshots);
  Engine::ScriptCommands::RegisterInstant(
      "clipboard", "clipboard set TEXT | clipboard damage | clipboard expect-prefix TEXT", ClipboardStep);
}

}  // namespace Tinselle
