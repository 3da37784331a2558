// The simulated ad network: initialisation, loads and their failures, the order of a show's
// events (the reward always before the hidden event), the not-ready path and determinism.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Random.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdOverlayView.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SourcePath.h"
#include "tests/support/TestAdNetwork.h"

namespace {

using Engine::AdError;
using Engine::AdInfo;
using Engine::AdLoadOutcome;
using Engine::AdMediation;
using Engine::AdNetworkSettings;
using Engine::AdReward;

// Drives a simulated ad network by hand: no real time passes, and loads, countdowns and start-up
// move on only when Advance is called with seconds. Exact supplies round durations so that the
// expected moments can be worked out, and Recorder turns the events into strings whose order the
// tests compare. An AdMediation needs its key, then InitializeSdk, then enough Advance to cover
// the start-up latency before loads are accepted. Further tests cover seeding, with fixed and live
// settings, and the parsing of the settings file.
AdNetworkSettings Exact() {
  AdNetworkSettings s = Testing::TestAdNetwork();
  s.initLatencySeconds = 0.5;
  s.interstitialSeconds = 3.0;
  s.videoSeconds = 10.0;
  return s;
}

// Records every event of both formats as "<format>:<event>:<unit>[:detail]".
struct Recorder {
  std::vector<std::string> events;
  // The listeners capture this, so a Recorder must stay at its address and outlive the events of
  // the AdMediation it watches.
  explicit Recorder(AdMediation& m) {
    Watch(m.Interstitial(), "I");
    Watch(m.Rewarded(), "R");
    m.SdkInitialized().AddListener([this] { events.push_back("sdk:initialized"); });
  }
  void Watch(Engine::AdUnitEvents& e, std::string f) {
    // Makes a listener for events that carry only a unit and its info. The format and event name
    // are captured by value because this lambda is gone once Watch returns, while the listeners
    // live on.
    auto info = [this, f](const char* what) {
      return [this, f, what](const std::string& u, const AdInfo&) { events.push_back(f + ":" + what + ":" + u); };
    };
    e.Loaded.AddListener(info("loaded"));
    e.Displayed.AddListener(info("displayed"));
    e.Clicked.AddListener(info("clicked"));
    e.Hidden.AddListener(info("hidden"));
    e.RevenuePaid.AddListener(info("revenue"));
    e.LoadFailed.AddListener([this, f](const std::string& u, const AdError& err) {
      events.push_back(f + ":loadFailed:" + u + ":" + std::to_string(err.code));
    });
    e.DisplayFailed.AddListener([this, f](const std::string& u, const AdError& err, const AdInfo&) {
      events.push_back(f + ":displayFailed:" + u + ":" + std::to_string(err.code));
    });
    e.ReceivedReward.AddListener([this, f](const std::string& u, const AdReward& r, const AdInfo&) {
      events.push_back(f + ":reward:" + u + ":" + r.label + "x" + std::to_string(r.amount));
    });
  }
  // Hands over the events and leaves the list empty, so each check sees only what happened since
  // the previous Take.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
};

class AdMediationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Debug::SetConsoleEnabled(false);
    ads.SetSdkKey("key-from-settings");
    ads.InitializeSdk();
    // Exactly the start-up latency set in Exact, so the SDK is ready when a test begins.
    ads.Advance(0.5);
    // Drops "sdk:initialized", which would otherwise head every expected list.
    recorder.Take();
  }
  void TearDown() override { Engine::Debug::SetConsoleEnabled(true); }
  // Declared before the recorder, whose initialiser subscribes to it; members are built in
  // declaration order.
  AdMediation ads{Exact()};
  Recorder recorder{ads};
};

