/*
 * Turns a click on the title button into a scene change, taking the new-player or returning-player
 * path by a stored flag; isClick lets one click per component through.
 */
#include "navigation/flow/SplashStartButton.h"

#include "core/app/SceneChange.h"
#include "core/app/Session.h"
#include "core/prefs/Prefs.h"
#include "core/util/SoundController.h"
#include "engine/ui/Button.h"
#include "save/CharacterId.h"
#include "save/DUSerialization.h"

using Nimbra::Utils::Prefs;

void SplashStartButton::Start() {
  if (auto* button = GetComponent<Engine::Button>())
    button->onClick.AddListener(this, [this] { OnStartButtonClick(); });
}

Engine::Task<> SplashStartButton::OnStartButtonClick() {
  if (isClick) co_return;
  isClick = true;
  Prefs::SetString(kLastSceneKey, kTitleSceneName);
  if (auto* sound = SoundController::instance()) sound->PlayClickSound();
  // A missing flag reads as true, so a player without stored prefs is new; clearing it here sends
  // the next visit down the other path.
  if (Prefs::GetBool(kNewUserKey, true)) {
    Prefs::SetBool(kNewUserKey, false);
    Nimbra::Session::Current().currentName = CharacterId::New();
    Nimbra::ChangeScene(newUsernextScene);
    co_return;
  }
  // Copy before the wait: the title scene (and this component) goes when the panel switches.
  const std::string list = key;
  Nimbra::ChangeScene(nextScene);
  co_await DUSerialization::PreloadOffSceneTemplatesByName(list);
}
