/*
 * Chains two clips on track 0: enabling plays the first one once, and its completion starts the
 * looping second clip and activates the listed objects. The click handler and the event forwarder
 * below share no state with it.
 */
#include "widgets/SkeletonEndPlayIdle.h"

namespace Nimbra::_2D {

void SkeletonEndPlayIdle::OnEnable() {
  if (!graphic) graphic = GetComponent<Engine::SkeletonView>();
  if (!graphic) return;
  pending_ = graphic->SetAnimation(0, StartAnimtionName, false);
  if (pending_)
    pendingListener_ = pending_->Complete.AddListener(this, [this](Engine::TrackEntry&) { OnStartComplete(); });
}

void SkeletonEndPlayIdle::OnStartComplete() {
  if (pending_) pending_->Complete.RemoveListener(pendingListener_);
  pending_.reset();
  if (graphic) graphic->SetAnimation(0, AnimtionName, true);
  for (auto& obj : Sprite)
    if (obj) obj->SetActive(true);
}

// Leaving before the first clip ends removes the listener, so a late completion cannot start the
// idle clip or show the objects.
void SkeletonEndPlayIdle::OnDisable() {
  if (pending_) pending_->Complete.RemoveListener(pendingListener_);
  pending_.reset();
}

void SkeletonEndPlayIdle::StopAnim(Engine::SkeletonView* view, int track, float /*mixDuration*/) {
  if (view) view->ClearTrack(track);
}

void PlaySkeletonAnimation::OnClick() {
  if (!graphic) graphic = GetComponent<Engine::SkeletonView>();
  if (!graphic) return;
  graphic->ClearTracks();
  graphic->SetAnimation(0, ania, false);
}

void AnimationCallBack::AnimationStart() { callBack.Invoke(); }

}  // namespace Nimbra::_2D
