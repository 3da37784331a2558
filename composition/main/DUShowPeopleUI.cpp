/*
 * Renders the composition off screen and passes the picture to DUUtil for the gallery or the share
 * sheet. Both buttons go through Capture, which draws with the scene's capture camera and does not
 * read back the visible screen. Leaving the view restores what DUMainCanvas::UnfoldBtnClick
 * switched off.
 */
#include "composition/main/DUShowPeopleUI.h"

#include "ads/listeners/InterstitialAdsController.h"
#include "composition/main/DUUtil.h"
#include "composition/main/MainScene.h"
#include "core/app/Log.h"
#include "core/remote/Analytics.h"
#include "core/util/SoundController.h"
#include "core/util/Util.h"
#include "engine/render/Camera.h"

namespace {
void ClickSound() {
  if (SoundController* sound = SoundController::instance()) sound->PlayClickSound();
}
void OfferInterstitial() { InterstitialAdsController::GetOrCreate()->WatchVideoAds(); }
}  // namespace

void DUShowPeopleUI::Start() {
  if (backBtn) backBtn->onClick.AddListener(this, [this] { BackOnClick(); });
  if (pictureBtn) pictureBtn->onClick.AddListener(this, [this] { PictureOnClick(); });
  if (shareBtn) shareBtn->onClick.AddListener(this, [this] { ShareOnClick(); });
}

void DUShowPeopleUI::OnDisable() {
  // Scales the thumbnail to nothing, so the picture from the last visit is not on show when the
  // view opens again.
  if (savePictureImage) savePictureImage->GetTransform()->SetLocalScale({0, 0, 0});
}

void DUShowPeopleUI::BackOnClick() {
  OfferInterstitial();
  ClickSound();
  if (MainScene* scene = MainScene::instance()) {
    // The counterpart of UnfoldBtnClick: touches on placed objects, the button bar and the active
    // toggle all come back before this view closes.
    scene->interactable = true;
    if (scene->mainCanvas) scene->mainCanvas->SetActive(true);
    if (scene->activeToggle) scene->activeToggle->SetActive(true);
  }
  Close();
}

Engine::TexturePtr DUShowPeopleUI::Capture() {
  MainScene* scene = MainScene::instance();
  Engine::Camera* cam = scene ? scene->captureCamera.Get() : nullptr;
  if (!cam) return nullptr;
  Engine::RenderTexturePtr target = Engine::RenderTexture::Create(kCaptureWidth, kCaptureHeight, "Capture");
  if (!target) return nullptr;
  // The camera is borrowed: its earlier target is remembered and put back right after the one
  // render, or it would go on drawing into the capture texture. The pixels are read from target
  // directly, so restoring first loses nothing.
  const Engine::RenderTexturePtr previous = cam->TargetTexture();
  cam->SetTargetTexture(target);
  cam->Render();
  cam->SetTargetTexture(previous);
  return Nimbra::Utils::Util::RenderTextureToTexture2D(*target);
}

void DUShowPeopleUI::PictureOnClick() {
  Nimbra::Utils::Analytics::LogEvent("OnClick_UI_Capture");
  OfferInterstitial();
  if (Engine::Animation* a = flash.Get()) {
    // Stopped first so that a quick second press starts the flash from the beginning.
    a->Stop();
    a->Play();
  }
  Engine::TexturePtr picture = Capture();
  if (!picture) return;
  PlaySoundEffect(SoundEffect::Capture);
  // The thumbnail gets its texture before the save starts, because the animation that reveals it
  // is played from the gallery's report.
  if (savePictureImage)
    if (auto* image = savePictureImage->GetComponent<Engine::RawImage>()) image->SetTexture(picture);
  DUUtil::SaveImageToGallery(
      *picture, savePictureImage.Get(), [] {}, [] {});
}

void DUShowPeopleUI::ShareOnClick() {
  Nimbra::Utils::Analytics::LogEvent("OnClick_UI_Share");
  OfferInterstitial();
  ClickSound();
  // The logo is active only around Capture. Rendering happens inside that call, so the logo is in
  // the picture and can be hidden straight afterwards.
  if (logo) logo->SetActive(true);
  Engine::TexturePtr picture = Capture();
  if (logo) logo->SetActive(false);
  if (picture) DUUtil::SharePicture(*picture);
  Nimbra::Utils::Analytics::LogEvent("Share_Picture");
  Nimbra::Log::Debug("Share_Picture");
}
