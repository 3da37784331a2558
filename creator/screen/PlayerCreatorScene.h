#pragma once
// PlayerCreatorScene: the character creator's registry, found through instance() while the
// creator scene is loaded. It knows the character being edited, whether the player changed it
// during this visit (the back button asks to save only then), and the screen's panels and
// controllers, so that components of the screen (and the gift and suit features added to it)
// reach each other without holding references across screens. While it lives, undoing a whole
// look (a suit or a random outfit) dresses its character.
#include <map>
#include <string>

#include "core/app/SceneNames.h"
#include "core/singletons/SceneSingleton.h"
#include "creator/character/DUSelectPlayer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Animation;
class CanvasGroup;
}  // namespace Engine
class DUSortButton;
class SettingDataManager;
class IDUToggle;

class PlayerCreatorScene : public Nimbra::Utils::SceneSingleton<PlayerCreatorScene> {
 public:
  /// Preference written when the creator starts.
  static constexpr const char* kLastSceneKey = Nimbra::SceneNames::kLastSceneKey;
  static constexpr const char* kSceneName = Nimbra::SceneNames::kPlayerCreator;

  /// The character being edited.
  Engine::Ref<DUSelectPlayer> selectPlayer;
  /// The snapshot point: the character's parent, moved with the item panel.
  Engine::Ref<Engine::SceneObject> playerPoint;
  /// The save-or-discard question panel (a DUSelectPanel).
  Engine::Ref<Engine::SceneObject> selectTipsPanel;
  /// The suits panel (shown by the suits button).
  Engine::Ref<Engine::SceneObject> suitAdsPanel;
  /// Advert notices: no video ready, unlocked, gift unlocked.
  Engine::Ref<Engine::SceneObject> adsTipsPanel;
  Engine::Ref<Engine::SceneObject> adsSuccessTipsPanel;
  Engine::Ref<Engine::SceneObject> parachuteAdsSuccessTipsPanel;
  /// The clothes panel: carries the ChangeClothesPanel and the category lists.
  Engine::Ref<Engine::SceneObject> changeClothesPanel;
  Engine::Ref<SettingDataManager> settingDataManager;
  /// The eyebrow picker panel and the hair colour grid.
  Engine::Ref<Engine::SceneObject> changeColorPanel;
  Engine::Ref<Engine::SceneObject> hairColorPanel;
  Engine::Ref<DUSortButton> duSortButton;
  /// True once the character has been changed in this visit.
  bool alterPlayer = false;
  /// The row of buttons that slides with the item panel, and the show/hide control in it.
  Engine::Ref<Engine::SceneObject> showBtn;
  Engine::Ref<Engine::SceneObject> showButton;
  /// Unlock progress of the suits during this visit: absent, half (false) or whole (true).
  std::map<std::string, bool> suitDic;
  /// Threshold read by the gift drop.
  float maxHighValue = 0;
  /// The shared overlay canvas.
  Engine::Ref<Engine::CanvasGroup> commonCanvas;
  /// Played before a random outfit is applied; its clip calls RandCloth.
  Engine::Ref<Engine::Animation> randomAnimation;
  /// The eyebrow category tab.
  Engine::Ref<IDUToggle> eyebrow;

 protected:
  /// Registers as the scene singleton and as the whole-look undo's character source (which
  /// finds no character once this scene is gone), and stores "LastScene".
  void OnAwake() override;
};