TEST_F(AdMediationTest, ARewardedShowRaisesDisplayedThenRewardThenHidden) {
  ads.LoadRewardedAd("reward-1");
  // The load takes one second in these settings: not ready at 0.99, ready once the next 0.01 makes
  // it 1.00.
  ads.Advance(0.99);
  EXPECT_FALSE(ads.IsRewardedAdReady("reward-1"));
  ads.Advance(0.01);
  ASSERT_TRUE(ads.IsRewardedAdReady("reward-1"));
  EXPECT_FALSE(ads.IsInterstitialReady("reward-1")) << "a unit is ready only for the format it was loaded as";

  ads.ShowRewardedAd("reward-1");
  EXPECT_FALSE(ads.IsRewardedAdReady("reward-1")) << "a shown ad is used up";
  ASSERT_NE(ads.CurrentShow(), nullptr);
  ads.ClickAd();
  // 9 of the video's 10 seconds have passed, so one is left: closing is refused and the countdown
  // reads "1".
  ads.Advance(9.0);
  EXPECT_FALSE(ads.CloseAd()) << "the close button comes with the end of the video";
  EXPECT_EQ(Engine::AdOverlayView::CountdownText(*ads.CurrentShow()), "1");
  ads.Advance(1.0);
  EXPECT_TRUE(ads.CurrentShow()->Closable());
  EXPECT_TRUE(ads.CloseAd());
  EXPECT_EQ(ads.CurrentShow(), nullptr);
  // Revenue is reported with the display, not at the end, and the click in mid-video neither ends
  // the show nor disturbs the reward.
  EXPECT_EQ(recorder.Take(),
            (std::vector<std::string>{"R:loaded:reward-1", "R:displayed:reward-1", "R:revenue:reward-1",
                                      "R:clicked:reward-1", "R:reward:reward-1:rewardx1", "R:hidden:reward-1"}));
}

TEST_F(AdMediationTest, ARewardedVideoGivenUpEarlyEndsWithoutItsRewardAndAPauseHoldsTheCount) {
  ads.LoadRewardedAd("r");
  ads.LoadInterstitial("i");
  ads.Advance(1.0);
  recorder.Take();
  ads.ShowRewardedAd("r");
  ads.Advance(4.0);
  ads.PauseAd(true);
  // Far longer than the video, yet nothing is counted: 10 seconds minus the 4 played before the
  // pause leaves 6.
  ads.Advance(100.0);
  EXPECT_DOUBLE_EQ(ads.CurrentShow()->remainingSeconds, 6.0) << "a paused video waits for the player";
  ads.PauseAd(false);
  // Takes the remaining time from 6 seconds to 1, so the video is given up just before its reward
  // would be due.
  ads.Advance(5.0);
  EXPECT_TRUE(ads.AbandonRewardedAd());
  EXPECT_EQ(ads.CurrentShow(), nullptr);
  // Runs past the point where the video would have ended, to show that no reward arrives late.
  ads.Advance(10.0);
  EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"R:displayed:r", "R:revenue:r", "R:hidden:r"}))
      << "no reward, then or later";

  // Loaded alongside the rewarded ad and still ready: a show uses up only its own unit.
  ads.ShowInterstitial("i");
  EXPECT_FALSE(ads.AbandonRewardedAd()) << "an interstitial cannot be cut short";
  EXPECT_NE(ads.CurrentShow(), nullptr);
}

TEST_F(AdMediationTest, AnInterstitialHasNoRewardAndAZeroLengthVideoRewardsAtOnce) {
  ads.LoadInterstitial("inter");
  ads.Advance(1.0);
  ads.ShowInterstitial("inter");
  ads.Advance(3.0);
  EXPECT_TRUE(ads.CloseAd());
  EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"I:loaded:inter", "I:displayed:inter", "I:hidden:inter"}));

  // With both durations at zero, the load completes and the video ends without any Advance, so
  // load, show and close follow each other directly.
  AdNetworkSettings instant = Exact();
  instant.videoSeconds = 0;
  instant.loadLatencySeconds = 0;
  // Replacing the settings keeps the SDK initialised; the new times apply to the load and show
  // that follow.
  ads.SetSettings(instant);
  ads.LoadRewardedAd("r");
  ads.ShowRewardedAd("r");
  EXPECT_TRUE(ads.CloseAd());
  EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"R:loaded:r", "R:displayed:r", "R:revenue:r",
                                                       "R:reward:r:rewardx1", "R:hidden:r"}));
}

TEST_F(AdMediationTest, ShowsThatCannotHappenReportDisplayFailed) {
  ads.ShowRewardedAd("never-loaded");
  ads.LoadInterstitial("inter");
  ads.ShowInterstitial("inter");  // still loading
  ads.Advance(1.0);
  ads.LoadRewardedAd("r");
  ads.Advance(1.0);
  ads.ShowInterstitial("inter");
  ads.ShowRewardedAd("r");  // the interstitial is on screen
  const auto ns = [](int code) { return std::to_string(code); };
  // Refused shows report at once, whereas loads report during Advance, which is why the first
  // interstitial failure comes before its own "loaded" event.
  EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"R:displayFailed:never-loaded:" + ns(AdMediation::kNotReady),
                                                       "I:displayFailed:inter:" + ns(AdMediation::kNotReady),
                                                       "I:loaded:inter", "R:loaded:r", "I:displayed:inter",
                                                       "R:displayFailed:r:" + ns(AdMediation::kAlreadyShowing)}));
  EXPECT_TRUE(ads.IsRewardedAdReady("r")) << "a refused show keeps the loaded ad";
}

