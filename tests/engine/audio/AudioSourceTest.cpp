// Audio clips and sources: lengths read from files, and sources that keep their state and
// timing whether the device opens (dummy driver) or not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::AudioSystem;
using Engine::LogType;

// Appends the low 16 bits of v, low byte first, the byte order WAV and Ogg both use. The casts
// drop higher bits. 22050 is 0x5622 and goes in as 0x22, 0x56.
void Put16(std::vector<std::uint8_t>& b, unsigned v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// The low half must go first, so that the four bytes together are little-endian too.
void Put32(std::vector<std::uint8_t>& b, unsigned v) {
  Put16(b, v & 0xffff);
  Put16(b, v >> 16);
}

/// A 16-bit PCM WAV of silence.
std::vector<std::uint8_t> Wav(unsigned rate, unsigned channels, unsigned frames) {
  const unsigned data = frames * channels * 2;
  std::vector<std::uint8_t> b{'R', 'I', 'F', 'F'};
  // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the fmt chunk with its
  // header, 8 for the data header, then the samples.
  Put32(b, 36 + data);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(b, 16);
  Put16(b, 1);
  Put16(b, channels);
  Put32(b, rate);
  // Bytes per second. 22050 Hz stereo gives 22050 * 2 * 2 = 88200.
  Put32(b, rate * channels * 2);
  Put16(b, channels * 2);
  Put16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  Put32(b, data);
  // Zero is the resting level of signed 16-bit samples, so the padding is both the declared data
  // size and silence.
  b.resize(b.size() + data, 0);
  return b;
}

/// The headers of an Ogg Vorbis stream: an identification page and a last page whose granule
/// position counts the sample frames. Enough for the length; not decodable.
std::vector<std::uint8_t> OggHeaders(unsigned rate, unsigned channels, unsigned frames) {
  // The last byte holds the page flags: 2 marks the first page of a stream, and the 4 further down
  // marks the last one.
  std::vector<std::uint8_t> b{'O', 'g', 'g', 'S', 0, 2};
  b.resize(b.size() + 8 + 4 + 4 + 4, 0);  // granule 0, serial, sequence, checksum
  b.insert(b.end(), {1, 30});             // one segment of 30 bytes
  // The packet has to fill the 30 bytes the segment table announced: 7 here, 4 for the version, 1
  // for channels, 4 for the rate and 14 more.
  b.insert(b.end(), {1, 'v', 'o', 'r', 'b', 'i', 's'});
  Put32(b, 0);
  b.push_back(static_cast<std::uint8_t>(channels));
  Put32(b, rate);
  b.resize(b.size() + 14, 0);
  b.insert(b.end(), {'O', 'g', 'g', 'S', 0, 4});
  // The granule position has 64 bits, low half first. 132300 frames at 44100 Hz make 3 seconds.
  Put32(b, frames);
  Put32(b, 0);
  // Room for the serial, sequence and checksum again. One segment of a single zero byte then
  // closes the page.
  b.resize(b.size() + 12, 0);
  b.insert(b.end(), {1, 1, 0});
  return b;
}

TEST(AudioClipTest, LengthComesFromTheFile) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    float length;
    int channels;
  };
  // Length is frames divided by rate, whatever the channel count: 4000 / 8000 = 0.5 and 44100 /
  // 22050 = 2.0. The stereo case would come out wrong if samples were counted instead of frames.
  const Case cases[] = {
      {"mono wav", Wav(8000, 1, 4000), 0.5f, 1},
      {"stereo wav", Wav(22050, 2, 22050 * 2), 2.0f, 2},
      {"ogg", OggHeaders(44100, 2, 44100 * 3), 3.0f, 2},
  };
  for (const auto& c : cases) {
    auto clip = AudioClip::FromMemory(c.bytes, c.name);
    ASSERT_TRUE(clip) << c.name;
    EXPECT_NEAR(clip->Length(), c.length, 1e-4) << c.name;
    EXPECT_EQ(clip->Channels(), c.channels) << c.name;
    EXPECT_EQ(clip->Name(), c.name);
  }
}

