/*
 * Turns characters into codes and codes into saved characters. Read decodes a text, then lets
 * CheckItems swap locked items for defaults, and stops at the first refusal; the Reading it
 * returns carries either the reason or the look. AddCharacter takes such a look, dresses a
 * temporary template with it, takes its picture, saves the record and destroys the template again.
 */
#include "creator/codes/CodeImport.h"

#include "core/app/Log.h"
#include "creator/character/DUSelectPlayer.h"
#include "creator/codes/CodeItems.h"
#include "creator/roster/DUPlayerPoint.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "save/CharacterId.h"
#include "save/DUSerialization.h"
#include "save/SavedPicturePath.h"

namespace CharacterCode {
namespace {

// Pictures decode on a worker by default; a snapshot taken at once needs them now.
class PicturesAtOnce {
 public:
  // The old setting is taken in the initialiser, before the body switches it off, so the
  // destructor restores what the caller had on every way out of the scope.
  PicturesAtOnce() : was_(Engine::SpriteResolver::LoadInBackground()) {
    Engine::SpriteResolver::SetLoadInBackground(false);
  }
  ~PicturesAtOnce() { Engine::SpriteResolver::SetLoadInBackground(was_); }

 private:
  bool was_;
};

}  // namespace

const char* Reading::NoticeKey() const {
  if (problem != Problem::None) return CharacterCode::NoticeKey(problem);
  if (unknownItem) return "CodeUnknownItem";
  return leftLocked.empty() ? "CodeAdded" : "CodeLockedItems";
}

Reading Read(std::string_view text) {
  Reading reading;
  Decoded decoded = Decode(text);
  reading.problem = decoded.problem;
  if (decoded.problem != Problem::None) return reading;
  // CheckItems edits decoded.look in place, so the look is moved out only afterwards, with its
  // locked slots already back on their defaults.
  ItemCheck check = CheckItems(decoded.look);
  if (check.unknownItem) {
    reading.unknownItem = true;
    return reading;
  }
  reading.leftLocked = std::move(check.leftLocked);
  reading.look = std::move(decoded.look);
  return reading;
}

std::string CodeOf(const DUSelectPlayer& player) { return Encode(player.look); }

std::optional<std::string> CodeOfSaved(const std::string& characterId) {
  const DUSerialization::Record& players =
      DUSerialization::GetOrLoadOffSceneDictionary(DUSerialization::kPlayerDictionary);
  if (!players.Find(characterId)) return std::nullopt;
  std::optional<DUSerialization::Record> record = DUSerialization::LoadDictionary(characterId);
  if (!record) return std::nullopt;
  return Encode(ReadCharacterRecord(*record, DefaultCharacterLook()).look);
}

std::optional<std::string> AddCharacter(const CharacterLook& look, Engine::Vector3 standAt) {
  const std::string id = CharacterId::New();
  // Must come before the template is instantiated and dressed, so that pictures requested from
  // there on load at once.
  PicturesAtOnce now;
  Engine::SceneObject* point = Engine::SceneObject::Create("CodeImportPoint");
  point->GetTransform()->SetPosition(standAt);
  Engine::SceneObject* made = Engine::Templates::Instantiate(DUSerialization::kPlayerTemplate, point->GetTransform());
  DUSelectPlayer* player = made ? made->GetComponent<DUSelectPlayer>() : nullptr;
  std::optional<std::string> added;
  if (player) {
    made->SetName(id);
    made->GetTransform()->SetLocalPosition(DUSelectPlayer::kStartLocalPosition);
    CharacterLook wearing = look;
    // A picture path that came with the look is dropped; the new snapshot's path is set below,
    // before Save.
    wearing.spritePath.clear();
    player->ApplyLook(wearing);
    const Engine::TexturePtr picture = DUSnapshot::RenderCharacter(*player);
    // A missing picture gives an empty path too, so the one check below keeps the record from
    // being saved without its snapshot.
    const std::string path = picture ? DUSnapshot::Write(*picture, DUSnapshot::DataFolder()) : std::string();
    if (!path.empty()) {
      player->spritePath = SavedPicturePath::StoredForm(path, DUSnapshot::DataFolder());
      player->Save();
      DUSerialization::WriteFile();
      added = id;
    } else {
      Nimbra::Log::Error("The character of the code was not added: no snapshot could be taken");
    }
  } else {
    Nimbra::Log::Error("The character of the code was not added: the template \"PlayerBase\" is missing");
  }
  // Gone before it would start (and load a record of its own).
  Engine::DestroyImmediate(point);
  return added;
}

}  // namespace CharacterCode
