#pragma once
// AudioSource: a component that plays audio clips: one main clip (Play, Pause, Stop, looping)
// plus any number of overlapping one-shots. Playing time is kept by the engine from unscaled
// frame time (sound does not slow down with the time scale), so IsPlaying turns false when the
// clip's length has passed, whether or not a device is audible.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioSource : public Behaviour {
 public:
  AudioSource();
  ~AudioSource() override;

  const AudioClipPtr& Clip() const { return clip_; }
  /// Sets the main clip; a playing clip stops when it is replaced.
  void SetClip(AudioClipPtr clip);
  /// 0..1 (clamped); applies to the playing sounds at once.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  /// A muted source keeps playing (and timing) silently.
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  /// Plays the clip when the component is first enabled.
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  /// Plays the main clip from the start (restarting it if it plays). Nothing without a clip.
  void Play();
  /// Plays clip once over whatever plays, at Volume() × volumeScale. Null does nothing.
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
  /// Holds the main clip where it is; UnPause goes on from there.
  void Pause();
  void UnPause();
  /// Stops the main clip and every one-shot.
  void Stop();
  /// True while the main clip (unpaused) or a one-shot is sounding.
  bool IsPlaying() const;
  /// True while the main clip is held by Pause.
  bool IsPaused() const { return paused_; }
  /// Seconds into the main clip.
  float PlaybackTime() const { return time_; }

  /// Advances every playing source by seconds (the audio module's frame system calls this).
  static void AdvanceAll(float seconds);
  /// Forgets every mixer channel (the device closed); timing and state stay.
  static void ForgetAllChannels();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Voice {
    AudioClipPtr clip;
    float elapsed = 0.0f;
    float volumeScale = 1.0f;
    int channel = -1;
    unsigned serial = 0;  // identifies this voice as the owner of its mixer channel
  };

  void Advance(float seconds);
  void ApplyVolume();
  void StartVoice(Voice& v, bool loop);
  static void HaltVoice(Voice& v);
  int ChannelVolume(float scale) const;

  AudioClipPtr clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
  Voice main_;
  std::vector<Voice> oneShots_;
};

}  // namespace Engine