TEST(AudioClipTest, UnreadableFilesGiveNullAndAnError) {
  Testing::LogCapture log;
  std::vector<std::uint8_t> truncated = Wav(8000, 1, 100);
  // 20 bytes end right after the fmt chunk's size field, so the format itself is gone.
  truncated.resize(20);
  // A last page that counts 0 frames gives no usable length, though the headers are otherwise the
  // same as in the good case.
  std::vector<std::uint8_t> oggWithoutLength = OggHeaders(44100, 1, 0);
  for (auto* bytes : {&truncated, &oggWithoutLength}) EXPECT_FALSE(AudioClip::FromMemory(*bytes, "bad"));
  EXPECT_FALSE(AudioClip::FromMemory({'j', 'u', 'n', 'k', 0, 0, 0, 0, 0, 0, 0, 0}, "junk"));
  EXPECT_FALSE(AudioClip::Load("/nonexistent/click.wav"));
  EXPECT_TRUE(log.Contains(LogType::Error, "Cannot open audio file: /nonexistent/click.wav"));
  // Two bad buffers, the junk and the missing path make four failures, and the total allows one
  // error for each.
  EXPECT_EQ(log.Count(LogType::Error), 4);
}

/// Runs each test with the device opened by the dummy driver, or with an open that fails.
class AudioSourceTest : public Testing::EngineFixture, public ::testing::WithParamInterface<bool> {
 protected:
  // The device is closed before the driver name changes, so that the next open has to read the new
  // value. With the parameter false, the name matches no SDL driver and the open fails.
  void SetUp() override {
    EngineFixture::SetUp();
    AudioSystem::Close();
    setenv("SDL_AUDIODRIVER", GetParam() ? "dummy" : "no-such-driver", 1);
    source = Engine::SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    // At 8000 Hz, 4000 frames last 0.5 s and 2000 last 0.25 s. The step counts in the tests rest
    // on these lengths.
    half = AudioClip::FromMemory(Wav(8000, 1, 4000), "half");
    quarter = AudioClip::FromMemory(Wav(8000, 1, 2000), "quarter");
  }
  // The environment belongs to the whole process, so the dummy driver is put back; later tests
  // would otherwise inherit a name that cannot open.
  void TearDown() override {
    AudioSystem::Close();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EngineFixture::TearDown();
  }

  AudioSource* source = nullptr;
  Engine::AudioClipPtr half, quarter;
};

TEST_P(AudioSourceTest, PlayingLastsTheClipsLength) {
  Testing::LogCapture log;
  source->SetClip(half);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(AudioSystem::IsDeviceOpen(), GetParam());
  // The warning appears exactly when the open fails. The checks after it are the same for both
  // parameters.
  EXPECT_EQ(log.Contains(LogType::Warning, "Audio device unavailable"), !GetParam());
  Step(29);  // 28 frames played: 0.467 s
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->PlaybackTime(), 28.0 / 60.0, 1e-3);
  // 30 frames have now played, 30 / 60 = 0.5 s, which is the clip's whole length.
  Step(2);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_P(AudioSourceTest, PauseHoldsTheClipAndLoopNeverEnds) {
  source->SetClip(quarter);
  source->SetLoop(true);
  source->Play();
  // One second is four passes through the 0.25 s clip, so only looping can keep it playing.
  StepSeconds(1.0);
  EXPECT_TRUE(source->IsPlaying());
  source->Pause();
  const float at = source->PlaybackTime();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  // Half a second passes while paused, twice the clip's length, and the position must not move.
  Step(30);
  EXPECT_FLOAT_EQ(source->PlaybackTime(), at);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(source->IsPaused());
}

TEST_P(AudioSourceTest, OneShotsOverlapTheMainClip) {
  source->PlayOneShot(nullptr);
  EXPECT_FALSE(source->IsPlaying());
  source->SetClip(quarter);
  // Muting silences a source without stopping it; IsPlaying must still be true below.
  source->SetMute(true);
  source->Play();
  source->PlayOneShot(half, 0.5f);
  EXPECT_EQ(source->Clip(), quarter);  // a one-shot does not replace the main clip
  // 0.3 s is past the main clip's 0.25 s but short of the one-shot's 0.5 s. The next 0.3 s passes
  // both.
  StepSeconds(0.3);
  EXPECT_TRUE(source->IsPlaying());  // the half-second one-shot still sounds
  StepSeconds(0.3);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_P(AudioSourceTest, ReplacingTheClipOrDisablingStops) {
  source->SetClip(half);
  source->Play();
  // Setting another clip ends playback and does not start the new one, hence the second Play.
  source->SetClip(quarter);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
  // Volume is clamped on the way in: 3.0 reads back as 1.0.
  source->SetVolume(3.0f);
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
}

// Runs every test of the fixture twice and turns the bool into a readable suffix for the test
// name.
INSTANTIATE_TEST_SUITE_P(Device, AudioSourceTest, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "DummyDevice" : "NoDevice"; });

}  // namespace
