// "VideoSplash", the first scene of the game: AppStartup starts the services that read saved
// data, and the splash clip plays full screen while SplashVideo starts the rest, then opens the
// title. Should the clip fail, the logo pops in instead and its animation leaves the splash.
#include <memory>

#include "core/app/AppLifecycle.h"
#include "core/app/AppStartup.h"
#include "core/app/SceneNames.h"
#include "core/config/ContentAssets.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneModel.h"
#include "engine/ui/UiImage.h"
#include "game/GameInfo.h"
#include "game/shared/SceneAudio.h"
#include "game/splash/SplashScenes.h"
#include "navigation/flow/SplashVideo.h"
#include "save/DUSerialization.h"
#include "widgets/kit/GameUi.h"
#include "widgets/panels/BackAction.h"

namespace Tinselle {
namespace {

using namespace Engine;
namespace Kit = Nimbra::UI::Kit;

/// Shows the frames of the video player on the same object in its raw image.
class VideoImage : public Behaviour {
 public:
  Ref<VideoPlayer> player;
  Ref<RawImage> image;

 protected:
  void LateUpdate() override {
    if (player && image && player->Texture()) image->SetTexture(player->Texture());
  }
};

/// The fallback logo, a little above the middle.
constexpr Vector2 kLogoAt{0, 120};
constexpr Vector2 kLogoSize{900, 412};

// The fallback: the logo pops in, breathes, and its end event opens the title.
AnimationClipPtr FallbackClip() {
  auto clip = std::make_shared<AnimationClip>("splash_fallback");
  for (const char* axis : {"localScale.x", "localScale.y"})
    clip->SetCurve("", axis, AnimationCurve::Polyline({{0.0f, 0.2f}, {0.35f, 1.12f}, {0.55f, 1.0f}, {2.0f, 1.04f}}));
  clip->AddEvent(2.0f, "OnAnimationEnd");
  return clip;
}

void BuildSplashVideo(Scene&) {
  const auto settings = Nimbra::Scriptables::ContentAssets::LoadStringDictionary("AppSettings");
  auto id = [&](const char* name) { return settings->Get(name, ""); };

  // Start-up first: it reads the save file before any screen loads saved data.
  SceneObject* boot = SceneObject::Create("AppStartup");
  auto* startup = boot->AddComponent<Nimbra::AppStartup>();
  startup->loadSaveCache = [] { DUSerialization::ReadFile(); };
  startup->adsSdkKey = id("adSdkKey");
  startup->appID = id("adAppId");
  startup->bannerID = id("bannerUnitId");
  startup->interstitialID = id("interstitialUnitId");
  startup->rewardVideoID = id("rewardedVideoUnitId");
  startup->rewardVideo2ID = id("rewardedVideo2UnitId");
  startup->attributionAppToken = id("attributionAppToken");
  boot->AddComponent<Ostrin::Nimbra::Scripts::Utils::AppLifecycle>();
  // The back key is routed by one object that outlives every scene.
  SceneObject* router = SceneObject::Create("BackKeyRouter");
  router->AddComponent<Nimbra::BackKeyRouter>();
  DontDestroyOnLoad(router);

  Display::SetClearColor(Kit::kPage);
  AddSceneAudio(SceneMusic::None);

  RectTransform* canvas = Kit::ScreenCanvas("Canvas");
  Kit::Picture(Kit::Fill("Background", canvas), "ui/title_bg");
  RectTransform* videoRect = Kit::Fill("Video", canvas);
  auto* raw = videoRect->GetSceneObject()->AddComponent<RawImage>();
  raw->SetColor({1, 1, 1, 1});
  auto* player = videoRect->GetSceneObject()->AddComponent<VideoPlayer>();
  player->SetRenderMode(VideoRenderMode::APIOnly);
  player->SetUrl(SplashClipPath());
  auto* shows = videoRect->GetSceneObject()->AddComponent<VideoImage>();
  shows->player = player;
  shows->image = raw;

  RectTransform* fallback = Kit::Node("FallbackAnim", canvas, {0.5f, 0.5f}, kLogoAt, kLogoSize);
  Kit::Picture(fallback, "ui/logo")->SetPreserveAspect(true);
  fallback->GetSceneObject()->SetActive(false);

  SceneObject* splashObject = SceneObject::Create("SplashVideo");
  auto* splash = splashObject->AddComponent<SplashVideo>();
  splash->video = videoRect->GetSceneObject();
  splash->oldAnim = fallback->GetSceneObject();
  splash->adsSdkKey = startup->adsSdkKey;
  splash->appID = startup->appID;
  splash->bannerID = startup->bannerID;
  splash->interstitialID = startup->interstitialID;
  splash->rewardVideoID = startup->rewardVideoID;
  splash->rewardVideo2ID = startup->rewardVideo2ID;

  auto* anim = fallback->GetSceneObject()->AddComponent<Animation>();
  anim->SetClip(FallbackClip());
  fallback->GetSceneObject()->AddComponent<SplashAnimFinishLoadScene>()->target = splash;
}

}  // namespace

void RegisterSplashVideoScene() { SceneManager::Register(Nimbra::SceneNames::kVideoSplash, BuildSplashVideo); }

}  // namespace Tinselle
