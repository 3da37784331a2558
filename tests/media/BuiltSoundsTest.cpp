// The sounds the build makes, measured as a listener would judge them: music long enough not to
// wear, looping without a click; effects short, equally loud and never clipping.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/media/SoundMeasure.h"

namespace {

using SoundMeasure::Pcm;

const std::string kMedia = TINSELLE_MEDIA_DIR;

// Every effect sits at this loudness (RMS of its loudest 50 ms) within the tolerance.
constexpr double kEffectLoudnessDb = -16.0, kLoudnessToleranceDb = 1.5;
// Nothing reaches full scale.
constexpr double kHeadroomDb = -0.9;

TEST(BuiltSounds, EffectsAreShortEquallyLoudAndNeverClip) {
  for (const char* name : {"click", "tab", "wear", "colour", "undo", "redo", "unlock", "parachute", "gift", "shutter",
                           "delete", "refusal", "shuffle"}) {
    SCOPED_TRACE(name);
    const std::string path = kMedia + "/" + name + ".wav";
    const auto whole = SoundMeasure::Sox(path);
    ASSERT_TRUE(whole) << "sox cannot read " << path;
    EXPECT_GE(whole->lengthSeconds, 0.05);
    EXPECT_LE(whole->lengthSeconds, 1.0);
    EXPECT_LE(whole->peakDb, kHeadroomDb);

    const auto pcm = SoundMeasure::ReadWav(path);
    ASSERT_TRUE(pcm);
    const auto loudest = SoundMeasure::Sox(path, SoundMeasure::LoudestWindow(*pcm, 0.05), 0.05);
    ASSERT_TRUE(loudest);
    EXPECT_NEAR(loudest->rmsDb, kEffectLoudnessDb, kLoudnessToleranceDb);
  }
}

TEST(BuiltSounds, MusicLastsAMinuteSitsUnderTheEffectsAndLoopsWithoutAClick) {
  for (const char* name : {"title-theme", "editing-loop"}) {
    SCOPED_TRACE(name);
    const std::string path = kMedia + "/" + name + ".wav";
    const auto stats = SoundMeasure::Sox(path);
    ASSERT_TRUE(stats) << "sox cannot read " << path;
    EXPECT_GE(stats->lengthSeconds, 60.0);
    EXPECT_LE(stats->peakDb, kHeadroomDb);
    EXPECT_LT(stats->rmsDb, kEffectLoudnessDb - 3.0);
    EXPECT_GT(stats->rmsDb, kEffectLoudnessDb - 12.0);

    const auto pcm = SoundMeasure::ReadWav(path);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->channels, 2);
    for (const auto& channel : pcm->channel) EXPECT_LT(SoundMeasure::SeamJump(channel), 2.0);
    // The start and the end of the loop are the same music at the same level: the RMS of the
    // first and last two seconds stay within a few dB.
    const auto head = SoundMeasure::Sox(path, 0, 2), tail = SoundMeasure::Sox(path, stats->lengthSeconds - 2, 2);
    ASSERT_TRUE(head && tail);
    EXPECT_NEAR(head->rmsDb, tail->rmsDb, 6.0);
  }
}

// The seam measure itself: a tone whose cycles fit the loop joins smoothly; one cut mid-cycle
// clicks at the wrap.
TEST(BuiltSounds, SeamMeasureHearsAClickAtTheWrap) {
  auto tone = [](double cycles) {
    std::vector<float> s(44100);
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(0.5 * std::sin(2 * M_PI * cycles * i / s.size()));
    return s;
  };
  EXPECT_LT(SoundMeasure::SeamJump(tone(440)), 2.0);
  EXPECT_GT(SoundMeasure::SeamJump(tone(440.5)), 10.0);
}

}  // namespace