TEST_F(AdMediationTest, LoadsCanFindNoAdOrFail) {
  // Forced outcomes queue up and are used in the order of the loads, across formats: "a" finds no
  // fill and "b" gets the network error.
  ads.ForceNextLoad(AdLoadOutcome::NoFill);
  ads.ForceNextLoad(AdLoadOutcome::NetworkError);
  ads.LoadInterstitial("a");
  ads.LoadRewardedAd("b");
  // An empty unit name is refused inside the call, so its failure is recorded first although it
  // was requested last. The double colon in the expected string is that empty name.
  ads.LoadRewardedAd("");
  ads.Advance(1.0);
  const auto ns = [](int code) { return std::to_string(code); };
  EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"R:loadFailed::" + ns(AdMediation::kInvalidUnit),
                                                       "I:loadFailed:a:" + ns(AdMediation::kNoFill),
                                                       "R:loadFailed:b:" + ns(AdMediation::kNetworkError)}));
  EXPECT_FALSE(ads.IsInterstitialReady("a"));
  // Both forced outcomes are spent by now, so this load ends normally.
  ads.LoadInterstitial("a");  // after a failure a new load starts
  ads.Advance(1.0);
  EXPECT_TRUE(ads.IsInterstitialReady("a"));
}

TEST(AdMediationStartTest, TheSdkStartsOnlyWithAKeyAndAfterItsLatency) {
  Testing::LogCapture log;
  AdMediation ads{Exact()};
  Recorder recorder{ads};
  ads.InitializeSdk();
  // Ten times the start-up latency, so it is the missing key and not the time that keeps the SDK
  // from starting.
  ads.Advance(5);
  EXPECT_FALSE(ads.IsInitialized());
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "SDK key is not set"));
  // Before start-up, loads and shows both fail at once with kNotInitialized instead of waiting for
  // the SDK.
  ads.LoadInterstitial("x");
  ads.ShowInterstitial("x");
  ads.SetSdkKey("k");
  // A start refused for lack of a key can be repeated once the key is set; the latency counts from
  // this call, 0.4 + 0.1 = 0.5.
  ads.InitializeSdk();
  ads.Advance(0.4);
  EXPECT_FALSE(ads.IsInitialized());
  ads.Advance(0.1);
  EXPECT_TRUE(ads.IsInitialized());
  const auto ns = [](int code) { return std::to_string(code); };
  EXPECT_EQ(recorder.Take(),
            (std::vector<std::string>{"I:loadFailed:x:" + ns(AdMediation::kNotInitialized),
                                      "I:displayFailed:x:" + ns(AdMediation::kNotInitialized), "sdk:initialized"}));
}

TEST(AdMediationStartTest, TheSameSeedGivesTheSameFills) {
  // Plays 40 loads with one seed and returns a letter for each: F for filled, n for no fill, e for
  // any other failure.
  auto run = [](std::uint64_t seed) {
    AdNetworkSettings s = Exact();
    s.fillRate = 0.5;
    s.failureRate = 0.2;
    s.seed = seed;
    AdMediation ads{s};
    ads.SetSdkKey("k");
    ads.InitializeSdk();
    ads.Advance(1);
    std::string outcomes;
    ads.Interstitial().Loaded.AddListener([&](const std::string&, const AdInfo&) { outcomes += 'F'; });
    ads.Interstitial().LoadFailed.AddListener(
        [&](const std::string&, const AdError& e) { outcomes += e.code == AdMediation::kNoFill ? 'n' : 'e'; });
    for (int i = 0; i < 40; ++i) {
      ads.LoadInterstitial("u" + std::to_string(i));
      // Finishes each load before the next one starts, so the letters stand in request order.
      ads.Advance(1);
    }
    return outcomes;
  };
  const std::string a = run(7);
  EXPECT_EQ(a, run(7));
  EXPECT_NE(a, run(8));
  // All three letters must occur, otherwise equal strings could come from a network that gives one
  // outcome throughout.
  EXPECT_NE(a.find('F'), std::string::npos);
  EXPECT_NE(a.find('n'), std::string::npos);
  EXPECT_NE(a.find('e'), std::string::npos);
}

