/*
 * Sounds pass a throttle keyed by clip name before they reach a source. Music either goes straight
 * to its source through PlayMusic, which first cancels a running fade, or through FadeToMusic,
 * which sets up a MusicFade component whose frame updates then move the volume and swap the clips.
 * The source references and play times sit in one shared Sources object, and the accessors build a
 * source whenever its reference is empty.
 */
#include "core/util/AudioPlayer.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Nimbra::Utils {
namespace {

// Moves the music source's volume, one frame at a time, towards the goal; a clip waiting to
// come in starts when the old one has faded to silence.
class MusicFade : public Engine::Behaviour {
 public:
  Engine::AudioClipPtr incoming;
  float goal = 1.0f;  // the incoming (or current) clip's final volume
  float perSecond = 1.0f;
  bool active = false;

  // Leaves the volume wherever the fade had brought it; PlayMusic sets its own right after.
  void Stop() { active = false, incoming.reset(); }

 protected:
  void Update() override {
    if (!active) return;
    Engine::AudioSource* music = AudioPlayer::musicSource();
    const float step = perSecond * Engine::Time::UnscaledDeltaTime();
    // A waiting clip means the fade-out half; without one the volume heads for goal.
    const float target = incoming ? 0.0f : goal;
    const float v = music->Volume();
    // The clamp lands exactly on target, which makes the comparison below reliable: from 0.1 with
    // a step of 0.25 towards 0, max(0, -0.15) gives 0.
    const float next = v < target ? std::min(target, v + step) : std::max(target, v - step);
    music->SetVolume(next);
    if (next != target) return;
    if (incoming) {
      music->SetClip(std::move(incoming));
      // Null whether or not SetClip took the pointer over. With active still true, the next frame
      // starts the fade-in.
      incoming.reset();
      music->SetLoop(true);
      music->Play();
      return;
    }
    active = false;
  }
};

struct Sources {
  Engine::Ref<MusicFade> fade;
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
  // Reuses the other channel's object, so either channel may be asked for first.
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
  // Checked before soundSource(), so a null clip does not create the source.
  if (!clip) return false;
  return PlaySound(soundSource(), clip, volumeScale, soundInterval);
}

bool AudioPlayer::PlaySound(Engine::AudioSource* source, const Engine::AudioClipPtr& clip, float volumeScale,
                            float soundInterval) {
  if (!clip || !source) return false;
  const double now = Engine::Time::RealtimeSinceStartup();
  auto [it, fresh] = playMoments().try_emplace(clip->Name(), 0.0);
  // The fresh flag lets a first play through even when now is still below the interval. With a
  // last start at 10.00 and an interval of 0.05, a call at 10.04 is skipped and one at 10.10
  // plays. A skipped call does not move the stored time, so steady tapping cannot silence a clip
  // for good.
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
  // A fade left active would overwrite the volume on its next update and could swap in its waiting
  // clip.
  if (S().fade && source == S().music.Get()) S().fade->Stop();
  source->SetVolume(volume);
  source->SetLoop(loop);
  if (source->Clip() != clip) {
    source->SetClip(clip);
    source->Play();
  } else if (!source->IsPlaying()) {
    source->Play();
  }
}

// For seconds = 2 the rate is 1 per second: an old piece at full volume is silent after about 1 s,
// and a new one with volume 0.5 gets there about 0.5 s later.
void AudioPlayer::FadeToMusic(const Engine::AudioClipPtr& clip, float volume, float seconds) {
  if (!clip) return;
  Engine::AudioSource* music = musicSource();
  if (!S().fade) S().fade = music->GetSceneObject()->AddComponent<MusicFade>();
  MusicFade* fade = S().fade.Get();
  fade->goal = Engine::Mathf::Clamp01(volume);
  fade->active = true;
  // Each half of the change moves the volume through its whole range.
  fade->perSecond = seconds > 0.0f ? 2.0f / seconds : 1e9f;
  music->SetLoop(true);
  if (music->Clip() == clip && music->IsPlaying()) {
    // Also turns back a fade-out under way: asking for the old piece again drops the waiting clip,
    // and the volume climbs from where it is.
    fade->incoming.reset();
  } else if (music->Clip() && music->IsPlaying() && music->Volume() > 0.0f) {
    // A further call during the fade-out just replaces the waiting clip.
    fade->incoming = clip;
  } else {
    fade->incoming.reset();
    // Silenced before Play, so the clip is not heard at the previous volume.
    music->SetVolume(0.0f);
    music->SetClip(clip);
    music->Play();
  }
}

// Stays true across the clip swap, so it covers both halves.
bool AudioPlayer::IsMusicFading() { return S().fade && S().fade->active; }

void AudioPlayer::ResumeMusic() { musicSource()->UnPause(); }

void AudioPlayer::Reset() {
  S().fade.Reset();
  S().music.Reset();
  S().sound.Reset();
  S().moments.clear();
}

}  // namespace Nimbra::Utils
