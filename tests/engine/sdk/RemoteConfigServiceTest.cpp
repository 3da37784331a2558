// Remote configuration against a loopback server: fetch, the cache that answers within its
// expiration (also after a restart), activation, and answers that are refused.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/sdk/RemoteConfigService.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/tasks/TaskFixture.h"

namespace {

using Engine::RemoteConfigService;

// Fetches a small JSON object from a local HTTP server and checks when its values become readable.
// A fetch either asks the server or is answered by the cache file, and Activate then makes the
// fetched set the one GetValue reads. The tests steer this through body, which the server sends
// back, and hits, which counts the requests that reached it. Services made by Service() share one
// cache file, so a second one stands for a restarted game.
class RemoteConfigServiceTest : public Testing::TaskFixture {
 protected:
  void SetUp() override {
    TaskFixture::SetUp();
    Engine::Debug::SetConsoleEnabled(false);
    // Reads body when a request arrives, so a test changes the next answer by assigning to it
    // between fetches.
    server.Http().Get("/config", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      res.set_content(body, "application/json");
    });
    server.Start();
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    TaskFixture::TearDown();
  }
  // Runs a task to its end through the frame loop; false when it faulted.
  template <class T>
  bool Run(const Engine::Task<T>& task) {
    EXPECT_TRUE(WaitForWork([&] { return task.IsDone(); }));
    return task.IsSucceeded();
  }
  RemoteConfigService Service() {
    RemoteConfigService s(cache);
    s.SetAddress(server.Url("/config"));
    return s;
  }

  NetTesting::LoopbackServer server;
  // Atomic because the server handles requests away from the test's thread.
  std::atomic<int> hits{0};
  std::string body = R"({"splashSources": "AppLovin", "interstitialSourcesPolling": true, "NewGamePanelVersion": 1.5,
                         "remoteOnly": "yes"})";
  // The process id keeps test processes running side by side out of each other's folder. It must
  // be declared before cache, whose initialiser uses it.
  std::string folder = std::filesystem::temp_directory_path() / ("tinselle-rc-" + std::to_string(getpid()));
  std::string cache = folder + "/cache.json";
};

TEST_F(RemoteConfigServiceTest, FetchedValuesAreReadOnlyAfterActivation) {
  RemoteConfigService rc = Service();
  ASSERT_TRUE(Run(rc.SetDefaults({{"splashSources", ""}, {"defaultOnly", "d"}})));
  ASSERT_TRUE(Run(rc.Fetch(600)));
  EXPECT_EQ(rc.GetValue("splashSources"), "") << "fetched, not yet active";
  auto activated = rc.Activate();
  ASSERT_TRUE(Run(activated));
  EXPECT_TRUE(activated.GetResult());
  EXPECT_EQ(rc.GetValue("splashSources"), "AppLovin");
  // Values are read as text whatever their JSON type: true becomes "true" and 1.5 becomes "1.5".
  EXPECT_EQ(rc.GetValue("interstitialSourcesPolling"), "true");
  EXPECT_EQ(rc.GetValue("NewGamePanelVersion"), "1.5");
  EXPECT_EQ(rc.GetValue("remoteOnly"), "yes");
  EXPECT_EQ(rc.GetValue("defaultOnly"), "d");
  EXPECT_EQ(rc.GetValue("nowhere"), "");
  // Defaults and fetched keys are merged without duplicates and sorted by character code, so the
  // capital N comes first.
  EXPECT_EQ(rc.AllKeys(), (std::vector<std::string>{"NewGamePanelVersion", "defaultOnly", "interstitialSourcesPolling",
                                                    "remoteOnly", "splashSources"}));
  auto again = rc.Activate();
  ASSERT_TRUE(Run(again));
  EXPECT_FALSE(again.GetResult()) << "nothing new to activate";
}

TEST_F(RemoteConfigServiceTest, TheCacheAnswersWithinItsExpirationAcrossRestarts) {
  {
    // The inner scope destroys this service before the next one is made, leaving only the file to
    // carry the values over.
    RemoteConfigService rc = Service();
    ASSERT_TRUE(Run(rc.Fetch(600)));
    ASSERT_TRUE(Run(rc.Fetch(600)));
    EXPECT_EQ(hits, 1);
  }
  body = R"({"splashSources": "Changed"})";
  RemoteConfigService restarted = Service();
  ASSERT_TRUE(Run(restarted.Fetch(600)));
  EXPECT_EQ(hits, 1) << "the on-disk cache is young enough";
  ASSERT_TRUE(Run(restarted.Activate()));
  EXPECT_EQ(restarted.GetValue("splashSources"), "AppLovin");

  ASSERT_TRUE(Run(restarted.Fetch(0)));  // expired at once: ask the server
  EXPECT_EQ(hits, 2);
  ASSERT_TRUE(Run(restarted.Activate()));
  EXPECT_EQ(restarted.GetValue("splashSources"), "Changed");
  EXPECT_EQ(restarted.GetValue("remoteOnly"), "") << "activation replaces the whole fetched set";
}

TEST_F(RemoteConfigServiceTest, RefusedAnswersLeaveTheValuesAsTheyWere) {
  RemoteConfigService rc = Service();
  ASSERT_TRUE(Run(rc.Fetch(600)));
  ASSERT_TRUE(Run(rc.Activate()));
  // In turn: an array at the root, a nested object, a list as a value, text that is not JSON, and
  // an empty answer.
  for (const char* bad : {"[1, 2]", "{\"nested\": {\"a\": 1}}", "{\"list\": [1]}", "<html>", ""}) {
    SCOPED_TRACE(bad);
    body = bad;
    // An expiration of 0 bypasses the cache, which would otherwise answer and hide the bad body.
    EXPECT_FALSE(Run(rc.Fetch(0)));
    ASSERT_TRUE(Run(rc.Activate()));
    EXPECT_EQ(rc.GetValue("splashSources"), "AppLovin");
  }
  // Uses its own cache file, so the values cached above cannot stand in for the missing address.
  RemoteConfigService noAddress(folder + "/other.json");
  auto failed = noAddress.Fetch(600);
  EXPECT_FALSE(Run(failed));
  EXPECT_THROW(failed.GetResult(), std::runtime_error);

  // The temporary stream is flushed and closed at the end of this statement, before the service
  // reads the file.
  std::ofstream(folder + "/broken.json") << "{ not json";
  // Has to come before the service, which reads its cache and warns while being constructed.
  Testing::LogCapture log;
  RemoteConfigService broken(folder + "/broken.json");
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "unreadable remote configuration cache"));
}

}  // namespace
