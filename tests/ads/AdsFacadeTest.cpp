// The ad facade and the AppLovin source over the simulated network: source lists from remote
// configuration, the asking order and its rotation, the not-ready and retry paths, the order
// of the reward messages and the analytics events of each path.
#include <gtest/gtest.h>

#include "core/app/Session.h"
#include "core/prefs/Prefs.h"
#include "tests/ads/AdsFixture.h"

namespace {

using namespace AdsTesting;
using Nimbra::Ads::Ads;
using Nimbra::Ads::AppLovinSource;
using Nimbra::Utils::RemoteConfig;

/// A source that answers as told and counts what it was asked.
class FakeSource : public Nimbra::Ads::IAdSource {
 public:
  explicit FakeSource(std::string n, bool answer = true) : name_(std::move(n)), answer_(answer) {}
  std::string name() const override { return name_; }
  void Initialize() override { ++initialized; }
  bool ShowInterstitial() override {
    // The ask is written down before the answer is known, so a source that declines shows up in
    // the order too. The log must be set before the source is asked, because it is written through
    // without a check.
    log->push_back(name_);
    return answer_;
  }
  bool ShowRewardedVideo(Nimbra::Ads::RewardedVideoHandlers) override {
    log->push_back(name_);
    return answer_;
  }
  void AddRewardedVideo2Listener(Engine::SceneObject*) override {}
  void RemoveRewardedVideo2Listener(Engine::SceneObject*) override {}

  int initialized = 0;
  // Several sources can point at one vector, which then holds their asks in a single order across
  // sources.
  std::vector<std::string>* log = nullptr;

