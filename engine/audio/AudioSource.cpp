/*
 * Plays clips on mixer channels while keeping its own clock, so that a sound's end is decided by
 * elapsed time and not by the mixer. Play and PlayOneShot each fill a Voice, and StartVoice tries
 * to give it a channel; without one the voice runs on silently. A frame system calls AdvanceAll,
 * which moves every source forward and ends the voices whose clip length has passed. Since the
 * mixer reuses channels, each voice has a serial number, and a channel is touched only while
 * ChannelOwners still names that serial.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/math/Mathf.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

std::vector<AudioSource*>& Sources() {
  static auto* sources = new std::vector<AudioSource*>();  // outlives every component
  return *sources;
}

// Which voice last started on each mixer channel, so a voice never stops a channel the mixer
// has since given to another sound.
std::vector<unsigned>& ChannelOwners() {
  // Indexed by channel number; 0 means no owner, which no started voice can match because serials
  // begin at 1.
  static auto* owners = new std::vector<unsigned>();
  return *owners;
}

unsigned NextSerial() {
  static unsigned serial = 0;
  return ++serial;
}

void EnsureFrameSystem() {
  static bool added = false;
  if (added) return;
  added = true;
  // Sound runs on real time: a source started in one frame has played one frame's unscaled
  // time at the start of the next.
  FrameLoop::AddSystem(FramePhase::Input, "audio.sources", [] { AudioSource::AdvanceAll(Time::UnscaledDeltaTime()); });
}

bool OwnsChannel(int channel, unsigned serial) {
  const auto& owners = ChannelOwners();
  // The list reaches only as far as the highest channel used since the device last closed, hence
  // the bounds check. If voice 7 ended on channel 3 and voice 9 now plays there, owners[3] is 9
  // and voice 7 no longer controls it.
  return channel >= 0 && static_cast<size_t>(channel) < owners.size() && owners[static_cast<size_t>(channel)] == serial;
}

}  // namespace

AudioSource::~AudioSource() {
  Stop();
  std::erase(Sources(), this);
}

AudioSource::AudioSource() {
  Sources().push_back(this);
  EnsureFrameSystem();
}

void AudioSource::OnEnable() {
  // Disabling stops the source, so each later enable starts the clip again from the beginning.
  if (playOnAwake_ && !playing_) Play();
}

void AudioSource::OnDisable() {
  // A disabled source goes quiet and forgets its place, like a stopped one.
  Stop();
}

void AudioSource::SetClip(AudioClipPtr clip) {
  // Setting the same clip again does not interrupt it. A different one halts just the main voice;
  // one-shots play on.
  if (clip == clip_) return;
  if (playing_ || paused_) {
    HaltVoice(main_);
    playing_ = paused_ = false;
    time_ = 0.0f;
  }
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Mathf::Clamp01(volume);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

int AudioSource::ChannelVolume(float scale) const {
  if (mute_) return 0;
  // The product is clamped, not each factor. With volume 0.5, scale 0.5 and master 1 the result is
  // 128 * 0.25 = 32, and a scale above 1 can make up for a low volume but not exceed 128.
  return static_cast<int>(std::lround(MIX_MAX_VOLUME * Mathf::Clamp01(volume_ * scale * AudioSystem::MasterVolume())));
}

void AudioSource::ApplyVolume() {
  if (!AudioSystem::IsDeviceOpen()) return;
  if (OwnsChannel(main_.channel, main_.serial)) Mix_Volume(main_.channel, ChannelVolume(1.0f));
  for (auto& v : oneShots_)
    if (OwnsChannel(v.channel, v.serial)) Mix_Volume(v.channel, ChannelVolume(v.volumeScale));
}

void AudioSource::StartVoice(Voice& v, bool loop) {
  // The serial is renewed and the channel cleared before anything can fail, so each early return
  // leaves a silent voice that Advance still times.
  v.serial = NextSerial();
  v.channel = -1;
  if (!AudioSystem::EnsureOpen()) return;
  Mix_Chunk* chunk = v.clip->Chunk();
  if (!chunk) return;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return;  // every channel busy: this sound stays silent
  auto& owners = ChannelOwners();
  if (owners.size() <= static_cast<size_t>(channel)) owners.resize(static_cast<size_t>(channel) + 1, 0);
  owners[static_cast<size_t>(channel)] = v.serial;
  v.channel = channel;
  Mix_Volume(channel, ChannelVolume(v.volumeScale));
}

void AudioSource::HaltVoice(Voice& v) {
  if (AudioSystem::IsDeviceOpen() && OwnsChannel(v.channel, v.serial)) {
    Mix_HaltChannel(v.channel);
    // Giving up ownership at once means that a second halt of this voice does nothing.
    ChannelOwners()[static_cast<size_t>(v.channel)] = 0;
  }
  v.channel = -1;
}

void AudioSource::Play() {
  if (!clip_) return;
  // Must come before main_ is replaced, because the old channel and serial are lost with it.
  HaltVoice(main_);
  main_ = Voice{clip_, 0.0f, 1.0f, -1, 0};
  playing_ = true;
  paused_ = false;
  time_ = 0.0f;
  StartVoice(main_, loop_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!clip) return;
  Voice v{clip, 0.0f, std::max(0.0f, volumeScale), -1, 0};
  StartVoice(v, false);
  // Stored even when no channel was free, so IsPlaying stays true for the clip's length either
  // way.
  oneShots_.push_back(std::move(v));
}

void AudioSource::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
  // Only the main voice is held. One-shots go on, so IsPlaying can still be true during a pause.
  if (AudioSystem::IsDeviceOpen() && OwnsChannel(main_.channel, main_.serial)) Mix_Pause(main_.channel);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  playing_ = true;
  if (AudioSystem::IsDeviceOpen() && OwnsChannel(main_.channel, main_.serial)) Mix_Resume(main_.channel);
}

void AudioSource::Stop() {
  HaltVoice(main_);
  for (auto& v : oneShots_) HaltVoice(v);
  oneShots_.clear();
  playing_ = paused_ = false;
  time_ = 0.0f;
}

bool AudioSource::IsPlaying() const { return playing_ || !oneShots_.empty(); }

void AudioSource::Advance(float seconds) {
  if (playing_) {
    const float length = main_.clip ? main_.clip->Length() : 0.0f;
    time_ += seconds;
    if (loop_ && length > 0.0f) {
      // Keeps the part past the end, so loops do not drift: in a 2 s clip, 1.9 + 0.25 = 2.15
      // becomes 0.15. A looping clip of length 0 takes the other branch and ends.
      time_ = std::fmod(time_, length);
    } else if (time_ >= length) {
      HaltVoice(main_);
      playing_ = false;
      time_ = 0.0f;
    }
  }
  for (auto& v : oneShots_) {
    v.elapsed += seconds;
    // Halted here because the removal below only drops the record. Both use the same test, so each
    // voice removed has been halted first.
    if (v.elapsed >= v.clip->Length()) HaltVoice(v);
  }
  std::erase_if(oneShots_, [](const Voice& v) { return v.elapsed >= v.clip->Length(); });
}

void AudioSource::AdvanceAll(float seconds) {
  // Copy: a finished sound may not change the list, but stay safe against re-entry.
  const std::vector<AudioSource*> sources = Sources();
  for (AudioSource* s : sources) s->Advance(seconds);
}

void AudioSource::ForgetAllChannels() {
  for (AudioSource* s : Sources()) {
    // Serials and playing times stay, so sources run on silently. A voice already under way does
    // not get a channel again when the device reopens.
    s->main_.channel = -1;
    for (auto& v : s->oneShots_) v.channel = -1;
  }
  ChannelOwners().clear();
}

}  // namespace Engine
