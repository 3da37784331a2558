// The analytics, attribution and social stand-ins record what reached them as JSON lines; the
// gallery and share stand-ins write JPEG files only where they should.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/render/ImageCodec.h"
#include "engine/sdk/AnalyticsService.h"
#include "engine/sdk/AttributionService.h"
#include "engine/sdk/NativeGallery.h"
#include "engine/sdk/NativeShare.h"
#include "engine/sdk/SafeFileName.h"
#include "engine/sdk/SdkEventLog.h"
#include "engine/sdk/SocialService.h"
#include "tests/engine/tasks/TaskFixture.h"

namespace {

namespace fs = std::filesystem;
using Engine::SdkEventLog::ReadAll;

// Gives a test its own folder tree for data and pictures and puts the three event services back to
// a fresh state, so exact line counts in the records hold whatever test ran before. The services
// and paths are process-wide settings, so TearDown has to hand them back.
class SdkServicesTest : public Testing::TaskFixture {
 protected:
  void SetUp() override {
    TaskFixture::SetUp();
    // Read before the path is replaced below; TearDown puts this value back.
    previous = Engine::Application::PersistentDataPath();
    fs::create_directories(folder);
    Engine::Application::SetPersistentDataPath(folder + "/data");
    Engine::NativeGallery::SetPicturesFolder(folder + "/Pictures");
    Engine::AnalyticsService::Reset();
    Engine::AttributionService::Reset();
    Engine::SocialService::Reset();
  }
  void TearDown() override {
    Engine::NativeGallery::SetPicturesFolder("");
    // The share test's opener captures a local of the test body by reference. That local is gone
    // by now, so the opener must not outlive the test.
    Engine::NativeShare::SetOpener(nullptr);
    Engine::Application::SetPersistentDataPath(previous);
    fs::remove_all(folder);
    TaskFixture::TearDown();
  }
  // Steps frames (giving the workers time) until done() holds; false when it never does.
  template <class F>
  bool WaitUntil(F done) {
    return WaitForWork(done);
  }
  // The process id keeps test programs running side by side apart. Tests within one process get
  // the same path, which is why TearDown deletes the tree.
  std::string folder = fs::temp_directory_path() / ("tinselle-sdk-" + std::to_string(getpid()));
  std::string previous;
};

TEST_F(SdkServicesTest, AnalyticsRecordsEventsOnlyOnceAvailable) {
  EXPECT_FALSE(Engine::AnalyticsService::LogEvent("Too_Early"));
  auto check = Engine::AnalyticsService::CheckDependencies();
  EXPECT_FALSE(check.IsDone()) << "the check answers later, like a real one";
  // One frame is enough for the check to finish; before it the result is still pending.
  Step();
  ASSERT_TRUE(check.IsDone());
  EXPECT_TRUE(check.GetResult());
  EXPECT_TRUE(Engine::AnalyticsService::LogEvent("OnClick_UI_Capture"));
  EXPECT_TRUE(Engine::AnalyticsService::LogEvent("Level", {{"name", std::string("one")}, {"score", 12ll}}));
  const auto lines = ReadAll("analytics");
  // Two events were accepted, yet three lines are expected: one line comes ahead of them, so the
  // events are at indexes 1 and 2.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1]["event"], "OnClick_UI_Capture");
  // An event logged without parameters has no such key at all, rather than an empty object.
  EXPECT_FALSE(lines[1].contains("parameters"));
  EXPECT_EQ(lines[2]["parameters"]["score"], 12);
  EXPECT_TRUE(lines[2].contains("time"));
}

TEST_F(SdkServicesTest, AttributionTracksTokensAfterStart) {
  std::vector<std::string> tracked;
  int sessions = 0;
  std::string network;
  // The listeners are added before Start, so notifications raised by starting are caught too. No
  // frame is stepped in this test, so they must arrive during the calls themselves.
  Engine::AttributionService::OnEventTracked().AddListener([&](const std::string& t) { tracked.push_back(t); });
  Engine::AttributionService::OnSessionTracked().AddListener([&] { ++sessions; });
  Engine::AttributionService::OnAttributionChanged().AddListener([&](const std::string& n) { network = n; });

  EXPECT_FALSE(Engine::AttributionService::TrackEvent("abc123")) << "not started";
  {
    Testing::LogCapture log;
    // A config without a token is refused with an error, and the refusal does not block the valid
    // Start further down. The inner scope limits the log capture to this call.
    EXPECT_FALSE(Engine::AttributionService::Start({}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "app token"));
  }
  Engine::AttributionConfig config;
  config.appToken = "app-token";
  ASSERT_TRUE(Engine::AttributionService::Start(config));
  EXPECT_TRUE(Engine::AttributionService::TrackEvent("abc123"));
  EXPECT_FALSE(Engine::AttributionService::TrackEvent(""));
  EXPECT_EQ(tracked, std::vector<std::string>{"abc123"});
  EXPECT_EQ(sessions, 1);
  EXPECT_EQ(network, "Organic");
  const auto lines = ReadAll("attribution");
  // The accepted start and the accepted event make two lines; the refused start and the refused
  // events leave nothing.
  ASSERT_EQ(lines.size(), 2u);
  // The test sets just the token, so this environment comes from what the config holds by default.
  EXPECT_EQ(lines[0]["start"], "production");
  EXPECT_EQ(lines[1]["event"], "abc123");
}

TEST_F(SdkServicesTest, SocialCompletesNextFrameAndThenActivates) {
  bool complete = false;
  std::vector<bool> hides;
  Engine::SocialService::Init([&] { complete = true; }, [&](bool shown) { hides.push_back(shown); });
  // Init has returned but its completion waits for a frame, so activation is still refused here.
  EXPECT_FALSE(Engine::SocialService::ActivateApp());
  Step();
  EXPECT_TRUE(complete);
  EXPECT_TRUE(Engine::SocialService::ActivateApp());
  Engine::SocialService::SimulateHide(false);
  Engine::SocialService::SimulateHide(true);
  EXPECT_EQ(hides, (std::vector<bool>{false, true}));
  const auto lines = ReadAll("social");
  // The activation is the last of two lines although both hides came after it, so hides reach the
  // callback without being recorded.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["event"], "activateApp");
}

TEST(SafeFileNameTest, NamesFromCallersStayOneComponent) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Separators and control characters become underscores, and leading dots and trailing spaces go:
  // "../../etc/passwd" ends as "_.._etc_passwd". A name with nothing left, such as "..", gives the
  // fallback. Non-ASCII letters stay.
  const Case cases[] = {
      {"People", "People"},         {"../../etc/passwd", "_.._etc_passwd"},
      {"..", "fallback"},           {"a/b\\c", "a_b_c"},
      {".hidden", "hidden"},        {"", "fallback"},
      {"x;rm -rf ~", "x_rm -rf _"}, {"caf\xC3\xA9 ", "caf\xC3\xA9"},
      {"tab\there", "tab_here"},
  };
  for (const Case& c : cases) EXPECT_EQ(Engine::SafeFileName::Component(c.in, "fallback"), c.out) << c.in;
  // The extension is matched without regard to case, so "snap.JPG" stays as it is; a different
  // extension is kept and ".jpg" is added after it.
  EXPECT_EQ(Engine::SafeFileName::JpegName("snap.JPG", "p"), "snap.JPG");
  EXPECT_EQ(Engine::SafeFileName::JpegName("snap.png", "p"), "snap.png.jpg");
  const std::string longName(300, 'a');
  EXPECT_LE(Engine::SafeFileName::Component(longName, "f").size(), 120u);
  // Cut at a character boundary: 2-byte characters, never half of one.
  std::string wide;
  // 100 characters of 2 bytes make 200 bytes, over the limit of 120, so a cut has to happen. An
  // odd size would mean a split character.
  for (int i = 0; i < 100; ++i) wide += "\xC3\xA9";
  EXPECT_EQ(Engine::SafeFileName::Component(wide, "f").size() % 2, 0u);
}

