#include "navigation/flow/SplashVideo.h"

#include <exception>

#include "ads/source/Ads.h"
#include "core/app/Consts.h"
#include "core/app/Log.h"
#include "core/remote/RemoteConfig.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "navigation/promo/NewGamePanelABLoader.h"

namespace {

constexpr int kTargetFrameRate = 60;
constexpr int kTweenCapacity = 3000;
constexpr int kSequenceCapacity = 200;

}  // namespace

void SplashVideo::Awake() {
  if (video) _videoPlayer = video->GetComponent<Engine::VideoPlayer>();
  if (!_videoPlayer) return;
  _videoPlayer->prepareCompleted.AddListener(this, [this](Engine::VideoPlayer&) { startAddTime = true; });
  _videoPlayer->errorReceived.AddListener(
      this, [this](Engine::VideoPlayer&, const std::string& message) { OnVideoError(message); });
  _videoPlayer->loopPointReached.AddListener(this, [this](Engine::VideoPlayer&) { LoadMainScene(); });
}

void SplashVideo::Start() {
  // Not a routine of this component: the services must finish starting even though the
  // splash scene may be gone by then. Nothing below touches the component after its first wait.
  StartServices();
}

Engine::Task<> SplashVideo::StartServices() {
  // Copy what the later steps need before the first wait: the component may be destroyed.
  const std::string ids[] = {adsSdkKey, appID, bannerID, interstitialID, rewardVideoID, rewardVideo2ID};
  const std::function<void()> startTheAds = startAds;
  Nimbra::Utils::RemoteConfig::Load();
  try {
    co_await NewGamePanelABLoader::LoadNewGamePanelAb();
  } catch (const std::exception& e) {
    Nimbra::Log::Error(std::string("the stored cross-promotion panel did not load: ") + e.what());
  }
  Engine::Application::SetTargetFrameRate(kTargetFrameRate);
  Engine::Application::SetRunInBackground(true);
  Engine::Tweens::SetCapacity(kTweenCapacity, kSequenceCapacity);
  // The ad source copies the unit identifiers when it is made, so they go in first.
  Nimbra::Consts::appLovinSdkKey = ids[0];
  Nimbra::Consts::appID = ids[1];
  Nimbra::Consts::bannerID = ids[2];
  Nimbra::Consts::interstitialID = ids[3];
  Nimbra::Consts::rewardVideoID = ids[4];
  Nimbra::Consts::rewardVideo2ID = ids[5];
  if (startTheAds)
    startTheAds();
  else
    Nimbra::Ads::Ads::Initialize();
}

void SplashVideo::Update() {
  if (startAddTime) {
    runTime += Engine::Time::DeltaTime();
    if (runTime > kMaxSeconds) {
      startAddTime = false;
      LoadMainScene();
    }
  }
  if (_videoPlayer && _videoPlayer->IsPlaying() && _videoPlayer->PlaybackTime() > kSkipAfterSeconds && PlayerTouched())
    LoadMainScene();
}

bool SplashVideo::PlayerTouched() {
  if (Engine::Input::TouchCount() > 0) return true;
  return Engine::Input::GetMouseButtonDown(0);
}

void SplashVideo::LoadMainScene() {
  if (!isFirst) return;
  isFirst = false;
  startAddTime = false;
  titleLoad_ = Engine::SceneManager::LoadSceneAsync(kTitleScene);
}

void SplashVideo::OnVideoError(const std::string& message) {
  Nimbra::Log::Error(kVideoError + message);
  if (video) video->SetActive(false);
  if (oldAnim) oldAnim->SetActive(true);
  startAddTime = true;
}

void SplashAnimFinishLoadScene::OnAnimationEnd() {
  if (target) target->LoadMainScene();
}

void SplashAnimFinishLoadScene::RegisterHandlers() {
  // Keyed by type: registering again replaces, so every new component may call this.
  Engine::AnimationEvents::Register("OnAnimationEnd", &SplashAnimFinishLoadScene::OnAnimationEnd);
}

void DUStartLoad::LoadScene() {
  if (operation_ && !operation_->IsDone()) return;
  operation_ = Engine::SceneManager::LoadSceneAsync(SplashVideo::kTitleScene);
}
