#pragma once
// A headless engine with the ad layer over its own simulated network, the tests' network
// (TestAdNetwork: exact times, every load fills unless a test forces otherwise). Each test gets a fresh data folder
// (preferences, analytics log) and a fresh facade; Frame() moves the network and the game on by one frame together, as
// the game's frame loop does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/source/Ads.h"
#include "ads/source/AppLovinSource.h"
#include "core/app/Consts.h"
#include "core/app/Session.h"
#include "core/bus/MessagerCenter.h"
#include "core/remote/Analytics.h"
#include "core/remote/RemoteConfig.h"
#include "engine/app/Application.h"
#include "engine/render/Display.h"
#include "engine/render/Text.h"
#include "engine/scene/Component.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AnalyticsService.h"
#include "engine/sdk/SdkEventLog.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiShapes.h"
#include "tests/core/crypto/TestIdentity.h"
#include "tests/support/DataFolder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAdNetwork.h"

namespace AdsTesting {

inline constexpr const char* kInterstitial = "test-interstitial";
inline constexpr const char* kRewarded = "test-rewarded";
inline constexpr const char* kRewarded2 = "test-rewarded-2";

/// Writes down, in order, the ad messages of both buses ("NotReady", "Earned:<unit>", ...).
class BusRecorder : public Engine::Behaviour {
 public:
  std::vector<std::string> seen;
  std::vector<std::string> Take() { return std::exchange(seen, {}); }

  void Listen() {
    using Nimbra::DelegateDef;
    using Nimbra::MessagerCenter;
    namespace M = Nimbra::Messages;
    MessagerCenter<>::Register(M::OnInterstitialAdClosed, DelegateDef<>(this, &BusRecorder::InterstitialClosed));
    MessagerCenter<>::Register(M::OnInterstitialAdNotReady, DelegateDef<>(this, &BusRecorder::InterstitialNotReady));
    MessagerCenter<>::Register(M::OnInterstitialAdFailed, DelegateDef<>(this, &BusRecorder::InterstitialFailed));
    MessagerCenter<>::Register(M::OnRewardedVideoAdClosed, DelegateDef<>(this, &BusRecorder::RewardedClosed));
    MessagerCenter<>::Register(M::OnRewardedVideoNotReady, DelegateDef<>(this, &BusRecorder::RewardedNotReady));
    MessagerCenter<std::string>::Register(M::OnRewardedAdDisplayedEvent,
                                          DelegateDef<std::string>(this, &BusRecorder::Displayed));
    MessagerCenter<std::string>::Register(M::OnUserEarnedReward, DelegateDef<std::string>(this, &BusRecorder::Earned));
  }

 private:
  void InterstitialClosed() { seen.push_back("InterstitialClosed"); }
  void InterstitialNotReady() { seen.push_back("InterstitialNotReady"); }
  void InterstitialFailed() { seen.push_back("InterstitialFailed"); }
  void RewardedClosed() { seen.push_back("RewardedClosed"); }
  void RewardedNotReady() { seen.push_back("RewardedNotReady"); }
  void Displayed(const std::string& unit) { seen.push_back("Displayed:" + unit); }
  void Earned(const std::string& unit) { seen.push_back("Earned:" + unit); }
};

/// The ad layer over a headless engine fixture Base. With kBaseOwnsData, Base has made a data
/// folder of its own (the save fixture) and that one is used.
template <class Base, bool kBaseOwnsData = false>
class AdsFixtureOn : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    Testing::UseTestIdentity();
    if constexpr (!kBaseOwnsData) own_.emplace("tinselle-ads");
    Engine::Preferences::Close();

    Nimbra::Consts::appLovinSdkKey = "test-key";
    Nimbra::Consts::interstitialID = kInterstitial;
    Nimbra::Consts::rewardVideoID = kRewarded;
    Nimbra::Consts::rewardVideo2ID = kRewarded2;
    Nimbra::Session::Current().fillAds2 = false;
    Nimbra::Utils::RemoteConfig::Reset();
    Nimbra::Utils::Analytics::Reset();
    Engine::AnalyticsService::Reset();
    Nimbra::Utils::Analytics::InitAnalytics();
    this->Step();  // the analytics check answers on the next frame

    network.SetSettings(Testing::TestAdNetwork());
    Nimbra::Ads::AppLovinSource::UseMediation(&network);
    Nimbra::Ads::Ads::Reset();
  }

  void TearDown() override {
    Base::TearDown();
    Nimbra::Ads::Ads::Reset();
    Nimbra::Ads::AppLovinSource::ResetInstance();
    Nimbra::Ads::AppLovinSource::UseMediation(nullptr);
    Nimbra::Utils::RemoteConfig::Reset();
    Nimbra::Utils::Analytics::Reset();
    Engine::AnalyticsService::Reset();
    Engine::Preferences::Close();
    own_.reset();
    Nimbra::Session::Current().fillAds2 = false;
    // With a display open (the panel tests), the panels drew texts and shapes.
    Engine::UiShapes::ClearCache();
    Engine::Fonts::CloseAll();
  }

  /// Initialises the facade (the SDK starts at once and the loads begin).
  void StartAds() { Nimbra::Ads::Ads::Initialize(); }
  /// Initialises and waits until the three units have loaded.
  void StartAdsLoaded() {
    StartAds();
    Seconds(1.1);
  }

  /// One frame of the network and the game.
  void Frame() {
    network.Advance(Base::kFrame);
    this->Step();
  }
  void Seconds(double s) {
    for (int i = 0, n = static_cast<int>(s / Base::kFrame + 0.5); i < n; ++i) Frame();
  }
  /// Plays the ad on screen to its end and closes it.
  void WatchToTheEndAndClose() {
    while (network.CurrentShow() && !network.CurrentShow()->Closable()) Frame();
    ASSERT_TRUE(network.CloseAd());
    Frame();
  }

  /// The analytics events logged so far, in order.
  std::vector<std::string> AnalyticsEvents() const {
    std::vector<std::string> out;
    for (const auto& line : Engine::SdkEventLog::ReadAll("analytics"))
      if (line.contains("event")) out.push_back(line["event"].template get<std::string>());
    return out;
  }
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& e : AnalyticsEvents()) n += e == event;
    return n;
  }

  BusRecorder* Recorder() {
    auto* r = Engine::SceneObject::Create("Recorder")->AddComponent<BusRecorder>();
    r->Listen();
    return r;
  }

  /// Pictures need a renderer to hold their textures: opens a small headless display.
  static void OpenDisplay() {
    if (Engine::Display::IsOpen()) return;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_TRUE(Engine::Display::Open({108, 192, true, "ads tests"}));
  }

  Engine::AdMediation network;

 private:
  std::optional<Testing::DataFolder> own_;
};

using AdsFixture = AdsFixtureOn<Testing::EngineFixture>;

}  // namespace AdsTesting
