#pragma once
// AudioClip: a sound loaded from a WAV or OGG file. The file's bytes stay in memory so the clip
// can be handed to the mixer whenever the audio device opens; its length is read from the file
// itself, so sources keep correct timing even when no device ever opens.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Engine {

class AudioClip {
 public:
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  /// Loads a WAV or OGG file; null (with an error logged) when it is missing or unreadable.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  /// The same from bytes in memory; name is what Name() reports.
  static std::shared_ptr<AudioClip> FromMemory(std::vector<std::uint8_t> bytes, std::string name);

  /// The file name without folder and extension (e.g. "click").
  const std::string& Name() const { return name_; }
  /// Seconds of sound.
  float Length() const { return length_; }
  int Frequency() const { return frequency_; }
  int Channels() const { return channels_; }
  /// Sample frames (one per channel group).
  std::int64_t Samples() const { return samples_; }

  /// The mixer's copy of the sound, decoded on first use; null while no device is open or when
  /// the mixer cannot decode it.
  Mix_Chunk* Chunk();
  /// Drops the mixer's copy of every clip (the device is closing).
  static void ReleaseAllChunks();

 private:
  AudioClip() = default;

  std::string name_;
  std::vector<std::uint8_t> bytes_;
  float length_ = 0.0f;
  int frequency_ = 0;
  int channels_ = 0;
  std::int64_t samples_ = 0;
  Mix_Chunk* chunk_ = nullptr;
  bool chunkFailed_ = false;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace Engine
