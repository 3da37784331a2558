#pragma once
// AudioPlayer: the process-wide audio, with a music channel and a sound channel on one
// persistent "AudioPlayer" object made on first use. Sounds are throttled per clip name: a clip
// started less than soundInterval seconds (real time) ago is skipped, so rapid taps do not
// stack the same click. A clip that has never played always plays. FadeToMusic changes the
// music without a cut: the old piece fades out, the new one fades in (on real time, so a
// paused game still fades).
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Nimbra::Utils {

class AudioPlayer {
 public:
  /// Clip name → real time (seconds since start-up) of its last start.
  static std::map<std::string, double>& playMoments();

  static Engine::AudioSource* musicSource();
  static Engine::AudioSource* soundSource();
  static bool muteMusic() { return musicSource()->Mute(); }
  static void SetMuteMusic(bool mute) { musicSource()->SetMute(mute); }
  static bool muteSound() { return soundSource()->Mute(); }
  static void SetMuteSound(bool mute) { soundSource()->SetMute(mute); }

  /// Plays clip once on the sound channel; true when it played (false: null or throttled).
  static bool PlaySound(const Engine::AudioClipPtr& clip, float volumeScale, float soundInterval);
  static bool PlaySound(Engine::AudioSource* source, const Engine::AudioClipPtr& clip, float volumeScale,
                        float soundInterval);
  /// Sets volume and looping and plays clip, unless it is already the current, playing clip.
  static void PlayMusic(const Engine::AudioClipPtr& clip, float volume, bool loop);
  static void PlayMusic(Engine::AudioSource* source, const Engine::AudioClipPtr& clip, float volume, bool loop);
  /// Changes the music to clip, looping, over seconds: the playing piece fades out in the first
  /// half and clip fades in to volume in the second. When clip is already playing it goes on
  /// and only its volume moves to volume; with nothing playing clip fades in from silence.
  static void FadeToMusic(const Engine::AudioClipPtr& clip, float volume, float seconds);
  /// True while a fade of the music is under way.
  static bool IsMusicFading();
  /// Un-pauses the music.
  static void ResumeMusic();
  /// Forgets the sources and throttles (tests).
  static void Reset();
};

}  // namespace Nimbra::Utils
