#pragma once
// The loading panel's two loaders. Whoever changes screens sets the session's nextSceneName and
// instantiates the "LoadingPanel" template (Nimbra::ChangeScene does both); the loader on the
// panel loads that scene in the background, moves the bar towards the load's progress and
// switches scenes once the bar is full. The old scene, panel included, goes with the switch.
//
// AsyncLoadScene loads through the scene manager: its bar's target is the load progress, 1 from
// 0.9 on; the scene activates when the displayed value reads 100 %. A load stuck at zero for
// more than 2 s is logged and replaced by a direct load.
//
// DUAsyncLoadScene loads through the keyed asset loader: its bar starts towards 0.4 and follows
// the reported percent from there; the scene activates once the bar shows 0.99.
//
// A scene that cannot be loaded at all (an unknown name) takes the panel away again, so the
// player is back on the screen they were leaving rather than behind a bar that never fills.
#include <memory>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

class AsyncLoadScene : public Engine::Behaviour {
 public:
  static constexpr const char* kStallError = "operation load fail , restart load Scene";
  /// Seconds at zero progress before the stall guard loads directly.
  static constexpr float kStallSeconds = 2.0f;

  Engine::Ref<Engine::UiImage> bar;
  Engine::Ref<Engine::Scrollbar> loadingScrollbar;
  Engine::Ref<Engine::Text> loadingText;
  float loadingSpeed = 1.0f;
  float targetValue = 0.0f;
  std::shared_ptr<Engine::AsyncOperation> operation;
  float times = 0.0f;

  /// The displayed progress, 0..1.
  float DisplayedValue() const;

 protected:
  void Start() override;
  void Update() override;
  /// Begins the background load of sceneName (a seam for tests).
  virtual std::shared_ptr<Engine::AsyncOperation> BeginLoad(const std::string& sceneName);

 private:
  Engine::Task<> LoadRoutine();
  void Show(float v);
  float value_ = 0.0f;  // displayed value when there is no scrollbar
  bool gaveUp_ = false;
};

class DUAsyncLoadScene : public Engine::Behaviour {
 public:
  static constexpr const char* kLoadFailed = "Failed to load scene of address {0}: {1}";

  Engine::Ref<Engine::Scrollbar> loadingScrollbar;
  Engine::Ref<Engine::UiImage> bar;
  Engine::SceneInstance _loadSceneOperation;
  float value = 0.0f;
  float initValue = 0.4f;

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Task<> LoadRoutine();
  float shown_ = 0.0f;  // displayed value when there is no scrollbar
};
