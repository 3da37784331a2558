// The video player: events in order (prepared, started, end of clip), timing, looping, frames
// reaching a sprite or render texture, and errors instead of crashes for broken clips.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::Color32;
using Engine::VideoPlayer;

// Plays tiny clips written to a temporary folder and checks the events, the timing and the pixels
// that come out. MakeClip writes the pictures and their clip.json, MakePlayer attaches a player
// whose listeners append to the journal, and the tests step frames and compare the journal with
// what they expect. The first step after Play prepares and starts the clip at time 0, so playback
// time counts from the step after it. Each frame has its own red value, so one pixel tells which
// frame is shown; that holds up to frame 6, where red is 240.
Color32 FrameColor(int i) { return Color32{static_cast<std::uint8_t>(40 * i), 100, 200, 255}; }

class VideoPlayerTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    root = folder_.emplace("tinselle-video").Path();
  }
  void TearDown() override {
    folder_.reset();
    EngineFixture::TearDown();
  }

  /// A clip of frames solid-coloured frames at fps; returns its folder.
  std::string MakeClip(const std::string& name, int frames, double fps, const std::string& json = "") {
    const fs::path folder = root / name;
    fs::create_directories(folder);
    std::string list;
    for (int i = 0; i < frames; ++i) {
      const std::string file = "f" + std::to_string(i) + ".png";
      // The ASSERT macros return without a value and so cannot be used in a function that returns
      // a string; a failed write is reported and the loop goes on.
      EXPECT_TRUE(
          Engine::ImageCodec::EncodePngFile(Engine::Image::Filled(4, 6, FrameColor(i)), (folder / file).string()));
      // A comma goes before every name but the first. With no frames the list stays empty, which
      // gives a clip.json with an empty frames array.
      list += (i ? ",\"" : "\"") + file + "\"";
    }
    // A given json replaces the whole clip.json, but the pictures are written all the same, so it
    // may refer to f0.png. The stream is a temporary and closes at the end of the statement, so
    // the file is complete before the folder is returned.
    std::ofstream(folder / "clip.json") << (json.empty() ? "{\"format\":\"tinselle-clip\",\"version\":1,\"fps\":" +
                                                               std::to_string(fps) +
                                                               ",\"width\":4,\"height\":6,\"frames\":[" + list + "]}"
                                                         : json);
    return folder.string();
  }

  /// A player that writes its events into journal.
  VideoPlayer* MakePlayer(const std::string& url, bool playOnAwake = false, Engine::Transform* parent = nullptr) {
    auto* o = Engine::SceneObject::Create("Video", parent);
    // The member follows the newest player: each call replaces it, so check a sprite before making
    // the next player.
    renderer = o->AddComponent<Engine::SpriteRenderer>();
    auto* p = o->AddComponent<VideoPlayer>();
    p->SetPlayOnAwake(playOnAwake);
    p->SetUrl(url);
    p->prepareCompleted.AddListener([this](VideoPlayer&) { journal.push_back("prepared"); });
    p->started.AddListener([this](VideoPlayer&) { journal.push_back("started"); });
    // Records the frame number, and a "+" if the player is still playing when the event comes.
    // That tells the end of a pass in a loop from the final end of a clip.
    p->loopPointReached.AddListener([this](VideoPlayer& v) {
      journal.push_back("end@" + std::to_string(Engine::Time::FrameCount()) + (v.IsPlaying() ? "+" : ""));
    });
    p->errorReceived.AddListener([this](VideoPlayer&, const std::string& m) { journal.push_back("error:" + m); });
    return p;
  }

  fs::path root;
  std::optional<Testing::TempFolder> folder_;
  // Shared by all players of a test, so clear it before looking at the events of the next one.
  std::vector<std::string> journal;
  Engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(VideoPlayerTest, PreparedThenStartedThenEndOfClip) {
  VideoPlayer* player = MakePlayer(MakeClip("six", 6, 12.0));  // half a second
  player->Play();
  // Play only asks for playback; preparing happens in the next step.
  EXPECT_FALSE(player->IsPrepared());
  Step(1);  // frame 1: prepared and started, time 0
  EXPECT_EQ(journal, (std::vector<std::string>{"prepared", "started"}));
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_DOUBLE_EQ(player->Length(), 0.5);
  EXPECT_EQ(player->Frame(), 0);
  // 0.267 s at 12 frames a second is 3.2, so frame 3 is showing.
  Step(16);  // 16/60 s = 0.267 s: frame 3
  EXPECT_NEAR(player->PlaybackTime(), 16.0 / 60.0, 1e-6);
  EXPECT_EQ(player->Frame(), 3);
  // These are 31 steps in all, and the first counted no time, so 30/60 s have passed. The entry
  // has no "+" because the player has stopped by the time the event is raised.
  Step(14);  // 0.5 s reached on frame 31
  EXPECT_EQ(journal.back(), "end@31");
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(player->IsPrepared());
  Step(30);
  // Half a second more adds nothing: the end is reported once.
  EXPECT_EQ(journal.size(), 3u);
}

