/*
 * Checks how shipped default settings and values fetched from a server are combined, and how
 * analytics events are passed on. Each test runs against a temporary data folder with a default
 * config file and its own fetch service. Load makes the defaults readable at once and starts a
 * fetch, which either adds remote values and sets loaded, or leaves the defaults in place. Much of
 * the state is static, so the fixture resets it on both sides of each test, and tests wait for a
 * running fetch before they leave.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "core/app/Consts.h"
#include "core/config/ContentAssets.h"
#include "core/remote/Analytics.h"
#include "core/remote/RemoteConfig.h"
#include "engine/app/Application.h"
#include "engine/sdk/AnalyticsService.h"
#include "engine/sdk/AttributionService.h"
#include "engine/sdk/RemoteConfigService.h"
#include "engine/sdk/SdkEventLog.h"
#include "engine/sdk/SocialService.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

using Nimbra::Utils::Analytics;
using Nimbra::Utils::RemoteConfig;

namespace {

// Holds the folder, the service and the earlier data path for one test. RemoteConfig gets a bare
// pointer to the service, so the fixture must keep it alive until RemoteConfig has been reset.
class RemoteConfigTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    Testing::EngineFixture::SetUp();
    dir_ = folder_.emplace("tinselle-remote").Path();
    std::filesystem::create_directories(dir_ / "config");
    // The defaults are strings even for flags and numbers, so typed reads must convert them.
    // "maybe" is there as a value that does not convert to a bool.
    std::ofstream(dir_ / "config" / "DefaultConfig.json")
        << R"({"interstitialSourcesPolling": "true", "splashSources": "Default", "onlyDefault": "d",
               "NewGamePanelVersion": "1.5", "broken": "maybe", "Ad_Reward_Success": "tok-reward"})";
    oldData_ = Engine::Application::DataPath();
    Engine::Application::SetDataPath(dir_.string());
    Engine::Application::SetPersistentDataPath((dir_ / "persistent").string());
    Nimbra::Scriptables::ContentAssets::Reset();
    // Static state is cleared after the paths are set and before a service is attached, so the
    // first Load starts from this folder's file.
    RemoteConfig::Reset();
    Analytics::Reset();
    Engine::AnalyticsService::Reset();
    Engine::AttributionService::Reset();
    // The cache file lies in the test's own folder, so no fetched value carries over from another
    // test.
    service_ = std::make_unique<Engine::RemoteConfigService>((dir_ / "remote-cache.json").string());
    // The request's own limits are real time: far beyond the game-time step limit, so that
    // only the step limit or the server's answer ends a fetch, however slow the machine.
    Engine::WebRequestOptions options;
    // Ten minutes of real time, which no test is meant to reach.
    options.timeoutSeconds = 600;
    options.connectTimeoutSeconds = 600;
    service_->SetRequestOptions(options);
    RemoteConfig::SetService(service_.get());
  }
  void TearDown() override {
    // Comes first so that RemoteConfig is reset before the service it points to is destroyed
    // further down.
    RemoteConfig::Reset();
    Analytics::Reset();
    Engine::AnalyticsService::Reset();
    Engine::AttributionService::Reset();
    Nimbra::Scriptables::ContentAssets::Reset();
    Testing::EngineFixture::TearDown();
    service_.reset();
    Engine::Application::SetDataPath(oldData_);
    folder_.reset();
  }

  /// Waits for the fetch to end in real time: the step limits are game time and stand still
  /// meanwhile, so only the server's answer (or its failure) can end it.
  bool FetchEnded() {
    return WaitForWork([] { return !RemoteConfig::loading; });
  }

  std::optional<Testing::TempFolder> folder_;
  std::filesystem::path dir_;
  std::string oldData_;
  std::unique_ptr<Engine::RemoteConfigService> service_;
};

TEST_F(RemoteConfigTest, UnreachableServerKeepsTheDefaultsAndASecondLoadTriesAgain) {
  // The connection is refused, so the fetch ends with an error and does not have to wait for a
  // limit.
  service_->SetAddress("http://127.0.0.1:1/config");  // nothing listens on port 1
  Testing::LogCapture log;
  RemoteConfig::Load();
  EXPECT_TRUE(RemoteConfig::loading);
  // The defaults are readable as soon as Load returns.
  EXPECT_TRUE(RemoteConfig::GetBool("interstitialSourcesPolling", false));
  EXPECT_FLOAT_EQ(RemoteConfig::GetFloat("NewGamePanelVersion", 0), 1.5f);
  EXPECT_FALSE(RemoteConfig::GetBool("broken", false));
  EXPECT_EQ(RemoteConfig::GetString("missing", "fallback"), "fallback");

  // The end of the fetch says nothing about success; loading goes false either way and loaded
  // tells the two apart.
  ASSERT_TRUE(FetchEnded());
  EXPECT_FALSE(RemoteConfig::loaded);
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "<<<< Remote config fetch failed: "));
  EXPECT_EQ(RemoteConfig::GetString("splashSources", ""), "Default");
  EXPECT_EQ(service_->NetworkFetchCount(), 1);

  // A failed fetch leaves loaded false, so Load is free to start another request, and the network
  // count goes from 1 to 2.
  RemoteConfig::Load();
  EXPECT_TRUE(RemoteConfig::loading);
  ASSERT_TRUE(FetchEnded());
  EXPECT_EQ(service_->NetworkFetchCount(), 2);
}

TEST_F(RemoteConfigTest, SlowServerTimesOutAfterTheStepLimit) {
  NetTesting::SilentServer silent;
  service_->SetAddress(silent.Url("/config"));
  Testing::LogCapture log;
  RemoteConfig::Load();
  // Stops half a second short of the limit, and the full second that follows passes it by the same
  // amount. The two checks therefore enclose the limit without depending on an exact step.
  StepSeconds(RemoteConfig::kStepTimeoutMs / 1000.0 - 0.5);
  EXPECT_TRUE(RemoteConfig::loading);
  StepSeconds(1.0);
  EXPECT_FALSE(RemoteConfig::loading);
  EXPECT_FALSE(RemoteConfig::loaded);
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "<<<< Remote config fetch failed: Fetch timeout! >>>>"));
  EXPECT_EQ(RemoteConfig::GetString("splashSources", ""), "Default");
}

TEST_F(RemoteConfigTest, SuccessfulFetchAddsRemoteKeysAndKeepsDefaultOnlyKeys) {
  NetTesting::LoopbackServer server;
  server.Http().Get("/config", [](const httplib::Request&, httplib::Response& res) {
    // One key replaces a default, one is new and one is a real JSON false where the default is the
    // string "true". "onlyDefault" is left out to show that defaults are merged and not discarded.
    res.set_content(R"({"splashSources": "Remote", "remoteOnly": "r", "interstitialSourcesPolling": false})",
                    "application/json");
  });
  server.Start();
  service_->SetAddress(server.Url("/config"));
  Testing::LogCapture log;
  RemoteConfig::Load();
  ASSERT_TRUE(FetchEnded());
  EXPECT_TRUE(RemoteConfig::loaded);
  EXPECT_TRUE(log.Contains(Engine::LogType::Log, "<<<< Remote config fetch successfully completed! >>>>"));
  EXPECT_EQ(RemoteConfig::GetString("remoteOnly", ""), "r");
  EXPECT_EQ(RemoteConfig::GetString("splashSources", ""), "Remote");
  EXPECT_EQ(RemoteConfig::GetString("onlyDefault", ""), "d");
  // The fallback passed here and the shipped default are both true, so false can come from the
  // server's answer alone.
  EXPECT_FALSE(RemoteConfig::GetBool("interstitialSourcesPolling", true));
  RemoteConfig::Load();  // loaded: nothing more happens
  EXPECT_FALSE(RemoteConfig::loading);

  // The next start (here on a device without the fetch's cache) reads the shipped defaults,
  // not the values the last run fetched into them.
  RemoteConfig::Reset();
  // Lives on the stack while RemoteConfig points to it, so the fetch started with it must end
  // before this test returns; the wait at the bottom sees to that.
  Engine::RemoteConfigService offline((dir_ / "other-cache.json").string());
  RemoteConfig::SetService(&offline);
  RemoteConfig::Load();
  EXPECT_EQ(RemoteConfig::GetString("splashSources", ""), "Default");
  EXPECT_FALSE(RemoteConfig::ContainsKey("remoteOnly"));
  ASSERT_TRUE(FetchEnded());
}

TEST_F(RemoteConfigTest, HostileAnswerIsRejectedAndTheDefaultsStay) {
  NetTesting::LoopbackServer server;
  server.Http().Get("/config", [](const httplib::Request&, httplib::Response& res) {
    // Values are expected to be plain, so a nested object makes the whole answer count as failed
    // and loaded stays false.
    res.set_content(R"({"splashSources": {"nested": "object"}})", "application/json");
  });
  server.Start();
  service_->SetAddress(server.Url("/config"));
  RemoteConfig::Load();
  ASSERT_TRUE(FetchEnded());
  EXPECT_FALSE(RemoteConfig::loaded);
  EXPECT_EQ(RemoteConfig::GetString("splashSources", ""), "Default");
}

TEST_F(RemoteConfigTest, MissingDefaultsLeaveAnEmptyTable) {
  // Has to happen before Load, which is when the defaults are read.
  std::filesystem::remove(dir_ / "config" / "DefaultConfig.json");
  service_->SetAddress("");
  RemoteConfig::Load();
  EXPECT_FALSE(RemoteConfig::ContainsKey("splashSources"));
  EXPECT_EQ(RemoteConfig::GetString("splashSources", "none"), "none");
  ASSERT_TRUE(FetchEnded());
}

TEST_F(RemoteConfigTest, EventsBeforeTheAnalyticsCheckReachOnlyAttribution) {
  // This token is static and the fixture does not reset it, so the test clears it again near its
  // end.
  Nimbra::Consts::attributionAppToken = "app-token";
  service_->SetAddress("");
  RemoteConfig::Load();  // defaults map the event to its attribution token
  std::vector<std::string> tracked;
  Analytics::Initialize();
  Engine::AttributionService::OnEventTracked().AddListener([&](const std::string& token) { tracked.push_back(token); });
  EXPECT_TRUE(Analytics::analyticsInitializing);
  // The default config maps this name to "tok-reward", and that token is what attribution
  // receives. The next event has no mapping and so tracks nothing.
  Analytics::LogEvent("Ad_Reward_Success");
  Analytics::LogEvent("Unmapped_Event");
  EXPECT_EQ(tracked, (std::vector<std::string>{"tok-reward"}));
  ASSERT_TRUE(WaitForWork([] { return !Analytics::analyticsInitializing; }));
  EXPECT_TRUE(Analytics::analyticsInitialized);
  Analytics::LogEvent("Unmapped_Event");
  std::vector<std::string> names;
  // Reads back what analytics recorded. The two events logged during the check are absent, so they
  // were dropped and not queued; the one name found comes from the call made after it.
  for (const auto& line : Engine::SdkEventLog::ReadAll("analytics"))
    if (line.contains("event")) names.push_back(line["event"].get<std::string>());
  EXPECT_EQ(names, (std::vector<std::string>{"Unmapped_Event"}));
  Nimbra::Consts::attributionAppToken.clear();
  Engine::SocialService::Reset();
  // The Load at the top started a fetch that must be finished before the fixture takes the service
  // away.
  ASSERT_TRUE(FetchEnded());
}

}  // namespace
