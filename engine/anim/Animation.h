#pragma once
// Animation: a component that plays named clips on its object. Each clip has a state (time,
// speed, wrap mode, layer); playing a clip stops the other clips of its layer, and higher
// layers are applied over lower ones. Playing advances with scaled game time in the frame's
// Animation phase; clip events call handlers on this object's components (AnimationEvents).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/scene/Component.h"

namespace Engine {

class AnimationState {
 public:
  const std::string& Name() const { return name_; }
  const AnimationClipPtr& Clip() const { return playback_.clip; }
  /// Seconds since the state started (unwrapped: a looping clip keeps counting).
  float Time() const { return playback_.time; }
  void SetTime(float seconds) { playback_.Restart(seconds); }
  float NormalizedTime() const { return playback_.NormalizedTime(); }
  void SetNormalizedTime(float t) { playback_.SetNormalizedTime(t); }
  float Speed() const { return playback_.speed; }
  void SetSpeed(float speed) { playback_.speed = speed; }
  float Length() const { return playback_.Length(); }
  /// Default follows the component's wrap mode, then the clip's.
  WrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  /// True while the state plays.
  bool Enabled() const { return enabled_; }

 private:
  friend class Animation;
  std::string name_;
  ClipPlayback playback_;
  WrapMode wrapMode_ = WrapMode::Default;
  int layer_ = 0;
  bool enabled_ = false;
};

class Animation : public Behaviour {
 public:
  Animation();
  ~Animation() override;

  /// Adds clip as a state named name (the clip's name when empty); replaces a state of that name.
  void AddClip(AnimationClipPtr clip, std::string name = {});
  void RemoveClip(const std::string& name);
  AnimationClipPtr GetClip(const std::string& name) const;
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  /// The state of a clip, or null. Valid until the clip is removed.
  AnimationState* GetState(const std::string& name);
  AnimationState* operator[](const std::string& name) { return GetState(name); }
  /// Every state, in the order added.
  std::vector<AnimationState*> States();

  /// The default clip (played by Play() and, with PlayAutomatically, when enabled).
  const AnimationClipPtr& Clip() const { return defaultClip_; }
  void SetClip(AnimationClipPtr clip);
  bool PlayAutomatically() const { return playAutomatically_; }
  void SetPlayAutomatically(bool play) { playAutomatically_ = play; }
  /// Wrap mode of states whose own is Default.
  WrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

  /// Plays the default clip; false when there is none.
  bool Play();
  /// Plays the named clip, stopping the others of its layer. A stopped clip starts from its
  /// beginning; one already playing goes on. False (warning logged) when the name is unknown.
  bool Play(const std::string& name);
  /// True while any clip plays.
  bool IsPlaying() const;
  bool IsPlaying(const std::string& name) const;
  /// Stops every clip (or one) and rewinds it; the pose stays where it is.
  void Stop();
  void Stop(const std::string& name);
  /// Puts every playing clip (or one) back to its start.
  void Rewind();
  void Rewind(const std::string& name);
  /// Applies the pose of the playing clips at their current times.
  void Sample();

  /// Advances every enabled Animation (the frame system calls this).
  static void UpdateAll(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Step(float seconds);
  AnimationState* Find(const std::string& name) const;

  std::vector<std::unique_ptr<AnimationState>> states_;
  AnimationClipPtr defaultClip_;
  bool playAutomatically_ = true;
  WrapMode wrapMode_ = WrapMode::Default;
};

}  // namespace Engine
