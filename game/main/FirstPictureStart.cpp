/*
 * Decides from the saved data whether the roster opens first, then polls the roster every frame
 * until an entry can be clicked for the player.
 */
#include "game/main/FirstPictureStart.h"

#include "composition/main/DUShowPeopleItem.h"
#include "composition/main/MainScene.h"
#include "composition/roster/DUCreatPlayerScrollView.h"
#include "core/prefs/Prefs.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/SceneObject.h"
#include "save/DUSerialization.h"

namespace Tinselle::Extras {

// The preference is checked first, so once it is set neither dictionary is loaded.
bool FirstPictureStart::FirstArrival() {
  if (Nimbra::Utils::Prefs::GetBool(kDoneKey, false)) return false;
  const bool characters = !DUSerialization::GetOrLoadOffSceneDictionary(DUSerialization::kPlayerDictionary).Empty();
  const bool placed = !DUSerialization::GetOrLoadOffSceneDictionary(DUSerialization::kObjectDictionary).Empty();
  return characters && !placed;
}

void FirstPictureStart::Update() {
  MainScene* scene = MainScene::instance();
  DUCreatPlayerScrollView* roster = scene ? scene->duCreatPlayerScrollView.Get() : nullptr;
  Engine::Transform* content = roster ? roster->content.Get() : nullptr;
  DUShowPeopleItem* newest = nullptr;
  if (content)
    for (Engine::Transform* child : content->Children())
      if (auto* entry = child->GetSceneObject()->GetComponent<DUShowPeopleItem>();
          entry && entry->player && entry->player->GetSprite()) {
        newest = entry;  // the newest stands first, right after the create-new entry
        break;
      }
  if (newest) {
    // Stored before the click, so the click's own effects cannot lead to a second run.
    Nimbra::Utils::Prefs::SetBool(kDoneKey, true);
    newest->OnClick();
  }
  // Frames 1 to 120 without an entry keep waiting; the 121st gives up. That leaves the preference
  // unset, so a later visit can try again.
  if (newest || ++frames_ > kPatienceFrames) Engine::Destroy(this);
}

}  // namespace Tinselle::Extras
