/*
 * Plays one-shot sounds and music through two audio sources kept in one function-local static. The
 * overloads without a source fetch the shared channel, which is built when its reference is empty,
 * and hand over to the overloads that take one. Sound starts also go through a throttle map keyed
 * by clip name, shared by callers that bring their own source; music does not touch it.
 */
#include "core/util/AudioPlayer.h"

#include "engine/scene/SceneModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Nimbra::Utils {
namespace {

struct Sources {
  Engine::Ref<Engine::AudioSource> music;
  Engine::Ref<Engine::AudioSource> sound;
  std::map<std::string, double> moments;
};

Sources& S() {
  static Sources sources;
  return sources;
}

// Both channels live on one object that survives scene changes.
Engine::AudioSource* Make(const Engine::Ref<Engine::AudioSource>& other) {
  // Whichever channel is asked for first creates the host, and the other then joins it on the same
  // object.
  Engine::SceneObject* host = other ? other->GetSceneObject() : nullptr;
  if (!host) {
    host = Engine::SceneObject::Create("AudioPlayer");
    Engine::DontDestroyOnLoad(host);
  }
  return host->AddComponent<Engine::AudioSource>();
}

}  // namespace

std::map<std::string, double>& AudioPlayer::playMoments() { return S().moments; }

Engine::AudioSource* AudioPlayer::musicSource() {
  if (!S().music) S().music = Make(S().sound);
  return S().music.Get();
}

Engine::AudioSource* AudioPlayer::soundSource() {
  if (!S().sound) S().sound = Make(S().music);
  return S().sound.Get();
}

bool AudioPlayer::PlaySound(const Engine::AudioClipPtr& clip, float volumeScale, float soundInterval) {
  if (!clip) return false;
  return PlaySound(soundSource(), clip, volumeScale, soundInterval);
}

bool AudioPlayer::PlaySound(Engine::AudioSource* source, const Engine::AudioClipPtr& clip, float volumeScale,
                            float soundInterval) {
  if (!clip || !source) return false;
  const double now = Engine::Time::RealtimeSinceStartup();
  // An existing entry is left alone and fresh is true only for a new name, so a first play passes
  // even just after start-up. With an interval of 0.05, a clip started at 10.00 is refused at
  // 10.03 and accepted at 10.06. A refusal keeps the stored time, so repeated taps do not lengthen
  // the wait.
  auto [it, fresh] = playMoments().try_emplace(clip->Name(), 0.0);
  if (!fresh && now - it->second <= soundInterval) return false;
  it->second = now;
  source->PlayOneShot(clip, volumeScale);
  return true;
}

void AudioPlayer::PlayMusic(const Engine::AudioClipPtr& clip, float volume, bool loop) {
  if (!clip) return;
  PlayMusic(musicSource(), clip, volume, loop);
}

void AudioPlayer::PlayMusic(Engine::AudioSource* source, const Engine::AudioClipPtr& clip, float volume, bool loop) {
  if (!clip || !source) return;
  source->SetVolume(volume);
  source->SetLoop(loop);
  // Volume and looping are already applied here, so repeating the call adjusts a running track
  // without restarting it.
  if (source->Clip() != clip) {
    source->SetClip(clip);
    source->Play();
  } else if (!source->IsPlaying()) {
    source->Play();
  }
}

void AudioPlayer::ResumeMusic() { musicSource()->UnPause(); }

void AudioPlayer::Reset() {
  S().music.Reset();
  S().sound.Reset();
  S().moments.clear();
}

}  // namespace Nimbra::Utils
