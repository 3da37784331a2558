#pragma once
// SplashStartButton: the start button of the title scene. The first click of a new player
// begins a character (a fresh ID in the session's currentName) and opens the new-user scene; every
// later start opens the main scene and preloads the templates of the saved placed objects
// while the loading panel loads it. Only the first click of a visit counts.
#include <string>

#include "core/app/SceneNames.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

class SplashStartButton : public Engine::Behaviour {
 public:
  static constexpr const char* kNewUserKey = "NewUser";
  static constexpr const char* kLastSceneKey = Nimbra::SceneNames::kLastSceneKey;
  static constexpr const char* kTitleSceneName = Nimbra::SceneNames::kTitle;

  /// Scene of the very first start.
  std::string newUsernextScene;
  /// Scene of every later start.
  std::string nextScene;
  /// Off-scene list whose templates are preloaded on later starts.
  std::string key;
  bool isClick = false;

  /// The click handler (bound at start to the button on the same object).
  Engine::Task<> OnStartButtonClick();

 protected:
  void Start() override;
};