TEST_F(SdkServicesTest, GallerySavesJpegsInsideTheAlbumWithoutReplacingFiles) {
  const Engine::Image picture = Engine::Image::Filled(8, 6, Engine::Color32{200, 100, 50, 255});
  // Saves run on workers and may finish in any order: each result goes to its own slot.
  std::vector<std::pair<bool, std::string>> results(4);
  int finished = 0;
  auto record = [&](int slot) {
    // The slot is captured by value because the parameter ends when record returns, while the
    // callback runs later. The result is stored before the count goes up, so a finished count
    // implies a filled slot.
    return [&, slot](bool ok, const std::string& p) {
      results[slot] = {ok, p};
      ++finished;
    };
  };
  Engine::NativeGallery::SaveImageToGallery(picture, "People", "a1b2.jpg", record(0));
  ASSERT_TRUE(WaitUntil([&] { return finished == 1; }));  // the second save must find the first file
  Engine::NativeGallery::SaveImageToGallery(picture, "People", "a1b2.jpg", record(1));
  Engine::NativeGallery::SaveImageToGallery(picture, "../../escape", "../../../evil", record(2));
  // The name ends in .jpg but the bytes do not start like a JPEG: the content decides, not the
  // name.
  Engine::NativeGallery::SaveJpegToGallery({'G', 'I', 'F', '8'}, "People", "fake.jpg", record(3));
  ASSERT_TRUE(WaitUntil([&] { return finished == 4; }));

  // Both sides are resolved the same way, so ".." parts or a temp folder behind a symbolic link
  // cannot distort the prefix comparison.
  const std::string root = fs::weakly_canonical(folder + "/Pictures").string();
  std::vector<std::string> written;
  // Collected in slot order, not in order of finishing, so written[0] and written[1] are the two
  // saves named a1b2.jpg.
  for (const auto& [ok, path] : results)
    if (ok) written.push_back(fs::weakly_canonical(path).string());
  ASSERT_EQ(written.size(), 3u);
  EXPECT_FALSE(results[3].first) << "bytes that are not a JPEG are refused";
  for (const auto& path : written) {
    // The added slash keeps a sibling folder whose name merely begins with "Pictures" from
    // passing.
    EXPECT_TRUE(path.starts_with(root + "/")) << path;
    EXPECT_TRUE(Engine::ImageCodec::DecodeFile(path)) << path;
  }
  EXPECT_NE(written[0], written[1]) << "a second save with the same name keeps the first file";
  EXPECT_EQ(fs::path(written[0]).parent_path().filename(), "People");
}

TEST_F(SdkServicesTest, ShareWritesThePictureAndHandsItToTheOpener) {
  std::string opened;
  Engine::NativeShare::SetOpener([&](const std::string& p) { opened = p; });
  bool done = false;
  bool ok = false;
  Engine::NativeShare::SharePicture(Engine::Image::Filled(4, 4, Engine::Color32{0, 0, 255, 255}), "../share-me",
                                    [&](bool success, const std::string&) {
                                      // Success is kept apart from completion: the wait ends on a
                                      // failed share too, and the failure then shows at the check
                                      // of ok.
                                      ok = success;
                                      done = true;
                                    });
  ASSERT_TRUE(WaitUntil([&] { return done; }));
  ASSERT_TRUE(ok);
  EXPECT_EQ(fs::path(opened).parent_path(), fs::path(folder + "/data/share"));
  // From "../share-me" the slash becomes an underscore and the leading dots go, leaving
  // "_share-me" plus the extension.
  EXPECT_EQ(fs::path(opened).filename(), "_share-me.jpg");
  EXPECT_TRUE(Engine::ImageCodec::DecodeFile(opened));
  EXPECT_EQ(ReadAll("share").size(), 1u);
}

}  // namespace
