/*
 * Turns the bytes of a WAV or OGG file into a clip whose rate, channels and length are known
 * without an audio device. FromMemory picks a reader by the file's signature, and the reader fills
 * a Format or an error text. The mixer's decoded copy is made separately, by Chunk, once a device
 * is open. Every clip is listed in LiveClips from creation to destruction, so that
 * ReleaseAllChunks can drop all those copies when the device closes while the source bytes stay
 * for the next one.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/app/Debug.h"
#include "engine/audio/AudioSystem.h"

namespace Engine {
namespace {

std::vector<AudioClip*>& LiveClips() {
  static auto* clips = new std::vector<AudioClip*>();  // outlives every clip
  return *clips;
}

// Builds the value byte by byte, so it depends on neither alignment nor the machine's byte order.
// The bytes 80 BB 00 00 give 0xBB80 = 48000.
std::uint32_t ReadLe32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

struct Format {
  int frequency = 0;
  int channels = 0;
  std::int64_t samples = 0;
};

// WAV: SDL reads the header and data (it needs no audio device for that).
bool ReadWav(const std::vector<std::uint8_t>& bytes, Format& out, std::string& error) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL close rw itself, on failure as well.
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
    error = SDL_GetError();
    return false;
  }
  SDL_FreeWAV(buffer);
  // Bytes in one sample frame over all channels. For 16-bit stereo this is 16 / 8 * 2 = 4, so
  // 176400 bytes of data are 44100 frames.
  const int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  if (spec.freq <= 0 || frameBytes <= 0) {
    error = "no sample format";
    return false;
  }
  out = {spec.freq, spec.channels, static_cast<std::int64_t>(length / static_cast<Uint32>(frameBytes))};
  return true;
}

// OGG Vorbis: the identification header gives rate and channels; the granule position of the
// last page is the number of sample frames.
bool ReadOgg(const std::vector<std::uint8_t>& bytes, Format& out, std::string& error) {
  static constexpr std::uint8_t kIdent[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
  const auto head = bytes.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(bytes.size(), 512));
  const auto ident = std::search(bytes.begin(), head, std::begin(kIdent), std::end(kIdent));
  const size_t at = static_cast<size_t>(ident - bytes.begin());
  // From the start of the marker, the channel count is at offset 11 and the rate at 12 to 15, so
  // 16 bytes must be present. This also keeps the size at 16 or more, so the subtraction of 14
  // below cannot wrap.
  if (ident == head || at + 16 > bytes.size()) {
    error = "not an Ogg Vorbis stream";
    return false;
  }
  out.channels = bytes[at + 11];
  out.frequency = static_cast<int>(ReadLe32(&bytes[at + 12]));
  // Searches backwards, so the first match is the last page. Stopping at the marker leaves out the
  // page that contains it, so a stream with nothing after that page ends with 0 samples and is
  // rejected.
  for (size_t i = bytes.size() - 14; i > at; --i) {  // a page header holds at least 14 bytes
    if (std::memcmp(&bytes[i], "OggS", 4) == 0) {
      std::int64_t granule = 0;
      // The granule position is 8 little-endian bytes at offset 6 of the page, read from the
      // highest down. 44 AC followed by six zeros gives 44100.
      for (int b = 7; b >= 0; --b) granule = (granule << 8) | bytes[i + 6 + static_cast<size_t>(b)];
      out.samples = granule;
      break;
    }
  }
  if (out.frequency <= 0 || out.channels <= 0 || out.samples <= 0) {
    error = "no length in Ogg stream";
    return false;
  }
  return true;
}

}  // namespace

AudioClip::~AudioClip() {
  std::erase(LiveClips(), this);
  if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogError("Cannot open audio file: " + path);
    return nullptr;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto clip = FromMemory(std::move(bytes), std::filesystem::path(path).stem().string());
  // FromMemory has already logged the reason under the clip's name; this adds the full path.
  if (!clip) Debug::LogError("Cannot read audio file: " + path);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::vector<std::uint8_t> bytes, std::string name) {
  Format format;
  std::string error = "unknown audio format";
  bool ok = false;
  if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(&bytes[8], "WAVE", 4) == 0)
    ok = ReadWav(bytes, format, error);
  else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
    ok = ReadOgg(bytes, format, error);
  if (!ok) {
    Debug::LogError("Audio clip " + name + " is not usable: " + error);
    return nullptr;
  }
  // The constructor is private, so make_shared cannot be used here.
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->bytes_ = std::move(bytes);
  clip->frequency_ = format.frequency;
  clip->channels_ = format.channels;
  clip->samples_ = format.samples;
  // Both readers reject a rate of 0 or less, so the divisor is positive. 66150 frames at 44100 Hz
  // give 1.5 seconds.
  clip->length_ = static_cast<float>(static_cast<double>(format.samples) / format.frequency);
  LiveClips().push_back(clip.get());
  return clip;
}

Mix_Chunk* AudioClip::Chunk() {
  // A failed decode is remembered, so later plays neither retry nor warn again until
  // ReleaseAllChunks clears the flag.
  if (chunk_ || chunkFailed_ || !AudioSystem::IsDeviceOpen()) return chunk_;
  // The stream only borrows bytes_, and the mixer closes it after decoding.
  chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1);
  if (!chunk_) {
    chunkFailed_ = true;
    Debug::LogWarning("The mixer cannot decode audio clip " + name_ + ": " + Mix_GetError());
  }
  return chunk_;
}

void AudioClip::ReleaseAllChunks() {
  for (AudioClip* clip : LiveClips()) {
    if (clip->chunk_) Mix_FreeChunk(clip->chunk_);
    // The mixer converts a chunk to the open device's format, so the copy is dropped with the
    // device and Chunk decodes it afresh for the next one.
    clip->chunk_ = nullptr;
    clip->chunkFailed_ = false;
  }
}

}  // namespace Engine
