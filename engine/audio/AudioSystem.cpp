/*
 * Owns the single audio device and the state that describes it. EnsureOpen starts SDL's audio
 * subsystem and then the mixer, and keeps the outcome, so a failure is not retried on each play.
 * Close undoes this in reverse order and clears the outcome, which lets the next play try again.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/app/Debug.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"

namespace Engine {
namespace {

// Also the limit on sounds heard at once: with 32 playing, the next one gets no channel and stays
// silent.
constexpr int kMixChannels = 32;

struct AudioState {
  bool attempted = false;
  bool open = false;
  bool subsystemStarted = false;
  std::string error;
  float masterVolume = 1.0f;
};

AudioState& S() {
  static AudioState state;
  return state;
}

}  // namespace

bool AudioSystem::EnsureOpen() {
  AudioState& s = S();
  // Tested instead of open, so that a machine without audio logs one warning, not one per sound.
  if (s.attempted) return s.open;
  s.attempted = true;
  s.error.clear();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    s.error = SDL_GetError();
  } else {
    s.subsystemStarted = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      s.error = Mix_GetError();
    } else {
      s.open = true;
      Mix_AllocateChannels(kMixChannels);
    }
  }
  if (!s.open) {
    Debug::LogWarning("Audio device unavailable, playing silently: " + s.error);
    // The subsystem may have started even though the mixer did not open. Clearing the flag keeps
    // Close from shutting it down twice.
    if (s.subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.subsystemStarted = false;
  }
  return s.open;
}

bool AudioSystem::IsDeviceOpen() { return S().open; }
bool AudioSystem::OpenAttempted() { return S().attempted; }
const std::string& AudioSystem::OpenError() { return S().error; }

void AudioSystem::Close() {
  AudioState& s = S();
  if (s.open) {
    Mix_HaltChannel(-1);
    // Channels are forgotten and chunks freed while the mixer is still open. Otherwise sources
    // would keep channel numbers, and clips chunks, that belong to a closed device.
    AudioSource::ForgetAllChannels();
    AudioClip::ReleaseAllChunks();
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (s.subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // The master volume is a setting rather than device state, so it is carried over the reset.
  const float volume = s.masterVolume;
  s = AudioState{};
  s.masterVolume = volume;
}

float AudioSystem::MasterVolume() { return S().masterVolume; }
void AudioSystem::SetMasterVolume(float volume) { S().masterVolume = Mathf::Clamp01(volume); }

}  // namespace Engine
