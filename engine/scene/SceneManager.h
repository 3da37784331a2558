#pragma once
// Scenes are builder functions registered by name. Loading one replaces the open scene: every
// object of the old scene is destroyed (survivors excepted), then the builder runs inside a
// construction scope and the new scene becomes active.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// A scene load in progress. progress climbs to 0.9 while the scene "loads"; with activation
/// allowed it then switches scenes at the end of a frame and reaches 1.
class AsyncOperation {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool AllowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
  const std::string& SceneName() const { return sceneName_; }
  /// Keeps the load below 0.9 until ready() says the scene can open (its pictures are decoded),
  /// or kMaxHeldFrames frames have passed, so that it never hangs.
  void WaitUntil(std::function<bool()> ready) { ready_ = std::move(ready); }
  static constexpr int kMaxHeldFrames = 180;
  /// Fires once, when the scene is active.
  Event<AsyncOperation*> completed;

 private:
  friend class SceneManager;
  std::string sceneName_;
  float progress_ = 0.0f;
  bool done_ = false;
  bool allowActivation_ = true;
  int framesWaited_ = 0;
  std::function<bool()> ready_;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);
  static std::vector<std::string> RegisteredNames();

  /// Replaces the open scene. Called during a frame, the switch happens at its end; called
  /// outside the frame loop, at once. Unknown names log an error and change nothing.
  static bool LoadScene(const std::string& name);
  /// Starts a background load; null (and an error) for an unknown name.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  /// Work to begin as soon as a background load of the scene starts, while the old scene (and
  /// its loading panel) still shows: for example decoding on the worker the pictures the scene
  /// shows at once (the load may wait for it: AsyncOperation::WaitUntil). Replaces what was set
  /// before for the name; an empty function clears it.
  static void SetPrepare(const std::string& name, std::function<void(AsyncOperation&)> prepare);

  static Scene& GetActiveScene();
  /// The scene of objects that survive scene changes.
  static Scene& SurvivorsScene();
  /// Frames (and scripts) call this at the end of each frame: advances async loads and
  /// performs requested switches.
  static void ProcessPendingLoads();
  /// Destroys every scene, survivors too (at exit and between tests).
  static void UnloadAll();

  /// Fires after a scene has been built and made active.
  static Event<Scene*>& SceneLoaded();

 private:
  static void SwitchTo(const std::string& name);
};

}  // namespace Engine
