#pragma once
// SkeletonView: our stand-in for a skeletal-animation graphic. Its "bones" are the objects
// below it, posed by ordinary clips registered as named animations. Animations play on
// numbered tracks (higher tracks are applied over lower ones), loop or not, can be queued, and
// report each completed pass; SetToSetupPose puts every bone back where it was built.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Engine {

class TrackEntry {
 public:
  const std::string& AnimationName() const { return name_; }
  int TrackIndex() const { return track_; }
  bool Loop() const { return loop_; }
  /// A looping entry set to false ends at the end of its current pass.
  void SetLoop(bool loop) { loop_ = loop; }
  float TimeScale() const { return playback_.speed; }
  void SetTimeScale(float scale) { playback_.speed = scale; }
  /// Seconds played (unwrapped).
  float TrackTime() const { return playback_.time; }
  /// Seconds of one pass.
  float AnimationEnd() const { return playback_.Length(); }
  /// True once a non-looping entry has played to its end.
  bool IsComplete() const { return complete_; }

  /// Raised at the end of every pass of this entry.
  Event<TrackEntry&> Complete;

 private:
  friend class SkeletonView;
  std::string name_;
  int track_ = 0;
  bool loop_ = false;
  bool complete_ = false;
  float delay_ = 0.0f;
  ClipPlayback playback_;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class SkeletonView : public Behaviour {
 public:
  SkeletonView();
  ~SkeletonView() override;

  /// Makes clip playable under name (the clip's name when empty).
  void AddAnimation(AnimationClipPtr clip, std::string name = {});
  bool HasAnimation(const std::string& name) const;
  std::vector<std::string> AnimationNames() const;

  /// Plays name on track now, replacing what the track plays and has queued. Null (warning
  /// logged) when the name is unknown.
  TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
  /// Queues name on track to start delay seconds after the current entry's pass ends (at once
  /// when the track is empty).
  TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay = 0.0f);
  /// The entry playing on track, or null.
  TrackEntryPtr GetCurrent(int track) const;
  /// Empties one track or all of them; the bones keep their current pose.
  void ClearTrack(int track);
  void ClearTracks();
  /// Puts every bone back in the pose it had when the view woke.
  void SetToSetupPose();

  /// Multiplies the speed of every track (default 1).
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }

  /// Raised at the end of every pass of any entry (after the entry's own event).
  Event<TrackEntry&> Complete;
  /// Raised for each clip event passed, with the entry that played it.
  Event<TrackEntry&, const AnimationEvent&> EventFired;

  /// Advances every enabled view (the frame system calls this).
  static void UpdateAll(float seconds);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Track {
    TrackEntryPtr current;
    std::vector<TrackEntryPtr> queue;
  };
  struct BonePose {
    Ref<Transform> bone;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    bool active;
  };

  void Step(float seconds);
  TrackEntryPtr MakeEntry(int track, const std::string& name, bool loop);
  Track& TrackAt(int track);
  void CaptureSetupPose();

  std::vector<std::pair<std::string, AnimationClipPtr>> animations_;
  std::vector<Track> tracks_;
  std::vector<BonePose> setupPose_;
  bool setupCaptured_ = false;
  float timeScale_ = 1.0f;
};

}  // namespace Engine