TEST(AdMediationStartTest, ALiveNetworkRepeatsUnderTheRunSeedAndLeavesTheSharedRandomsAlone) {
  // When each of 20 loads finished, in whole frames of 0.1 s: a live network varies its
  // latencies, drawn from the seed of the run.
  auto run = [](std::uint64_t runSeed) {
    Engine::Random::InitState(runSeed);
    AdNetworkSettings s;  // live: not deterministic
    s.loadLatencySeconds = 1.0;
    s.initLatencySeconds = 0.0;
    AdMediation ads{s};
    ads.SetSdkKey("k");
    ads.InitializeSdk();
    // With zero start-up latency, even an Advance of no time completes the start.
    ads.Advance(0);
    std::vector<int> frames;
    int frame = 0;
    // Captures frame by reference, so the listener records the number of the frame during which
    // the load finished.
    ads.Rewarded().Loaded.AddListener([&](const std::string&, const AdInfo&) { frames.push_back(frame); });
    for (int i = 0; i < 20; ++i) ads.LoadRewardedAd("u" + std::to_string(i));
    // 20 frames of 0.1 s cover 2 seconds, twice the nominal latency; a load that took longer would
    // not be recorded.
    for (frame = 1; frame <= 20; ++frame) ads.Advance(0.1);
    // The shared generator's next number is returned too, as evidence of whether the network used
    // it.
    return std::make_pair(frames, Engine::Random::Value());
  };
  const auto a = run(11);
  EXPECT_EQ(a, run(11));
  EXPECT_NE(a.first, run(12).first);
  // Seeding again with 11 gives the first number of that sequence; run(11) saw the same one only
  // if the network drew nothing from the shared generator.
  Engine::Random::InitState(11);
  EXPECT_EQ(a.second, Engine::Random::Value()) << "the network drew from the game's random numbers";
}

TEST(AdNetworkSettingsTest, SettingsFileFieldsAreCheckedAndClamped) {
  std::string error;
  auto s = AdNetworkSettings::FromJson(R"({"fillRate": 3, "failureRate": -1, "videoSeconds": 30,
                                          "deterministic": true, "seed": 42})",
                                       error);
  ASSERT_TRUE(s) << error;
  // Out-of-range rates are pulled to the nearest end of 0 to 1: 3 becomes 1 and -1 becomes 0.
  EXPECT_EQ(s->fillRate, 1.0);
  EXPECT_EQ(s->failureRate, 0.0);
  EXPECT_EQ(s->videoSeconds, 30.0);
  EXPECT_TRUE(s->deterministic);
  EXPECT_EQ(s->seed, 42u);
  // Whole-number fields clamp to what they can hold, however large or negative the number.
  const struct {
    const char* json;
    int rewardAmount;
    std::uint64_t seed;
  } clamped[] = {{R"({"rewardAmount": 1e300, "seed": -1.5})", INT_MAX, 0},
                 {R"({"rewardAmount": -1e300, "seed": 1e300})", INT_MIN, UINT64_MAX},
                 {R"({"rewardAmount": 9999999999, "seed": -3})", INT_MAX, 0},
                 {R"({"rewardAmount": 2.75, "seed": 18446744073709551615})", 2, UINT64_MAX}};
  // Casting a double outside the target's range is undefined in C++, so the clamp must come before
  // the conversion. Within range the fraction is dropped, 2.75 giving 2, and a negative seed
  // becomes 0.
  for (const auto& c : clamped) {
    auto n = AdNetworkSettings::FromJson(c.json, error);
    ASSERT_TRUE(n) << c.json << ": " << error;
    EXPECT_EQ(n->rewardAmount, c.rewardAmount) << c.json;
    EXPECT_EQ(n->seed, c.seed) << c.json;
  }
  // A wrong type or broken JSON refuses the whole file, unlike a number out of range, which is
  // only clamped.
  for (const char* bad : {"[1]", "{\"fillRate\": \"high\"}", "{\"deterministic\": 1}", "not json"})
    EXPECT_FALSE(AdNetworkSettings::FromJson(bad, error)) << bad;
  // The shipped settings file parses.
  EXPECT_TRUE(AdNetworkSettings::FromJson(
      [] {
        // A file that cannot be opened yields an empty string here, so a wrong path shows up as a
        // parse failure.
        std::ifstream in(Testing::SourcePath("assets/ads.json"));
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      }(),
      error))
      << error;
}

}  // namespace
