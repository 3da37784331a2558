#pragma once
// Codes in and out of the game: the code of a saved or a live character, and a pasted code read,
// checked and added as a new saved character with its snapshot, as if it had been made in the
// creator. Reading changes nothing; only AddCharacter writes, and only a whole character.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "model/character/CharacterCode.h"

class DUSelectPlayer;

namespace CharacterCode {

struct Reading {
  Problem problem = Problem::None;
  /// The code holds an item this game does not have.
  bool unknownItem = false;
  /// The slots whose item is still locked here; they hold their default.
  std::vector<CharacterSlot> leftLocked;
  /// The look to add, when Ok().
  CharacterLook look = DefaultCharacterLook();

  bool Ok() const { return problem == Problem::None && !unknownItem; }
  /// The notice for the player: why the code was refused, or how the character came in.
  const char* NoticeKey() const;
};

/// Reads a pasted text and checks its items against the catalogues and this player's unlocks.
Reading Read(std::string_view text);

/// The code of a live character (the creator's), from what it shows now.
std::string CodeOf(const DUSelectPlayer& player);
/// The code of a saved character; nothing when the save file has no such character.
std::optional<std::string> CodeOfSaved(const std::string& characterId);

/// Adds a character wearing look as a new saved character: a fresh ID (whole seconds since 1970 × 1000, a
/// second later while that one is taken), its snapshot drawn from the "PlayerBase" template
/// standing at standAt (where the creator stands its character, so the pictures match), its
/// record and its place in "PlayerDictionary", written to the file. Returns the new ID, or
/// nothing (and nothing saved) when the snapshot cannot be made.
std::optional<std::string> AddCharacter(const CharacterLook& look, Engine::Vector3 standAt);

}  // namespace CharacterCode
