#pragma once
// SkeletonEndPlayIdle: plays an intro clip once on a skeletal graphic, then loops an idle clip
// and shows the objects that belong to the idle state.
#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"

namespace Nimbra::_2D {

class SkeletonEndPlayIdle : public Engine::Behaviour {
 public:
  std::string StartAnimtionName;
  std::string AnimtionName;
  /// Activated once the intro has played.
  std::vector<Engine::Ref<Engine::SceneObject>> Sprite;
  /// The graphic; the one on this object when not set.
  Engine::Ref<Engine::SkeletonView> graphic;

  /// Empties track of graphic (our skeletal view cuts at once; mixDuration is accepted for callers).
  void StopAnim(Engine::SkeletonView* view, int track, float mixDuration);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStartComplete();
  Engine::TrackEntryPtr pending_;
  int pendingListener_ = 0;
};

/// PlaySkeletonAnimation: plays one clip once on a skeletal graphic when its button is clicked.
class PlaySkeletonAnimation : public Engine::Behaviour {
 public:
  std::string ania = "animation";
  Engine::Ref<Engine::SkeletonView> graphic;

  /// Bound to a button: clears every track and plays ania once on track 0.
  void OnClick();
};

/// AnimationCallBack: lets an animation event invoke a wired callback.
class AnimationCallBack : public Engine::Behaviour {
 public:
  Engine::Event<> callBack;

  /// Called by an animation event.
  void AnimationStart();
};

}  // namespace Nimbra::_2D
