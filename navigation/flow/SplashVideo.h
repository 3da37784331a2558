#pragma once
// SplashVideo: the video splash of the game's first scene. While a short clip plays it starts
// the services the rest of the game needs — the remote configuration, the stored
// cross-promotion bundle and the ad facade — and then loads the title scene "Splash", once.
//
// The splash ends at the first of: the clip's end, 8 s after the clip was prepared (or failed),
// or a touch after 3 s of playback (skip). On a video error the fallback animation `oldAnim`
// is shown instead; its end event (SplashAnimFinishLoadScene) or the 8 s count leaves.
#include <functional>
#include <memory>
#include <string>

#include "core/app/SceneNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Task.h"
#include "engine/video/VideoPlayer.h"

class SplashVideo : public Engine::Behaviour {
 public:
  static constexpr const char* kTitleScene = Nimbra::SceneNames::kTitle;
  static constexpr const char* kVideoError = "Splash video error: ";
  /// Longest stay after the clip was prepared or failed, seconds.
  static constexpr float kMaxSeconds = 8.0f;
  /// Playback a tap must wait for before it skips, seconds.
  static constexpr double kSkipAfterSeconds = 3.0;

  Engine::Ref<Engine::SceneObject> oldAnim;
  Engine::Ref<Engine::SceneObject> video;
  Engine::Ref<Engine::VideoPlayer> _videoPlayer;
  float runTime = 0.0f;
  bool startAddTime = false;
  std::string adsSdkKey, appID, bannerID, interstitialID, rewardVideoID, rewardVideo2ID;
  bool isFirst = true;
  /// How the ad facade starts, once the identifiers are in Consts (a test hands in a stand-in).
  /// Empty: Nimbra::Ads::Ads::Initialize.
  std::function<void()> startAds;

  /// Starts loading "Splash" the first time; later calls do nothing.
  void LoadMainScene();
  /// The running load of the title, once LoadMainScene ran.
  const std::shared_ptr<Engine::AsyncOperation>& TitleLoad() const { return titleLoad_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Engine::Task<> StartServices();
  void OnVideoError(const std::string& message);
  static bool PlayerTouched();

  std::shared_ptr<Engine::AsyncOperation> titleLoad_;
};

/// Sits on the fallback animation; its end event leaves the splash through target.
class SplashAnimFinishLoadScene : public Engine::Behaviour {
 public:
  Engine::Ref<SplashVideo> target;

  /// Called by the animation event "OnAnimationEnd" of the fallback clip.
  void OnAnimationEnd();
  /// Registers the animation event handler (once per run).
  static void RegisterHandlers();

 protected:
  void Awake() override { RegisterHandlers(); }
};

/// Loads the title scene "Splash" for scenes that reach it by an animation or button event.
class DUStartLoad : public Engine::Behaviour {
 public:
  /// Starts an asynchronous load of "Splash" (once; a second call does nothing while it runs).
  void LoadScene();

 private:
  std::shared_ptr<Engine::AsyncOperation> operation_;
};