 private:
  std::string name_;
  bool answer_;
};

class AdsFacadeTest : public AdsFixture {};

// Only an empty first element brings in the default list: "|Other" falls back to it, while
// "AppLovin|" keeps its empty second entry. The second half checks that Initialize reads the
// configured list for interstitials and leaves rewarded videos, which have no value set, on the
// default.
TEST_F(AdsFacadeTest, SourceListsComeFromRemoteConfigWithTheDefaultForEmptyValues) {
  const struct {
    const char* remote;
    Ads::SourceList expected;
  } cases[] = {
      {"", {"AppLovin"}},
      {"|Other", {"AppLovin"}},  // the first element is empty
      {"AppLovin", {"AppLovin"}},
      {"Other|AppLovin", {"Other", "AppLovin"}},
      {"AppLovin|", {"AppLovin", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(Ads::ParseSources(c.remote), c.expected) << '"' << c.remote << '"';

  // Set before StartAds, because the facade takes its source lists from the configuration when it
  // initialises.
  RemoteConfig::data()["interstitialSources"] = "Other|AppLovin";
  StartAds();
  EXPECT_TRUE(Ads::initialized);
  EXPECT_EQ(Ads::interstitialSources, (Ads::SourceList{"Other", "AppLovin"}));
  EXPECT_EQ(Ads::rewardedVideoSources, Ads::defaultSources);
  // The default source comes first here even though the configured list begins with "Other", and
  // "AppLovin" appears once although both lists name it.
  EXPECT_EQ(Ads::totalSources, (Ads::SourceList{"AppLovin", "Other"}));
  EXPECT_EQ(Ads::supportedSources.count("AppLovin"), 1u);
}

// "Ghost" is in the configured order but no source of that name is added, so it has to be passed
// over without ending the search. N is asked and declines, which sends the request on to the next
// name.
TEST_F(AdsFacadeTest, SourcesAreAskedInOrderSkippingUnknownNamesAndRotateWhenPolling) {
  std::vector<std::string> asked;
  FakeSource a("A"), b("B"), never("N", false);
  for (FakeSource* s : {&a, &b, &never}) s->log = &asked;

  RemoteConfig::data()["interstitialSources"] = "Ghost|N|A|B";
  RemoteConfig::data()["interstitialSourcesPolling"] = "true";
  StartAds();
  Ads::AddSource(&a);
  Ads::AddSource(&b);
  Ads::AddSource(&never);
  Ads::AddSource(&a);  // a name registers once
  // The AppLovin source that StartAds registered, plus A, B and N; adding A again changes nothing.
  EXPECT_EQ(Ads::supportedSources.size(), 4u);

  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Ads::ShowInterstitial());
  // N declines every time; A and B take turns.
  EXPECT_EQ(asked, (std::vector<std::string>{"N", "A", "N", "B", "N", "A"}));

  asked.clear();
  // The switch takes effect without initialising again. Three polled calls ended with A, so B is
  // next in the order, and with polling off it stays there: both calls give N, B.
  RemoteConfig::data()["interstitialSourcesPolling"] = "false";
  EXPECT_TRUE(Ads::ShowInterstitial());
  EXPECT_TRUE(Ads::ShowInterstitial());
  EXPECT_EQ(asked, (std::vector<std::string>{"N", "B", "N", "B"})) << "without polling the order stays";
}

// StartAds is deliberately not called. A facade that is not initialised answers false and sends no
// "NotReady" message, so a caller has to look at the return value as well as listen to the bus.
TEST_F(AdsFacadeTest, BeforeInitialiseNothingIsAskedOrBroadcast) {
  BusRecorder* bus = Recorder();
  EXPECT_FALSE(Ads::ShowInterstitial());
  EXPECT_FALSE(Ads::ShowRewardedVideo());
  EXPECT_TRUE(bus->Take().empty());
}

// Follows one rewarded unit from a refused request through its load, show, reward and close, then
// checks the whole event log in order.
TEST_F(AdsFacadeTest, ARewardedVideoNotReadySaysSoOnceAndLoadsThenShowsWithTheRewardBeforeTheClose) {
  StartAds();  // the loads have started but take a second
  BusRecorder* bus = Recorder();
  EXPECT_FALSE(Ads::ShowRewardedVideo());
  EXPECT_EQ(bus->Take(), (std::vector<std::string>{"RewardedNotReady"}));
  // The stored count stays at 0 after a refused request; it goes to 1 only when a video really
  // starts.
  EXPECT_EQ(Nimbra::Utils::Prefs::GetInt(AppLovinSource::kClothCountKey, 0), 0);

  // A load takes one second in the test network, so 1.1 s is enough for the three units to finish.
  Seconds(1.1);
  EXPECT_TRUE(Nimbra::Session::Current().fillAds2) << "the second unit loaded";
  ASSERT_TRUE(Ads::ShowRewardedVideo());
  EXPECT_EQ(Nimbra::Utils::Prefs::GetInt(AppLovinSource::kClothCountKey, 0), 1);
  ASSERT_NE(network.CurrentShow(), nullptr);
  EXPECT_EQ(network.CurrentShow()->unit, kRewarded) << "the second unit is never shown";
  WatchToTheEndAndClose();
  EXPECT_EQ(bus->Take(), (std::vector<std::string>{std::string("Displayed:") + kRewarded,
                                                   std::string("Earned:") + kRewarded, "RewardedClosed"}));

  // The three loads come from the start. The refused request logs itself and a further
  // "Rewarded_Load", yet only one "Rewarded_LoadSuccess" follows. The last "Rewarded_Load" comes
  // after the video has closed and fetches the next one.
  EXPECT_EQ(AnalyticsEvents(),
            (std::vector<std::string>{"Interstitial_Load", "Rewarded_Load", "Rewarded2_Load", "Ad_Reward_Request",
                                      "Rewarded_Load", "Interstitial_LoadSuccess", "Rewarded_LoadSuccess",
                                      "Rewarded2_LoadSuccess", "Ad_Reward_Request", "Ad_Reward_Success",
                                      "Ad_Reward_Completed", "Rewarded_Load"}));
}

TEST_F(AdsFacadeTest, AVideosStartAndGrantComeBackTypedOnceToWhoAskedForThatVideoAndTheMessagesStillGoOut) {
  StartAdsLoaded();
  BusRecorder* bus = Recorder();
  std::vector<std::string> got;
  // Builds a grant handler that tags what it receives with a name, so the entries in got show
  // whose handler ran, for which unit and with what reward.
  auto asker = [&got](const std::string& who) {
    return [&got, who](const Nimbra::Ads::RewardGrant& g) {
      got.push_back(who + ":" + g.unit + ":" + g.label + ":" + std::to_string(g.amount));
    };
  };
  int displayed = 0;
  // The first handler hears the start of the video and the second its grant. They are given with
  // this one request, unlike the bus messages, which go to whoever has registered.
  ASSERT_TRUE(Ads::ShowRewardedVideo({[&displayed] { ++displayed; }, asker("first")}));
  WatchToTheEndAndClose();
  EXPECT_EQ(got, std::vector<std::string>{std::string("first:") + kRewarded + ":" + network.Settings().rewardLabel +
                                          ":" + std::to_string(network.Settings().rewardAmount)});
  EXPECT_EQ(bus->Take(), (std::vector<std::string>{std::string("Displayed:") + kRewarded,
                                                   std::string("Earned:") + kRewarded, "RewardedClosed"}));

  // A video given up before its end grants nothing, and its asker gets no later video's grant.
  Seconds(1.1);
  // Emptied so that the checks below see only grants that arrive after the first video.
  got.clear();
  EXPECT_EQ(displayed, 1);
  // The start handler may be null. The grant handler belongs to this request alone and must be
  // dropped when the video is abandoned.
  ASSERT_TRUE(Ads::ShowRewardedVideo({nullptr, asker("gave up")}));
  Frame();
  ASSERT_TRUE(network.AbandonRewardedAd());
  Frame();
  Seconds(1.1);
  // This video does earn its reward. If the handler of the abandoned request were still held,
  // "gave up" would appear in got now.
  ASSERT_TRUE(Ads::ShowRewardedVideo());  // nobody asks for this one's grant
  WatchToTheEndAndClose();
  EXPECT_TRUE(got.empty());
  // A grant message from anywhere else reaches no asker either.
  Nimbra::MessagerCenter<std::string>::Broadcast(Nimbra::Messages::OnUserEarnedReward, kRewarded);
  // The bus message alone does not run a handler; only the grant of the video that was asked for
  // does.
  EXPECT_TRUE(got.empty());
}

// The close is what starts the next load, so a request straight after it finds nothing ready and a
// request 1.1 s later succeeds.
TEST_F(AdsFacadeTest, AnInterstitialShowsWhenLoadedAndIsAskedForAgainAfterItCloses) {
  StartAdsLoaded();
  BusRecorder* bus = Recorder();
  ASSERT_TRUE(Ads::ShowInterstitial());
  WatchToTheEndAndClose();
  EXPECT_EQ(bus->Take(), (std::vector<std::string>{"InterstitialClosed"}));
  EXPECT_FALSE(Ads::ShowInterstitial()) << "the next one is still loading";
  EXPECT_EQ(bus->Take(), (std::vector<std::string>{"InterstitialNotReady"}));
  // A request is counted even when it is refused: two asked, one shown.
  EXPECT_EQ(Count("Ad_Interstitial_Request"), 2);
  EXPECT_EQ(Count("Ad_Interstitial_Success"), 1);
  Seconds(1.1);
  EXPECT_TRUE(Ads::ShowInterstitial());
}

TEST_F(AdsFacadeTest, AFailedLoadIsTriedAgainAfterSixtySeconds) {
  // Queued before StartAds because the loads begin there and the first of them takes this outcome.
  network.ForceNextLoad(Engine::AdLoadOutcome::NetworkError);  // the first load: the interstitial
  BusRecorder* bus = Recorder();
  StartAds();
  Seconds(1.1);
  EXPECT_EQ(bus->Take(), (std::vector<std::string>{"InterstitialFailed"}));
  EXPECT_EQ(Count("Interstitial_Load"), 1);

  // The load fails about one second in. These 58 s bring the clock to 59.1 s, still inside the
  // minute; the two seconds after the check bring it to 61.1 s, past it.
  Seconds(58);
  EXPECT_EQ(Count("Interstitial_Load"), 1) << "no retry before 60 s";
  Seconds(2);
  EXPECT_EQ(Count("Interstitial_Load"), 2);
  Seconds(1.1);
  EXPECT_EQ(Count("Interstitial_LoadSuccess"), 1);
  EXPECT_TRUE(Ads::ShowInterstitial());
}

// One forced outcome is used up per load, in the order the loads start, so two fills have to be
// queued to make the third load the one that fails.
TEST_F(AdsFacadeTest, AFailedFirstLoadOfTheParachuteUnitIsTriedAgainForThatUnit) {
  // The loads at start: the interstitial, the first rewarded unit, then the parachute's unit.
  network.ForceNextLoad(Engine::AdLoadOutcome::Fill);
  network.ForceNextLoad(Engine::AdLoadOutcome::Fill);
  network.ForceNextLoad(Engine::AdLoadOutcome::NetworkError);
  StartAds();
  Seconds(1.1);
  EXPECT_FALSE(Nimbra::Session::Current().fillAds2);
  EXPECT_EQ(Count("Rewarded2_Load"), 1);
  // Long enough for the sixty-second wait to pass, but not for the new load to finish, so the
  // count of loads is checked before its result.
  Seconds(61);
  EXPECT_EQ(Count("Rewarded2_Load"), 2) << "the unit that failed is loaded again";
  Seconds(1.1);
  EXPECT_TRUE(Nimbra::Session::Current().fillAds2) << "and the parachute can drop once the network is back";
}

// The facade is not started; the dummy source is called directly. It answers true and sends the
// close message, so code waiting for a close goes on, but neither the start handler nor the grant
// handler runs.
TEST_F(AdsFacadeTest, TheDummySourceClosesAtOnceWithoutAReward) {
  BusRecorder* bus = Recorder();
  Nimbra::Ads::AdSource& dummy = Nimbra::Ads::AdSource::instance();
  EXPECT_EQ(dummy.name(), "Dummy");
  bool granted = false;
  EXPECT_TRUE(
      dummy.ShowRewardedVideo({[&] { granted = true; }, [&](const Nimbra::Ads::RewardGrant&) { granted = true; }}));
  EXPECT_FALSE(granted);
  EXPECT_TRUE(dummy.ShowInterstitial());
  EXPECT_EQ(bus->Take(), (std::vector<std::string>{"RewardedClosed", "InterstitialClosed"}));
}

}  // namespace
