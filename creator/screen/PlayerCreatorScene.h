#pragma once
// PlayerCreatorScene: the character creator's registry, found through instance() while the
// creator scene is loaded. It knows the character being edited and whether the player changed
// it during this visit (the back button asks to save only then). While it lives, undoing a
// whole look (a suit or a random outfit) dresses its character.
#include <map>
#include <string>

#include "core/singletons/SceneSingleton.h"
#include "creator/character/DUSelectPlayer.h"
#include "engine/scene/Ref.h"

class PlayerCreatorScene : public Nimbra::Utils::SceneSingleton<PlayerCreatorScene> {
 public:
  /// The character being edited.
  Engine::Ref<DUSelectPlayer> selectPlayer;
  /// True once the character has been changed in this visit.
  bool alterPlayer = false;
  /// Unlock progress of the suits during this visit: absent, half (false) or whole (true).
  std::map<std::string, bool> suitDic;

 protected:
  /// Registers as the scene singleton and as the whole-look undo's character source (which
  /// finds no character once this scene is gone).
  void OnAwake() override;
};