TEST_F(VideoPlayerTest, PlaysOnAwakeAndLoopsWithAnEventPerPass) {
  const std::string url = MakeClip("loop", 3, 30.0);  // 0.1 s
  Engine::SceneObject* holder = Engine::SceneObject::Create("Holder");
  // Keeps the new player from waking while MakePlayer is still setting its url and adding
  // listeners; otherwise it could start without them.
  holder->SetActive(false);
  VideoPlayer* player = MakePlayer(url, true, holder->GetTransform());
  player->SetLooping(true);
  holder->SetActive(true);  // enabled now: plays on its own
  Step(1);
  StepSeconds(0.35);
  // Passes end at 0.1, 0.2 and 0.3 s, which makes three within 0.35 s, each with the player still
  // running.
  EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](auto& s) { return s.ends_with("+"); }), 3);
  EXPECT_TRUE(player->IsPlaying());
  player->Pause();
  const double at = player->PlaybackTime();
  Step(10);
  EXPECT_DOUBLE_EQ(player->PlaybackTime(), at);
  player->Play();
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "started"), 1);  // resuming does not restart
}

TEST_F(VideoPlayerTest, BrokenClipsRaiseAnErrorInsteadOfPlaying) {
  const std::string good = MakeClip("good", 2, 10.0);
  struct Case {
    const char* name;
    std::string url;
    std::string expect;
  };
  // Each row breaks one thing and names a piece of the expected message. The frame outside the
  // folder points to a picture that does exist in the good clip, so it is refused for where it
  // lies and not for being missing.
  std::vector<Case> cases = {
      {"missing folder", (root / "nothing").string(), "cannot open"},
      {"malformed json", MakeClip("bad-json", 1, 10.0, "{\"format\": \"tinselle-clip\", "), "malformed"},
      {"wrong format", MakeClip("other", 1, 10.0, "{\"format\":\"movie\",\"version\":1}"), "not a version 1"},
      {"no frames", MakeClip("empty", 0, 10.0), "no frames"},
      {"zero fps", MakeClip("still", 1, 0.0), "impossible"},
      {"frame outside the folder",
       MakeClip("escape", 1, 10.0,
                "{\"format\":\"tinselle-clip\",\"version\":1,\"fps\":10,\"width\":4,\"height\":6,"
                "\"frames\":[\"../good/f0.png\"]}"),
       "leaves the clip folder"},
      {"frame of another size",
       MakeClip("sizes", 1, 10.0,
                "{\"format\":\"tinselle-clip\",\"version\":1,\"fps\":10,\"width\":8,"
                "\"height\":6,\"frames\":[\"f0.png\"]}"),
       "size differs"},
  };
  const std::string corrupt = MakeClip("corrupt", 2, 10.0);
  // Only the second picture is spoilt. The single error expected below, with no "prepared" before
  // it, means that the later frames are looked at before playback starts.
  std::ofstream(fs::path(corrupt) / "f1.png") << "not a picture at all, just text";
  cases.push_back({"corrupt frame", corrupt, "not a PNG"});

  Testing::LogCapture log;
  for (const auto& c : cases) {
    journal.clear();
    VideoPlayer* player = MakePlayer(c.url);
    player->Play();
    Step(3);
    // Stops the test on a mismatch, because the next lines read journal[0].
    ASSERT_EQ(journal.size(), 1u) << c.name;
    EXPECT_TRUE(journal[0].starts_with("error:")) << c.name << ": " << journal[0];
    EXPECT_NE(journal[0].find(c.expect), std::string::npos) << c.name << ": " << journal[0];
    EXPECT_FALSE(player->IsPrepared()) << c.name;
    EXPECT_FALSE(player->IsPlaying()) << c.name;
  }
  // The errors went to the listeners and must not be logged as well.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

TEST_F(VideoPlayerTest, FramesReachTheSpriteAndTheRenderTexture) {
  // The last argument 0 keeps a driver that is already set in the environment; the dummy one is
  // used only when there is none.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  ASSERT_TRUE(Engine::Display::Open({32, 32, true, "video test"}));
  VideoPlayer* player = MakePlayer(MakeClip("colours", 4, 6.0));
  player->Play();
  Step(1);
  // 0.34 s at 6 frames a second is just past 2, so frame 2 has begun.
  StepSeconds(0.34);  // frame 2
  ASSERT_EQ(player->Frame(), 2);
  ASSERT_TRUE(renderer->GetSprite());
  EXPECT_EQ(renderer->GetSprite()->GetTexture(), player->Texture());
  EXPECT_EQ(player->Texture()->ReadPixels().At(1, 1), FrameColor(2));

  // Twice the clip's 4 by 6 in both directions, so pixel (5, 7) lies outside the original size and
  // is filled only if the picture is scaled up.
  auto target = Engine::RenderTexture::Create(8, 12);
  VideoPlayer* second = MakePlayer(MakeClip("target", 2, 6.0));
  second->SetRenderMode(Engine::VideoRenderMode::RenderTexture);
  second->SetTargetTexture(target);
  second->Play();
  Step(1);
  EXPECT_EQ(target->ReadPixels().At(5, 7), FrameColor(0));

  // A frame whose header is fine but whose picture is cut short fails when it is due.
  const std::string cut = MakeClip("cut", 3, 6.0);
  fs::resize_file(fs::path(cut) / "f1.png", 40);
  journal.clear();
  VideoPlayer* third = MakePlayer(cut);
  third->Play();
  Step(1);
  // Frame 1 is due after 1/6 s, about 0.167 s, so the cut picture is reached within this time. The
  // journal then holds "prepared", "started" and the error.
  StepSeconds(0.2);
  ASSERT_EQ(journal.size(), 3u);
  EXPECT_TRUE(journal[2].starts_with("error:cannot decode frame")) << journal[2];
  EXPECT_FALSE(third->IsPlaying());

  // The scene goes first, while the display its players drew with is still open. The player
  // pointers must not be used after this.
  Engine::SceneManager::UnloadAll();
  Engine::Display::Close();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
