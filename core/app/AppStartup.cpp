#include "core/app/AppStartup.h"

#include "core/app/Consts.h"
#include "core/app/Log.h"
#include "core/remote/Analytics.h"
#include "engine/app/Application.h"
#include "engine/tween/Tweens.h"

namespace Nimbra {

// The order matters: the attribution SDK (step 5) is configured from the token copied in
// step 4, and every later load of the run is served from the cache filled in step 6. An
// exception from a service escapes to the engine, which logs it; the later steps then do not run.
void AppStartup::Awake() {
  Engine::Application::SetTargetFrameRate(kTargetFrameRate);
  Engine::Application::SetRunInBackground(true);
  ReserveTweenCapacity();
  CopyIdentifiersToConsts();
  InitAnalytics();
  LoadSaveCache();
}

void AppStartup::CopyIdentifiersToConsts() const {
  Consts::appLovinSdkKey = adsSdkKey;
  Consts::appID = appID;
  Consts::bannerID = bannerID;
  Consts::interstitialID = interstitialID;
  Consts::rewardVideoID = rewardVideoID;
  Consts::rewardVideo2ID = rewardVideo2ID;
  Consts::attributionAppToken = attributionAppToken;
}

void AppStartup::ReserveTweenCapacity() { Engine::Tweens::SetCapacity(kTweenCapacity, kSequenceCapacity); }

void AppStartup::InitAnalytics() const {
  if (startAnalytics) {
    startAnalytics();
  } else {
    Utils::Analytics::Initialize();
  }
}

void AppStartup::LoadSaveCache() const {
  if (loadSaveCache) {
    loadSaveCache();
  } else {
    Log::Warning("AppStartup: no save service installed; the save file was not read");
  }
}

}  // namespace Nimbra
