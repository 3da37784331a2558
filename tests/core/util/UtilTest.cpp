/*
 * Tests the small shared helpers: camera fitting, sound and music playback, screen borders, task
 * timeouts, tree walking, random picks, rectangle maths, file access and path drawing. The tests
 * are independent of each other and share a fixture that steps the engine's clock, so time limits
 * and fades are checked after a known number of steps. Audio tests use a silent clip built in
 * memory and need no files. The audio player and the camera's screen size keep static state, which
 * the fixture clears after each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/util/AudioPlayer.h"
#include "core/util/SoundController.h"
#include "core/util/CameraScaler.h"
#include "core/util/Components.h"
#include "core/util/Extensions.h"
#include "core/util/PathRenderer.h"
#include "core/util/Rand.h"
#include "core/util/TaskExtension.h"
#include "core/util/Util.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tasks/CompletionSource.h"
#include "tests/support/EngineFixture.h"

using namespace Nimbra;
using Nimbra::Utils::AudioPlayer;
using Nimbra::Utils::Rand;
using Nimbra::Utils::Util;

namespace {

// Builds a complete WAV file: one second of mono 16-bit silence at 8000 frames per second. That is
// 16000 bytes of samples after a 44-byte header. It lasts long enough that the playback checks do
// not run off its end.
std::vector<std::uint8_t> SilentWav() {
  // Writes the low n bytes of v, lowest first, as WAV requires. For example, 8000 (0x1F40) in four
  // bytes becomes 40 1F 00 00.
  auto put = [](std::vector<std::uint8_t>& b, unsigned v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  const unsigned frames = 8000, data = frames * 2;
  std::vector<std::uint8_t> b{'R', 'I', 'F', 'F'};
  // The RIFF size leaves out the first eight bytes of the file, so it is 36 + 16000 = 16036 for a
  // file of 16044 bytes.
  put(b, 36 + data, 4);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put(b, 16, 4);
  put(b, 1, 2);
  put(b, 1, 2);
  put(b, 8000, 4);
  // Bytes per second must agree with the other fields: 8000 frames of 2 bytes each. Change the
  // rate or sample size and this changes too.
  put(b, 16000, 4);
  put(b, 2, 2);
  put(b, 16, 2);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  put(b, data, 4);
  b.resize(b.size() + data, 0);
  return b;
}

class UtilTest : public Testing::EngineFixture {
 protected:
  // Without this, a muted player or a fixed screen size would carry over into the next test.
  void TearDown() override {
    AudioPlayer::Reset();
    CameraScaler::SetScreenSizeOverride(std::nullopt);
    Testing::EngineFixture::TearDown();
  }
};

TEST_F(UtilTest, CameraFitFollowsTheScreenAspect) {
  auto* object = Engine::SceneObject::Create("Camera");
  auto* camera = object->AddComponent<Engine::Camera>();
  auto* scaler = object->AddComponent<CameraScaler>();
  // The list is out of order and has an empty slot on purpose. Sorted, it runs empty, 9:16
  // (0.5625), 3:4 (0.75).
  scaler->configs = {CameraScaler::Config{{3, 4}, 12}, std::nullopt, CameraScaler::Config{{9, 16}, 10}};
  std::stable_sort(scaler->configs.begin(), scaler->configs.end(), CameraScaler::Config::DefaultComparer);
  EXPECT_FALSE(scaler->configs[0].has_value());  // null configs sort first
  struct Case {
    Engine::Vector2 screen;
    float size;
  };
  // Between two configs the size is interpolated by aspect: 1050/1600 = 0.65625 lies midway
  // between 0.5625 and 0.75, so the size is midway between 10 and 12.
  const std::vector<Case> cases = {
      {{1080, 1920}, 10.0f},   // 9:16
      {{1536, 2048}, 12.0f},   // 3:4
      {{1050, 1600}, 11.0f},   // halfway in aspect (0.65625)
      {{1000, 2000}, 11.25f},  // 1:2, narrower than every config: 10 × 0.5625 / 0.5
  };
  for (const auto& c : cases) {
    CameraScaler::SetScreenSizeOverride(c.screen);
    scaler->Adjust();
    EXPECT_NEAR(camera->OrthographicSize(), c.size, 1e-4) << c.screen.x << "x" << c.screen.y;
  }
  // A size that no config gives makes it visible whether Adjust wrote to the camera. The screen is
  // still the 1000x2000 of the last case, so 99 must remain.
  camera->SetOrthographicSize(99);
  scaler->Adjust();  // same screen as last time: nothing to do
  EXPECT_EQ(camera->OrthographicSize(), 99);
}

TEST_F(UtilTest, SoundsOfOneClipAreThrottledAndMusicIsNotRestarted) {
  auto clip = Engine::AudioClip::FromMemory(SilentWav(), "click");
  ASSERT_TRUE(clip);
  EXPECT_TRUE(AudioPlayer::PlaySound(clip, 1, 0.1f));  // never played: plays, even at start-up
  // Eight steps are about 0.13 seconds, enough to pass the 0.1 second interval.
  Step(8);
  const double first = Engine::Time::RealtimeSinceStartup();
  EXPECT_TRUE(AudioPlayer::PlaySound(clip, 1, 0.1f));
  Step(3);
  // Three steps make 0.05 seconds, so a step is 1/60 second. This guards the timing that the next
  // checks depend on.
  ASSERT_NEAR(Engine::Time::RealtimeSinceStartup() - first, 0.05, 1e-9);
  EXPECT_FALSE(AudioPlayer::PlaySound(clip, 1, 0.1f));
  // Now seven steps, about 0.117 seconds, since the last sound that played, but just four since
  // the refused one. Playing here shows that a refused call does not restart the interval.
  Step(4);
  EXPECT_TRUE(AudioPlayer::PlaySound(clip, 1, 0.1f));
  EXPECT_FALSE(AudioPlayer::PlaySound(nullptr, 1, 0.1f));
  EXPECT_EQ(AudioPlayer::musicSource()->GetSceneObject(), AudioPlayer::soundSource()->GetSceneObject());
  EXPECT_EQ(AudioPlayer::soundSource()->GetSceneObject()->Name(), "AudioPlayer");

  auto music = Engine::AudioClip::FromMemory(SilentWav(), "music");
  AudioPlayer::PlayMusic(music, 0.5f, true);
  Step(6);
  const float played = AudioPlayer::musicSource()->PlaybackTime();
  EXPECT_GT(played, 0.0f);
  // Asking again for the piece already playing applies the new volume but keeps the position.
  AudioPlayer::PlayMusic(music, 1.0f, true);
  EXPECT_EQ(AudioPlayer::musicSource()->PlaybackTime(), played);  // not restarted
  EXPECT_EQ(AudioPlayer::musicSource()->Volume(), 1.0f);
}

TEST_F(UtilTest, MusicFadesBetweenPiecesAndTheSamePieceRunsOn) {
  auto title = Engine::AudioClip::FromMemory(SilentWav(), "title");
  auto editing = Engine::AudioClip::FromMemory(SilentWav(), "editing");
  Engine::AudioSource* music = AudioPlayer::musicSource();
  // Muted from the start, so the last check can show that none of the fades switched the music
  // back on.
  AudioPlayer::SetMuteMusic(true);

  // From silence the first piece fades in over half the time.
  AudioPlayer::FadeToMusic(title, 1.0f, 1.0f);
  EXPECT_EQ(music->Clip(), title);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(music->Loop());
  EXPECT_EQ(music->Volume(), 0.0f);
  // The fade-in takes 0.5 of the 1.0 seconds, so 0.25 seconds gives half volume and the 0.3 after
  // it go just past the end.
  StepSeconds(0.25);
  EXPECT_NEAR(music->Volume(), 0.5f, 0.05f);
  StepSeconds(0.3);
  EXPECT_EQ(music->Volume(), 1.0f);
  EXPECT_FALSE(AudioPlayer::IsMusicFading());

  // Another piece: the first fades out, then the second comes in from its start.
  AudioPlayer::FadeToMusic(editing, 1.0f, 1.0f);
  // A change of piece spends the first half fading out, so the old clip is still in place at 0.25
  // seconds, at half volume.
  StepSeconds(0.25);
  EXPECT_EQ(music->Clip(), title);
  EXPECT_NEAR(music->Volume(), 0.5f, 0.05f);
  // At 0.55 seconds the clips have been swapped and the new one is about 0.05 seconds into its
  // fade-in, near a volume of 0.1.
  StepSeconds(0.3);
  EXPECT_EQ(music->Clip(), editing);
  EXPECT_LT(music->Volume(), 0.2f);
  StepSeconds(0.6);
  EXPECT_EQ(music->Volume(), 1.0f);
  EXPECT_FALSE(AudioPlayer::IsMusicFading());

  // The piece already playing goes on where it is.
  const float played = music->PlaybackTime();
  AudioPlayer::FadeToMusic(editing, 1.0f, 1.0f);
  EXPECT_EQ(music->PlaybackTime(), played);
  EXPECT_FALSE(AudioPlayer::IsMusicFading() && music->Volume() < 1.0f);
  // The music switch is the player's: no fade un-mutes it.
  EXPECT_TRUE(AudioPlayer::muteMusic());
}

TEST_F(UtilTest, EachActionPlaysItsOwnSoundAndUnsetOnesFallBackToTheClick) {
  // PlaySoundEffect is a free function and is not given this controller, so a controller must
  // exist in the scene first.
  auto* sound = Engine::SceneObject::Create("SoundController")->AddComponent<SoundController>();
  sound->clickClip = Engine::AudioClip::FromMemory(SilentWav(), "click");
  // Clips are indexed by the numeric value of the effect. Refusal gets none, which makes it use
  // clickClip.
  sound->effectClips[static_cast<std::size_t>(SoundEffect::Undo)] = Engine::AudioClip::FromMemory(SilentWav(), "undo");
  PlaySoundEffect(SoundEffect::Undo);
  // The player notes played clips under their names, so the names given above are what tells the
  // two sounds apart.
  EXPECT_EQ(AudioPlayer::playMoments().count("undo"), 1u);
  EXPECT_EQ(AudioPlayer::playMoments().count("click"), 0u);
  PlaySoundEffect(SoundEffect::Refusal);
  EXPECT_EQ(AudioPlayer::playMoments().count("click"), 1u);
}

TEST_F(UtilTest, ScreenBorderPlacesOnlyTheBordersThatAreSet) {
  auto* host = Engine::SceneObject::Create("Borders");
  auto* borders = host->AddComponent<_2D::ScreenBorder2D>();
  auto* topObject = Engine::SceneObject::Create("Top");
  auto* top = topObject->AddComponent<Engine::BoxCollider2D>();
  top->SetSize({20, 2});
  topObject->GetTransform()->SetPosition({3, 0, 0});
  borders->top = top;
  borders->marginTop = 0.5f;
  borders->Place(Engine::Rect::MinMax(-5, -8, 5, 8));
  // The collider is 2 high, so its centre sits 1 above the top edge at 8 and the margin pulls it
  // down by 0.5, to 8.5. The x of 3 is kept, and the three unset borders are skipped.
  EXPECT_EQ(topObject->GetTransform()->Position(), (Engine::Vector3{3, 8 + 1 - 0.5f, 0}));
}

TEST_F(UtilTest, WaitAsyncFailsWithTheMessageWhenTheTaskNeverEnds) {
  Engine::CompletionSource<int> never;
  // The limit is in milliseconds: the task is still open after 0.1 seconds and has failed after
  // 0.25.
  auto limited = Extensions::TaskExtension::WaitAsync(never.GetTask(), 200, "too slow");
  StepSeconds(0.1);
  EXPECT_FALSE(limited.IsDone());
  StepSeconds(0.15);
  ASSERT_TRUE(limited.IsDone());
  try {
    // The failure is carried by the task and thrown when its result is asked for, not while the
    // clock is stepping.
    limited.GetResult();
    FAIL() << "no timeout";
  } catch (const Engine::TimeoutError& e) {
    EXPECT_STREQ(e.what(), "too slow");
  }
  Engine::CompletionSource<int> quick;
  auto passed = Extensions::TaskExtension::WaitAsync(quick.GetTask(), 200, "too slow");
  quick.TrySetResult(7);
  // The wrapping task gets two steps to notice that the inner one has finished, far less than its
  // limit.
  Step(2);
  EXPECT_EQ(passed.GetResult(), 7);
}

TEST_F(UtilTest, ForEachHonoursTheDepth) {
  auto* root = Engine::SceneObject::Create("Root");
  auto* a = Engine::SceneObject::Create("A", root->GetTransform());
  Engine::SceneObject::Create("A1", a->GetTransform());
  Engine::SceneObject::Create("B", root->GetTransform());
  // Depth counts levels below the direct children: 0 stops at them, 1 adds their children and -1
  // sets no limit. The root is not visited, and a child's own children come before its next
  // sibling.
  const std::vector<std::pair<int, std::vector<std::string>>> cases = {
      {0, {"A", "B"}}, {1, {"A", "A1", "B"}}, {-1, {"A", "A1", "B"}}};
  for (const auto& [depth, expected] : cases) {
    std::vector<std::string> seen;
    Extensions::TransformExtension::ForEach(
        *root->GetTransform(), [&](Engine::Transform& t) { seen.push_back(t.GetSceneObject()->Name()); }, depth);
    EXPECT_EQ(seen, expected) << depth;
  }
}

TEST_F(UtilTest, RandomHelpersHandleEmptyAndSmallInputs) {
  std::vector<int> empty;
  // Nothing can be picked from an empty list, so the result is a default value and the list stays
  // as it was.
  EXPECT_EQ(Rand::Pick(empty), 0);
  EXPECT_TRUE(empty.empty());
  std::vector<int> two{4, 5};
  const int picked = Rand::Pick(two);
  EXPECT_TRUE(picked == 4 || picked == 5);
  // Pick takes the chosen element out of the list, so repeated picks do not return the same
  // element twice.
  EXPECT_EQ(two.size(), 1u);
  auto perm = Rand::Perm(3, 7);
  std::sort(perm.begin(), perm.end());
  // The upper bound is excluded: 3 to 7 gives four numbers, and equal bounds give none.
  EXPECT_EQ(perm, (std::vector<int>{3, 4, 5, 6}));
  EXPECT_TRUE(Rand::Perm(5, 5).empty());
  EXPECT_EQ(Rand::Below(0), 0);
}

TEST_F(UtilTest, VectorRestrictionShrinksTheOuterRectangle) {
  const Engine::Rect r = Extensions::Vector2Extension::Restriction({2, 20}, Engine::Rect::MinMax(0, 0, 10, 10));
  // An item 2 wide leaves its centre 1 to 9 inside the 10 wide area, hence x 1 and width 8. At 20
  // high it cannot fit, so that side shrinks to the middle, y 5 with height 0.
  EXPECT_EQ(r, Engine::Rect(1, 5, 8, 0));
  // Half of the 2 by 2 size is kept clear of each edge, so 20 becomes 9 and -3 becomes 1, while z
  // passes through.
  EXPECT_EQ(Extensions::Vector3Extension::ClampXY({20, -3, 7}, {2, 2}, Engine::Rect::MinMax(0, 0, 10, 10)),
            (Engine::Vector3{9, 1, 7}));
  EXPECT_GT(Extensions::Vector2Extension::Restriction({1, 1}, Engine::Rect{}).width, 1e30f);  // no area: unbounded
}

TEST_F(UtilTest, FileHelpersLogAndFallBack) {
  // The process id keeps test runs going on at the same time out of each other's files; the
  // removal below clears what an earlier run with the same id may have left.
  const auto dir = std::filesystem::temp_directory_path() / ("tinselle-util-files-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  Util::CreatedDirectory((dir / "shots").string());
  std::ofstream(dir / "shots" / "a.png") << "not really";
  std::ofstream(dir / "shots" / "b.txt") << "x";
  EXPECT_EQ(Util::GetFilesByPath((dir / "shots").string(), "*.png"),
            (std::vector<std::string>{(dir / "shots" / "a.png").string()}));
  Testing::LogCapture log;
  EXPECT_EQ(Util::LoadTexture((dir / "missing.png").string()), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Cannot find image file: "));
  // The file exists but its content is no picture, so this fails at decoding and logs a different
  // warning from the missing file above.
  EXPECT_EQ(Util::LoadSprite((dir / "shots" / "a.png").string()), nullptr);  // not an image
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Failed to load texture from file: "));
  EXPECT_TRUE(Util::DeleteFile((dir / "shots" / "b.txt").string()));
  EXPECT_FALSE(Util::CheckFile((dir / "shots" / "b.txt").string()));
  // The file is already gone, so a second delete returns false and logs an error without throwing.
  EXPECT_FALSE(Util::DeleteFile((dir / "shots" / "b.txt").string()));
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Failed to delete file: "));
  for (const auto& [name, pattern, match] :
       std::vector<std::tuple<std::string, std::string, bool>>{{"a.png", "*.png", true},
                                                               {"a.png.bak", "*.png", false},
                                                               {"ab", "a?", true},
                                                               {"a", "a*", true},
                                                               {"b", "a*", false}}) {
    // The pattern must cover the whole name, so "*.png" rejects "a.png.bak". A star may stand for
    // nothing, which is why "a*" accepts "a".
    EXPECT_EQ(Util::MatchesPattern(name, pattern), match) << name << " " << pattern;
  }
  std::filesystem::remove_all(dir);
}

TEST_F(UtilTest, PathRendererShowsThePartOfThePathInRange) {
  auto* object = Engine::SceneObject::Create("Path");
  auto* path = object->AddComponent<_2D::PathCreator>();
  path->SetPoints({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  auto* line = object->AddComponent<_2D::LineRenderer>();
  auto* follower = Engine::SceneObject::Create("End");
  auto* renderer = object->AddComponent<_2D::PathRenderer>();
  renderer->endFollower = follower->GetTransform();
  renderer->SetRange({0.25f, 0.75f});
  // The path is 20 long, so the range runs from 5 to 15 along it. The corner at 10 lies inside and
  // is kept as a point of its own, or the line would cut across.
  EXPECT_EQ(line->Positions(), (std::vector<Engine::Vector3>{{5, 0, 0}, {10, 0, 0}, {10, 5, 0}}));
  EXPECT_EQ(follower->GetTransform()->Position(), (Engine::Vector3{10, 5, 0}));
  path->SetPoints({{0, 0, 0}, {4, 0, 0}});  // a change updates the line
  // The range is kept as fractions, so on the new path of length 4 it gives 1 and 3.
  EXPECT_EQ(line->Positions(), (std::vector<Engine::Vector3>{{1, 0, 0}, {3, 0, 0}}));
}

}  // namespace
