#include "rewards/suits/DUSuitPanel.h"

#include "ads/source/Ads.h"
#include "core/util/SoundController.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

void DUSuitPanel::Awake() {
  for (auto& suit : suits)
    if (suit) suit->SetActive(true);
}

void DUSuitPanel::Start() {
  if (wired_ || !closeBtn) return;
  wired_ = true;
  closeBtn->onClick.AddListener(this, [this] { CloseClick(); });
}

void DUSuitPanel::OnEnable() {
  Nimbra::Ads::Ads::AddRewardedVideo2Listener(GetSceneObject());
  // However it is shown (Open, or the creator's suits button activating it), it pops in.
  Engine::Transform* target = card ? card.Get() : GetTransform();
  pop_.Kill();
  target->SetLocalScale({0.6f, 0.6f, 1});
  pop_ = Engine::Tweens::Scale(target, 1.0f, 0.3f).SetEase(Engine::Ease::OutBack);
}

void DUSuitPanel::OnDisable() { Nimbra::Ads::Ads::RemoveRewardedVideo2Listener(GetSceneObject()); }

void DUSuitPanel::Open() {
  GetSceneObject()->SetActive(true);
  Start();  // wires the close button when opened before its first frame
}

void DUSuitPanel::CloseClick() {
  if (SoundController* sound = SoundController::instance()) sound->PlayClickSound();
  Close();
}
