/*
 * Gives a tap on back two ways out, both ending in the scene change: affirm runs onSave, cancel
 * offers an interstitial and runs onDiscard. An unaltered character, or a missing scene or
 * question panel, takes the cancel way without asking.
 */
#include "game/scenes/creator/CreatorBackButton.h"

#include "core/app/SceneChange.h"
#include "creator/screen/AdsHooks.h"
#include "creator/screen/CreatorCommon.h"
#include "engine/ui/Button.h"
#include "widgets/panels/DUSelectPanel.h"

namespace Tinselle {

void CreatorBackButton::Start() {
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.AddListener(this, [this] { BackOnClick(); });
}

void CreatorBackButton::BackOnClick() {
  Creator::PlayClick();
  PlayerCreatorScene* scene = PlayerCreatorScene::instance();
  if (!scene || !scene->alterPlayer) {
    CancelBtnOnClick();
    return;
  }
  Engine::SceneObject* panelObject = scene->selectTipsPanel.Get();
  // The true makes the search include inactive objects, as the question panel is built hidden.
  auto* panel = panelObject ? panelObject->GetComponentInChildren<DUSelectPanel>(true) : nullptr;
  if (!panel) {
    CancelBtnOnClick();
    return;
  }
  panelObject->SetActive(true);
  panel->GetSceneObject()->SetActive(true);
  panel->caller = GetSceneObject();
  panel->UpdateStrings(tipsKey);
}

void CreatorBackButton::AffirmBtnOnClick() {
  if (onSave) onSave();
  Leave();
}

// Also reached when nothing was altered, so onDiscard must cope with an unchanged character.
void CreatorBackButton::CancelBtnOnClick() {
  Creator::OfferInterstitial();
  if (onDiscard) onDiscard();
  Leave();
}

void CreatorBackButton::Leave() { Nimbra::ChangeScene(nextScene); }

}  // namespace Tinselle
